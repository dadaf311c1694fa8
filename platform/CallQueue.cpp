/*
 * Keeps posted calls in a map ordered by rising id, which run() works through from the front;
 * handles refer to it weakly and cancel by id.
 */
#include "platform/CallQueue.h"

#include "platform/Log.h"

namespace platform {

CallQueue::CallQueue() : calls_(std::make_shared<Calls>()) {}

Handle CallQueue::post(std::function<void()> call) {
    auto id = calls_->next++;
    calls_->waiting.emplace(id, std::move(call));
    return Handle([weak = std::weak_ptr<Calls>(calls_), id] {
        if (auto calls = weak.lock()) calls->waiting.erase(id);
    });
}

void CallQueue::run() {
    auto last = calls_->next;
    auto calls = calls_;  // a call may destroy the queue's owner
    while (!calls->waiting.empty() && calls->waiting.begin()->first < last) {
        // Taken out before it runs, so a call that drops its own handle doesn't destroy the
        // function being executed.
        auto node = calls->waiting.extract(calls->waiting.begin());
        guarded("answer", node.mapped());
    }
}

bool CallQueue::empty() const {
    return calls_->waiting.empty();
}

}  // namespace platform
