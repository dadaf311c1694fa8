/*
 * Keeps timers with absolute due times and, on each update, runs those that fell due. A timer
 * shares an alive flag with its handle: the handle clears it, and the update drops cleared timers
 * at its end.
 */
#include "engine/animation/Timers.h"

#include <algorithm>
#include <exception>

#include "platform/Log.h"

namespace engine::animation {

platform::Handle Timers::after(double seconds, std::function<void()> call) {
    return start(seconds, 0, std::move(call));
}

platform::Handle Timers::every(double seconds, std::function<void()> call) {
    // A timer of no interval would run for ever within one update.
    constexpr double shortest = 0.001;
    return start(std::max(seconds, shortest), std::max(seconds, shortest), std::move(call));
}

platform::Handle Timers::start(double seconds, double interval, std::function<void()> call) {
    auto alive = platform::makeAlive();
    // Counted from the last update, not from the moment of the call; a negative delay counts as
    // zero.
    timers_.push_back(
        {now_ + std::max(seconds, 0.0), interval, std::make_shared<std::function<void()>>(std::move(call)), alive});
    return platform::Handle([weak = std::weak_ptr<bool>(alive)] {
        if (auto a = weak.lock()) *a = false;
    });
}

void Timers::update(double now) {
    if (!synced_) {
        // Timers made earlier counted from 0: one due at 2 moves to 102 if the first update comes
        // at 100.
        for (auto& t : timers_) t.due += now - now_;
        synced_ = true;
    }
    now_ = now;
    // Due timers run in time order; those started meanwhile wait for the next update.
    std::vector<Timer*> due;
    for (auto& t : timers_)
        if (*t.alive && t.due <= now) due.push_back(&t);
    std::stable_sort(due.begin(), due.end(), [](const Timer* a, const Timer* b) { return a->due < b->due; });
    struct Call {
        std::shared_ptr<std::function<void()>> call;
        std::shared_ptr<bool> alive;
        bool once;
    };
    // Copied before the first call, since a callback that starts a timer may reallocate the list
    // and leave the pointers dangling.
    std::vector<Call> calls;
    for (Timer* t : due) {
        calls.push_back({t->call, t->alive, t->interval <= 0});
        if (t->interval > 0) {
            t->due += t->interval;
            // With interval 1 and due 5, an update at 5.25 keeps the beat at 6, but one at 7.5
            // sets 8.5.
            if (t->due <= now) t->due = now + t->interval;  // missed ticks run once
        }
    }
    for (auto& c : calls) {
        if (!*c.alive) continue;  // cancelled by an earlier call
        // Cleared before the call, so pending() no longer counts it there and a throw cannot make
        // it run again.
        if (c.once) *c.alive = false;
        try {
            (*c.call)();
        } catch (const std::exception& e) {
            platform::logError("timer failed: {}", e.what());
        } catch (...) {
            platform::logError("timer failed");
        }
    }
    std::erase_if(timers_, [](const Timer& t) { return !*t.alive; });
}

int Timers::pending() const {
    return int(std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return *t.alive; }));
}

}  // namespace engine::animation
