// Turns the window's pointer events into touches on display objects, with every phase, several fingers
// and the mouse's simulated second finger.
//
// Pointer events are queued and handed out once a frame: one touch event holds every touch that is down,
// those that changed with their phase and the others Stationary, so that two fingers moving in the same
// frame arrive together. A touch keeps the target it began on until it lifts; the event bubbles from each
// target up to the stage (once per target).
// Hovering sends Hover to what is under the pointer; when that changes, the object left behind gets one
// more Hover event in which it finds no touch of its own. With simulation on, holding Ctrl adds a second
// finger that mirrors the mouse about the stage's centre, so that a mouse can pinch.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/display/Touch.h"
#include "platform/Input.h"

namespace engine {

class DisplayObject;
class Stage;

class TouchProcessor {
public:
    explicit TouchProcessor(Stage& stage) : stage_(stage) {}

    // Another root hit-tested before the stage (the top layer); null for none.
    void setLayerAbove(std::shared_ptr<DisplayObject> layer) { above_ = std::move(layer); }
    void setSimulateMultitouch(bool on) { simulate_ = on; }
    // The modifier keys as they are now (the engine feeds them from key events).
    void setModifiers(bool shift, bool ctrl);

    // Queues a pointer event of the window.
    void enqueue(const platform::TouchEvent& event);
    // Delivers the queued events at engine time `now`; a touch that changed twice makes two events.
    void advance(double now);
    // Ends every touch as Cancelled (the window lost focus).
    void cancelAll(double now);
    // The touches that are down now.
    const std::vector<Touch>& active() const { return down_; }

private:
    std::shared_ptr<DisplayObject> hit(Point global) const;
    void apply(const platform::TouchEvent& event, double now);
    void mirror(const platform::TouchEvent& event, double now);
    void deliver();
    Touch* find(int id);

    std::vector<platform::TouchEvent> queue_;
    std::vector<Touch> event_;  // the touches of the event being delivered
    Stage& stage_;
    std::shared_ptr<DisplayObject> above_;
    std::vector<Touch> down_;
    Touch hover_;
    bool hovering_ = false, simulate_ = false, shift_ = false, ctrl_ = false;
    // The last tap, for tap counts.
    Point lastTap_;
    double lastTapTime_ = -1;
};

}  // namespace engine
