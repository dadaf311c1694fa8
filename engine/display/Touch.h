// One finger or the mouse, as the stage tracks it from the moment it goes down until it lifts.
#pragma once

#include <memory>

#include "engine/display/Geometry.h"

namespace engine {

class DisplayObject;

// Stationary: down and unchanged while another touch of the same event changed.
enum class TouchPhase { Hover, Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;
    Point global;          // stage coordinates now
    Point previousGlobal;  // stage coordinates at the previous event of this touch
    Point beganGlobal;     // where it went down
    double timestamp = 0;  // engine time of the last change, in seconds
    int tapCount = 0;      // 2 for the second of two quick taps on the same spot
    bool mouse = false;
    // Where it began (Hover: what is under it); kept while the finger moves, even outside the object.
    std::weak_ptr<DisplayObject> target;

    // The position in the coordinates of `space` (its parent's coordinates turned into its own).
    Point location(const DisplayObject& space) const;
    Point previousLocation(const DisplayObject& space) const;
    Point movement(const DisplayObject& space) const;
    // Whether `object` is the target or one of its ancestors.
    bool isOn(const DisplayObject* object) const;
};

}  // namespace engine
