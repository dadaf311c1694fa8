// Animates properties of a display object from their values at the start to given values over a time,
// along an easing curve; or, without an object, hands the eased progress to a function.
//
// The tween holds its object weakly: when the object dies, the tween ends without calling anything.
// Repeats: repeatCount 1 plays once, n plays n times, 0 without end; with reverse every second run goes back.
// Start values are read when the tween starts (after its delay), so tweens can be queued one after another.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/Animatable.h"
#include "engine/animation/Easing.h"
#include "engine/display/DisplayObject.h"

namespace engine::animation {

class Tween : public Animatable {
public:
    Tween(std::shared_ptr<DisplayObject> target, double seconds, Easing easing = Easing::Linear);
    // A tween of no object: onUpdate reads progress() or value(from, to).
    Tween(double seconds, Easing easing = Easing::Linear);

    // Each call adds a property; all end together.
    Tween& to(Property property, float value);
    Tween& moveTo(float x, float y) { return to(Property::X, x).to(Property::Y, y); }
    Tween& scaleTo(float s) { return to(Property::ScaleX, s).to(Property::ScaleY, s); }
    Tween& fadeTo(float alpha) { return to(Property::Alpha, alpha); }
    Tween& rotateTo(float radians) { return to(Property::Rotation, radians); }

    Tween& delay(double seconds);
    Tween& repeat(int count);
    Tween& reverse(bool on = true);

    Tween& onUpdate(std::function<void()> f);
    Tween& onComplete(std::function<void()> f);
    // Another tween that the owning clock or group starts when this one completes.
    Tween& then(std::shared_ptr<Tween> next);

    // Ends it where it is, without onComplete.
    void stop();

    double totalTime() const { return total_; }
    double currentTime() const { return current_; }
    // Eased progress of the current run (0..1, overshooting for some curves).
    double progress() const { return eased_; }
    float value(float from, float to) const { return from + (to - from) * static_cast<float>(eased_); }
    bool isOn(const DisplayObject* object) const;
    const std::shared_ptr<Tween>& next() const { return next_; }

    void advance(double seconds) override;
    bool finished() const override { return done_; }

private:
    struct Channel {
        Property property;
        float start, end;
    };
    void begin(DisplayObject* object);
    void apply(DisplayObject* object);

    std::weak_ptr<DisplayObject> target_;
    bool hasTarget_;
    std::vector<Channel> channels_;
    double total_, current_ = 0, delay_ = 0, eased_ = 0;
    Easing easing_;
    int repeatCount_ = 1;
    bool reverse_ = false, reversed_ = false, started_ = false, done_ = false;
    std::function<void()> onUpdate_, onComplete_;
    std::shared_ptr<Tween> next_;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine::animation
