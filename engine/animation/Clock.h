// The animation clock: each frame it moves every tween, delayed call, clip and particle system on it.
//
// Animatables added with add() are held weakly (a clip removed and dropped leaves the clock by itself);
// those made through a Group belong to the group; those made by the clock's own tween() and delay() live
// as long as the clock. Anything may be added or removed while the clock runs: what is added starts on
// the next advance.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/Group.h"

namespace engine::animation {

class Clock {
public:
    Clock();
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    // Moves everything on by `seconds` (the engine passes frame time × time scale).
    void advance(double seconds);
    // Clock time since it was made.
    double elapsed() const { return elapsed_; }

    void add(const std::shared_ptr<Animatable>& animatable);
    void remove(const Animatable* animatable);
    bool contains(const Animatable* animatable) const;

    // Tweens and calls that live as long as the clock (for owners that live as long, such as the app).
    TweenPtr tween(std::shared_ptr<DisplayObject> target, double seconds, Easing easing = Easing::Linear);
    DelayedCallPtr delay(double seconds, std::function<void()> call, int repeat = 1);
    Group& own() { return own_; }

    // Across every group: stops the tweens of `target` (without onComplete), or says whether it has any.
    void stopTweensOf(const DisplayObject* target);
    bool hasTweensOf(const DisplayObject* target) const;
    // Animatables on the clock now.
    int size() const;

private:
    friend class Group;
    void enlist(const std::shared_ptr<Animatable>& animatable, const std::shared_ptr<Group::State>& group);
    struct Entry {
        std::weak_ptr<Animatable> animatable;
        std::weak_ptr<Group::State> group;
        bool owned;
    };
    bool live(const Entry& entry) const;

    std::vector<Entry> entries_;
    double elapsed_ = 0;
    bool advancing_ = false;
    Group own_;
};

}  // namespace engine::animation
