/*
 * Runs passes over a list of weakly held entries, moving on each live animatable and then sweeping
 * out those that finished or died. Groups enlist their members here together with their shared
 * state, so dropping that state is enough to take the members off the clock. During a pass new
 * entries join at the end and removed ones are only emptied, so the indices of the pass hold. What
 * the clock makes itself goes through its own group, which keeps it alive.
 */
#include "engine/animation/Clock.h"

#include <algorithm>
#include <exception>

#include "platform/Log.h"

namespace engine::animation {

Clock::Clock() : own_(*this) {}

void Clock::enlist(const std::shared_ptr<Animatable>& animatable, const std::shared_ptr<Group::State>& group) {
    // The flag records that a group was given, because later an expired group pointer looks the
    // same as one that was never set.
    entries_.push_back({animatable, group, group != nullptr});
}

void Clock::add(const std::shared_ptr<Animatable>& animatable) {
    // An animatable that a group already runs here is refused too: a second entry would advance it
    // twice a frame.
    if (!animatable || contains(animatable.get())) return;
    enlist(animatable, nullptr);
}

void Clock::remove(const Animatable* animatable) {
    for (auto& e : entries_) {
        auto a = e.animatable.lock();
        if (a.get() != animatable) continue;
        // The local pointer keeps the animatable alive while its group lets go of it.
        if (auto g = e.group.lock()) std::erase(g->members, a);
        // Emptied, not erased, since a pass may be walking the list by index; the end of the next
        // pass sweeps it out.
        e.animatable.reset();
    }
}

bool Clock::live(const Entry& entry) const {
    if (entry.animatable.expired()) return false;
    return !entry.owned || !entry.group.expired();
}

bool Clock::contains(const Animatable* animatable) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return live(e) && e.animatable.lock().get() == animatable && !e.animatable.lock()->finished();
    });
}

void Clock::advance(double seconds) {
    if (advancing_) return;  // a callback that moves the clock on would run the pass inside itself
    advancing_ = true;
    elapsed_ += seconds;
    // What joins during the pass waits for the next one.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!live(entries_[i])) continue;
        // Strong copies, because a callback may drop the last owner or clear the group, and a new
        // entry may reallocate the list.
        auto animatable = entries_[i].animatable.lock();
        auto group = entries_[i].group.lock();
        if (animatable->finished()) continue;
        try {
            animatable->advance(seconds);
        } catch (const std::exception& e) {
            // A tween that threw is stopped, or it could throw again each frame; other kinds stay
            // on the clock.
            platform::logError("animation failed: {}", e.what());
            if (auto* t = dynamic_cast<Tween*>(animatable.get())) t->stop();
        } catch (...) {
            platform::logError("animation failed");
            if (auto* t = dynamic_cast<Tween*>(animatable.get())) t->stop();
        }
        if (!animatable->finished()) continue;
        // Time left over from the leader is not handed on: with 0.1 s to go and a step of 0.25 s,
        // the follower still starts from zero on the next advance.
        auto* tween = dynamic_cast<Tween*>(animatable.get());
        if (tween && tween->next() && !tween->next()->finished()) {
            // The follower belongs where its leader did; a loose leader's follower to the clock itself.
            if (group) {
                group->members.push_back(tween->next());
                enlist(tween->next(), group);
            } else {
                own_.add(tween->next());
            }
        }
        if (group) std::erase(group->members, animatable);
    }
    std::erase_if(entries_, [&](const Entry& e) {
        auto a = e.animatable.lock();
        // The order matters: the pointer is null for an expired entry, and then live() has already
        // decided.
        return !live(e) || a->finished();
    });
    advancing_ = false;
}

TweenPtr Clock::tween(std::shared_ptr<DisplayObject> target, double seconds, Easing easing) {
    return own_.tween(std::move(target), seconds, easing);
}

DelayedCallPtr Clock::delay(double seconds, std::function<void()> call, int repeat) {
    return own_.delay(seconds, std::move(call), repeat);
}

void Clock::stopTweensOf(const DisplayObject* target) {
    for (auto& e : entries_) {
        if (!live(e)) continue;
        if (auto* t = dynamic_cast<Tween*>(e.animatable.lock().get()); t && t->isOn(target)) t->stop();
    }
}

bool Clock::hasTweensOf(const DisplayObject* target) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        if (!live(e)) return false;
        auto a = e.animatable.lock();
        auto* t = dynamic_cast<Tween*>(a.get());
        return t && !t->finished() && t->isOn(target);
    });
}

int Clock::size() const {
    return int(std::count_if(entries_.begin(), entries_.end(),
                             [&](const Entry& e) { return live(e) && !e.animatable.lock()->finished(); }));
}

}  // namespace engine::animation
