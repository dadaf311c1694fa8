/*
 * Makes tweens and delayed calls and holds them strongly in a shared state, which the clock sees
 * only weakly. The factories all pass through add(), which stores the member and then enlists it
 * with the clock. The clock in turn takes members that finish during their advance out of the
 * state.
 */
#include "engine/animation/Group.h"

#include <algorithm>

#include "engine/animation/Clock.h"

namespace engine::animation {

Group::Group(Clock& clock) : clock_(clock), state_(std::make_shared<State>()) {}

// The clock holds members only through the group's state: once it is gone, they are too.
Group::~Group() = default;

TweenPtr Group::tween(std::shared_ptr<DisplayObject> target, double seconds, Easing easing) {
    auto t = std::make_shared<Tween>(std::move(target), seconds, easing);
    add(t);
    return t;
}

TweenPtr Group::tween(double seconds, Easing easing) {
    auto t = std::make_shared<Tween>(seconds, easing);
    add(t);
    return t;
}

DelayedCallPtr Group::delay(double seconds, std::function<void()> call, int repeat) {
    auto d = std::make_shared<DelayedCall>(seconds, std::move(call), repeat);
    add(d);
    return d;
}

void Group::add(std::shared_ptr<Animatable> animatable) {
    if (!animatable) return;
    auto& m = state_->members;
    // A second entry on the clock would advance the same member twice a frame.
    if (std::find(m.begin(), m.end(), animatable) != m.end()) return;
    m.push_back(animatable);
    clock_.enlist(animatable, state_);
}

void Group::stopTweensOf(const DisplayObject* target) {
    for (auto& m : state_->members)
        if (auto* t = dynamic_cast<Tween*>(m.get()); t && t->isOn(target)) t->stop();
}

bool Group::hasTweensOf(const DisplayObject* target) const {
    // A stopped tween can still be in the list, so finished ones do not count.
    for (auto& m : state_->members)
        if (auto* t = dynamic_cast<Tween*>(m.get()); t && !t->finished() && t->isOn(target)) return true;
    return false;
}

void Group::clear() {
    // Members cancelled while the clock runs them must not run again in the same pass.
    for (auto& m : state_->members)
        if (auto* t = dynamic_cast<Tween*>(m.get()))
            t->stop();
        else if (auto* d = dynamic_cast<DelayedCall*>(m.get()))
            d->cancel();
    // The state itself stays, so the group can be filled again.
    state_->members.clear();
}

}  // namespace engine::animation
