/*
 * Turns queued pointer events into touch events on display objects. advance feeds each queued
 * event to apply, which records the new phase in down_, and deliver sends the touches out
 * together, then drops the finished ones and sets the rest to Stationary. That phase therefore
 * means that nothing is waiting to be told, and both advance and deliver test for it. Hover skips
 * this path: apply dispatches it at once.
 */
#include "engine/display/TouchProcessor.h"

#include <algorithm>

#include "engine/display/Event.h"
#include "engine/display/Stage.h"

namespace engine {

namespace {
// Two taps this close in time and place make a double tap.
constexpr double doubleTapSeconds = 0.3;
constexpr float doubleTapDistance = 20;
// The mouse's mirrored finger.
constexpr int mirroredId = 1000;

TouchPhase phaseOf(platform::TouchPhase p) {
    switch (p) {
        case platform::TouchPhase::Hover: return TouchPhase::Hover;
        case platform::TouchPhase::Began: return TouchPhase::Began;
        case platform::TouchPhase::Moved: return TouchPhase::Moved;
        case platform::TouchPhase::Ended: return TouchPhase::Ended;
        case platform::TouchPhase::Cancelled: return TouchPhase::Cancelled;
    }
    return TouchPhase::Cancelled;
}
}  // namespace

void TouchProcessor::setModifiers(bool shift, bool ctrl) {
    shift_ = shift;
    ctrl_ = ctrl;
}

void TouchProcessor::enqueue(const platform::TouchEvent& event) {
    queue_.push_back(event);
}

void TouchProcessor::advance(double now) {
    if (queue_.empty()) return;
    // Taken out first, so an event that a handler enqueues waits for the next advance instead of
    // changing the vector under the loop.
    auto queue = std::move(queue_);
    queue_.clear();
    for (auto& event : queue) {
        // A touch that changes twice before delivery makes two events; hovering is an event of its own.
        bool again = std::any_of(down_.begin(), down_.end(),
                                 [&](const Touch& t) { return t.id == event.id && t.phase != TouchPhase::Stationary; });
        // For a finger that goes down and lifts in one frame, Began is delivered here before apply
        // overwrites it with Ended.
        if (again || event.phase == platform::TouchPhase::Hover) deliver();
        apply(event, now);
    }
    deliver();
}

std::shared_ptr<DisplayObject> TouchProcessor::hit(Point global) const {
    if (above_) {
        auto h = above_->hitTest(global);
        // A hit on the layer's root itself counts as a miss, so its empty areas let the stage
        // answer.
        if (h && h != above_) return h;
    }
    return stage_.hitTest(global);
}

Touch* TouchProcessor::find(int id) {
    for (auto& t : down_)
        if (t.id == id) return &t;
    return nullptr;
}

void TouchProcessor::apply(const platform::TouchEvent& event, double now) {
    Point p{event.x, event.y};
    TouchPhase phase = phaseOf(event.phase);
    if (phase == TouchPhase::Hover) {
        if (!down_.empty()) return;
        auto target = hit(p);
        auto before = hover_.target.lock();
        hover_.id = event.id;
        hover_.phase = TouchPhase::Hover;
        // The first hover after a touch has no previous point; using p makes its movement zero.
        hover_.previousGlobal = hovering_ ? hover_.global : p;
        hover_.global = p;
        hover_.timestamp = now;
        hover_.mouse = event.mouse;
        hover_.target = target;
        hovering_ = true;
        event_.assign(1, hover_);
        std::vector<std::shared_ptr<DisplayObject>> targets{target};
        if (before && before != target) targets.push_back(before);  // it finds no touch of its own: left
        Event e(EventType::Touch, true);
        e.touches = &event_;
        e.shift = shift_;
        e.ctrl = ctrl_;
        for (auto& t : targets)
            if (t) {
                // A fresh copy for each target, so stopping the event on one does not silence the
                // other.
                Event copy = e;
                t->dispatch(copy);
            }
        event_.clear();
        return;
    }
    if (phase == TouchPhase::Began) {
        if (find(event.id)) return;
        Touch t;
        t.id = event.id;
        t.phase = TouchPhase::Began;
        t.global = t.previousGlobal = t.beganGlobal = p;
        t.timestamp = now;
        t.mouse = event.mouse;
        t.target = hit(p);
        // Timed from the last lift to this press: lifted at 5.0 s, down again at 5.2 s and 10
        // units away counts 2. A third quick tap counts 2 as well. lastTapTime_ starts at -1, so a
        // first press at time 0 is 1 s away and counts 1.
        bool twice = now - lastTapTime_ < doubleTapSeconds && (p - lastTap_).length() < doubleTapDistance;
        t.tapCount = twice ? 2 : 1;
        hovering_ = false;
        down_.push_back(t);
    } else {
        Touch* t = find(event.id);
        // No Began is on record, for instance after cancelAll dropped the touch.
        if (!t) return;
        t->phase = phase;
        t->previousGlobal = t->global;
        t->global = p;
        t->timestamp = now;
        if (phase == TouchPhase::Ended) {
            lastTap_ = p;
            lastTapTime_ = now;
        }
    }
    if (event.mouse && simulate_) mirror(event, now);
}

void TouchProcessor::mirror(const platform::TouchEvent& event, double now) {
    // Point reflection about the centre: on an 800 by 600 stage the mouse at (100, 50) puts the
    // finger at (700, 550). Ctrl matters only at Began; the finger then takes over the mouse's
    // later phases even with the key released.
    Point p{stage_.stageWidth() - event.x, stage_.stageHeight() - event.y};
    Touch* m = find(mirroredId);
    if (event.phase == platform::TouchPhase::Began && ctrl_ && !m) {
        Touch t;
        t.id = mirroredId;
        t.phase = TouchPhase::Began;
        t.global = t.previousGlobal = t.beganGlobal = p;
        t.timestamp = now;
        t.mouse = true;
        t.target = hit(p);
        down_.push_back(t);
    } else if (m && event.phase != platform::TouchPhase::Began) {
        m->phase = phaseOf(event.phase);
        m->previousGlobal = m->global;
        m->global = p;
        m->timestamp = now;
    }
}

void TouchProcessor::cancelAll(double now) {
    // Phases still waiting go out first, since the loop would overwrite them.
    deliver();
    for (auto& t : down_) {
        t.phase = TouchPhase::Cancelled;
        t.timestamp = now;
    }
    deliver();
    hovering_ = false;
}

void TouchProcessor::deliver() {
    bool any =
        std::any_of(down_.begin(), down_.end(), [](const Touch& t) { return t.phase != TouchPhase::Stationary; });
    if (!any) return;
    event_ = down_;
    // Every object hears the event once, however many of its touches lie below it.
    std::vector<std::shared_ptr<DisplayObject>> targets;
    for (auto& t : event_)
        if (auto target = t.target.lock(); target && std::find(targets.begin(), targets.end(), target) == targets.end())
            targets.push_back(target);
    std::vector<DisplayObject*> heard;
    for (auto& target : targets) {
        Event e(EventType::Touch, true);
        e.touches = &event_;
        e.shift = shift_;
        e.ctrl = ctrl_;
        e.target = target.get();
        std::vector<std::shared_ptr<DisplayObject>> chain;
        for (DisplayObject* o = target.get(); o; o = o->parentObject()) {
            // An ancestor that has heard brought its own ancestors along: with fingers on two
            // buttons of one panel, the first chain is button, panel, stage and the second just
            // the other button.
            if (std::find(heard.begin(), heard.end(), o) != heard.end()) break;
            heard.push_back(o);
            // Owning pointers, taken before any handler of this chain runs, so handlers may remove
            // objects from the tree without breaking the path.
            chain.push_back(o->weak_from_this().lock());
        }
        for (auto& o : chain) {
            if (!o) continue;
            o->dispatchHere(e);
            if (e.stopped()) break;
        }
    }
    std::erase_if(down_,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled; });
    for (auto& t : down_) t.phase = TouchPhase::Stationary;
    event_.clear();
}

}  // namespace engine
