// A set of tweens and delayed calls that belongs to one owner (a scene, a popup, a piece) and is cancelled
// with it: when the group is destroyed, nothing it started runs again.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/DelayedCall.h"
#include "engine/animation/Tween.h"

namespace engine::animation {

class Clock;

class Group {
public:
    explicit Group(Clock& clock);
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;
    ~Group();

    TweenPtr tween(std::shared_ptr<DisplayObject> target, double seconds, Easing easing = Easing::Linear);
    TweenPtr tween(double seconds, Easing easing = Easing::Linear);
    DelayedCallPtr delay(double seconds, std::function<void()> call, int repeat = 1);
    // Any animatable, owned by the group and run on its clock.
    void add(std::shared_ptr<Animatable> animatable);

    // Stops (without onComplete) this group's tweens of `target`.
    void stopTweensOf(const DisplayObject* target);
    bool hasTweensOf(const DisplayObject* target) const;
    // Cancels everything the group holds.
    void clear();

    Clock& clock() const { return clock_; }

    struct State {
        std::vector<std::shared_ptr<Animatable>> members;
    };

private:
    Clock& clock_;
    std::shared_ptr<State> state_;
};

}  // namespace engine::animation
