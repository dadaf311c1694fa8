// A function called once after a delay on the animation clock (so it scales with the time scale), or
// `repeat` times at that interval (0 without end).
#pragma once

#include <functional>
#include <memory>

#include "engine/animation/Animatable.h"

namespace engine::animation {

class DelayedCall : public Animatable {
public:
    DelayedCall(double seconds, std::function<void()> call, int repeat = 1);

    // It will not run (again).
    void cancel();
    bool cancelled() const { return cancelled_; }
    double remaining() const { return delay_ - time_; }

    void advance(double seconds) override;
    bool finished() const override { return cancelled_ || done_; }

private:
    double delay_, time_ = 0;
    std::function<void()> call_;
    int repeat_, runs_ = 0;
    bool cancelled_ = false, done_ = false;
};

using DelayedCallPtr = std::shared_ptr<DelayedCall>;

}  // namespace engine::animation
