// Events of the display tree: what happened, to whom, and whether it still travels up to the parents.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Input.h"

namespace engine {

class DisplayObject;
struct Touch;
enum class TouchPhase;

enum class EventType {
    Added,             // put into a container
    Removed,           // taken out of a container
    AddedToStage,      // now part of a stage's tree (sent to every object of the added subtree)
    RemovedFromStage,  // no longer part of it
    EnterFrame,        // once a frame, before drawing, to every object on the stage that listens
    Touch,             // touches on the object or below it; bubbles
    Triggered,         // a button was tapped; bubbles
    Complete,          // a clip played to its end, a particle system ran out
    Key,               // keyboard, sent to the stage
    Text,              // typed or pasted text while text input is on, sent to the stage
    Wheel,             // mouse wheel, sent to the stage
    Resize,            // the stage changed size, sent to the stage
};

class Event {
public:
    Event(EventType type, bool bubbles) : type(type), bubbles(bubbles) {}

    EventType type;
    bool bubbles;
    DisplayObject* target = nullptr;         // where the event began
    DisplayObject* currentTarget = nullptr;  // whose listener runs now

    // Ends the journey after the listeners of the current object.
    void stopPropagation() { stopped_ = true; }
    // Ends it at once, even for the current object's later listeners.
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    bool stopped() const { return stopped_; }
    bool stoppedNow() const { return stoppedNow_; }

    // Payloads, present by type.
    const std::vector<Touch>* touches = nullptr;  // Touch: every touch that is down or changed, in this event
    bool shift = false, ctrl = false;             // Touch: modifier keys held
    const platform::KeyEvent* key = nullptr;      // Key
    const std::string* text = nullptr;            // Text
    const platform::WheelEvent* wheel = nullptr;  // Wheel
    double passedTime = 0;                        // EnterFrame: seconds since the last frame, scaled

    // Touch: the first touch whose target is `within` or below it, optionally only in `phase`; null if none.
    const Touch* touch(const DisplayObject* within) const;
    const Touch* touch(const DisplayObject* within, TouchPhase phase) const;

private:
    bool stopped_ = false, stoppedNow_ = false;
};

using Listener = std::function<void(Event&)>;

}  // namespace engine
