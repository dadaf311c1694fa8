/*
 * Remembers the last event of each touch that is down; a hover passes through without being
 * stored.
 */
#include "platform/TouchesDown.h"

#include <utility>

namespace platform {

int TouchesDown::freeId() const {
    // With 0 and 2 down this gives 1, which stays free until note() stores it.
    int id = 0;
    while (down_.count(id)) ++id;
    return id;
}

TouchEvent TouchesDown::note(int id, TouchPhase phase, float x, float y, bool mouse) {
    TouchEvent event{.id = id, .phase = phase, .x = x, .y = y, .mouse = mouse};
    if (phase == TouchPhase::Began || phase == TouchPhase::Moved) down_[id] = event;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) down_.erase(id);
    return event;
}

std::vector<TouchEvent> TouchesDown::cancelAll() {
    std::vector<TouchEvent> cancelled;
    // Emptied first; the cancellations follow in id order.
    for (auto& [id, event] : std::exchange(down_, {})) {
        cancelled.push_back(event);
        cancelled.back().phase = TouchPhase::Cancelled;
    }
    return cancelled;
}

}  // namespace platform
