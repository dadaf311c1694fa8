/*
 * Plays property changes along an easing curve, set up by chained calls. Each advance spends its
 * seconds on the delay first and then on runs, so one long step can cross several of them. Once
 * done_ is set, further advances do nothing.
 */
#include "engine/animation/Tween.h"

namespace engine::animation {

// The flag tells a tween made without an object from one whose object has died, as the weak
// pointer is empty in both cases.
Tween::Tween(std::shared_ptr<DisplayObject> target, double seconds, Easing easing)
    : target_(target), hasTarget_(target != nullptr), total_(seconds > 0 ? seconds : 0), easing_(easing) {}

Tween::Tween(double seconds, Easing easing) : hasTarget_(false), total_(seconds > 0 ? seconds : 0), easing_(easing) {}

Tween& Tween::to(Property property, float value) {
    // The start of 0 is a placeholder that begin() fills in, so properties must be added before
    // the first run starts.
    channels_.push_back({property, 0, value});
    return *this;
}

Tween& Tween::delay(double seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    return *this;
}
Tween& Tween::repeat(int count) {
    repeatCount_ = count < 0 ? 1 : count;
    return *this;
}
Tween& Tween::reverse(bool on) {
    reverse_ = on;
    return *this;
}
Tween& Tween::onUpdate(std::function<void()> f) {
    onUpdate_ = std::move(f);
    return *this;
}
Tween& Tween::onComplete(std::function<void()> f) {
    onComplete_ = std::move(f);
    return *this;
}
Tween& Tween::then(std::shared_ptr<Tween> next) {
    next_ = std::move(next);
    return *this;
}

bool Tween::isOn(const DisplayObject* object) const {
    auto t = target_.lock();
    return t && t.get() == object;
}

void Tween::stop() {
    done_ = true;
}

void Tween::begin(DisplayObject* object) {
    started_ = true;
    // Read once only, so that repeats play from the same values and not from where the last run
    // ended.
    if (object)
        for (auto& c : channels_) c.start = object->property(c.property);
}

void Tween::apply(DisplayObject* object) {
    if (!object) return;
    for (auto& c : channels_) object->setProperty(c.property, value(c.start, c.end));
}

void Tween::advance(double seconds) {
    if (done_) return;
    auto object = target_.lock();  // also keeps it alive through the callbacks
    if (hasTarget_ && !object) {
        done_ = true;  // its object is gone: nothing more to animate or to tell
        return;
    }
    // With a delay of 0.5, a length of 1 and two runs, a step of 1.75 uses up the delay, ends the
    // first run and leaves the second at 0.25.
    while (seconds >= 0 && !done_) {
        if (delay_ > 0) {
            if (seconds < delay_) {
                delay_ -= seconds;
                return;
            }
            seconds -= delay_;
            delay_ = 0;
        }
        if (!started_) begin(object.get());
        double left = total_ - current_;
        bool ends = seconds >= left;
        current_ = ends ? total_ : current_ + seconds;
        seconds = ends ? seconds - left : -1;
        // A tween without length is at its end at once, which also avoids dividing by zero.
        double t = total_ > 0 ? current_ / total_ : 1;
        // A run backwards plays the curve backwards in time.
        eased_ = reversed_ ? ease(easing_, 1 - t) : ease(easing_, t);
        apply(object.get());
        if (onUpdate_) onUpdate_();
        if (!ends) return;
        if (repeatCount_ == 1) {
            // Set before the callback, so that the tween already counts as finished inside it.
            done_ = true;
            if (onComplete_) onComplete_();
            return;
        }
        // A count of 0 is never lowered and never equals 1, which makes it endless.
        if (repeatCount_ > 1) --repeatCount_;
        if (reverse_) reversed_ = !reversed_;
        current_ = 0;
        delay_ = 0;
        // A run without length would repeat for ever within one frame.
        if (total_ <= 0 && delay_ <= 0) return;
    }
}

}  // namespace engine::animation
