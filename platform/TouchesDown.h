// The touches that are down in a window, by the ids the program sees: the mouse and each new finger take the
// lowest free id, and a window that loses its touches (a hidden or unfocused window) cancels every one.
#pragma once

#include <map>
#include <vector>

#include "platform/Input.h"

namespace platform {

class TouchesDown {
public:
    int freeId() const;
    // Keeps a touch that began or moved and forgets one that ended; returns the event to hand on.
    TouchEvent note(int id, TouchPhase phase, float x, float y, bool mouse);
    // A cancellation for every touch that is down, at its last place; they are all forgotten.
    std::vector<TouchEvent> cancelAll();

private:
    std::map<int, TouchEvent> down_;  // the last event of each touch that is down
};

}  // namespace platform
