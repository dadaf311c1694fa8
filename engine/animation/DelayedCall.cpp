#include "engine/animation/DelayedCall.h"

namespace engine::animation {

DelayedCall::DelayedCall(double seconds, std::function<void()> call, int repeat)
    : delay_(seconds > 0 ? seconds : 0), call_(std::move(call)), repeat_(repeat < 0 ? 1 : repeat) {}

void DelayedCall::cancel() {
    cancelled_ = true;
    call_ = nullptr;
}

void DelayedCall::advance(double seconds) {
    if (finished()) return;
    time_ += seconds;
    // A long frame runs every call that fell due in it; a call without delay runs once a frame.
    while (!finished() && time_ >= delay_) {
        time_ = delay_ > 0 ? time_ - delay_ : 0;
        ++runs_;
        if (repeat_ != 0 && runs_ >= repeat_) done_ = true;
        auto call = call_;  // the call may cancel this or drop its last owner
        if (call) call();
        if (delay_ <= 0) break;
    }
}

}  // namespace engine::animation
