// Timers in real time, outside the animation clock and its time scale: countdowns, polls, long presses.
// Dropping the returned handle cancels the timer, so a timer lives no longer than its owner.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Handle.h"

namespace engine::animation {

class Timers {
public:
    // Once, `seconds` from now.
    [[nodiscard]] platform::Handle after(double seconds, std::function<void()> call);
    // Every `seconds`, the first time `seconds` from now. A late frame runs a missed tick once, not many times.
    [[nodiscard]] platform::Handle every(double seconds, std::function<void()> call);

    // Called by the engine each frame with the monotonic time; timers that fell due run in time order.
    void update(double now);
    double now() const { return now_; }
    int pending() const;

private:
    struct Timer {
        double due, interval;  // interval 0: once
        std::shared_ptr<std::function<void()>> call;
        std::shared_ptr<bool> alive;
    };
    platform::Handle start(double seconds, double interval, std::function<void()> call);

    std::vector<Timer> timers_;
    double now_ = 0;
    bool synced_ = false;  // timers made before the first update count from it
};

}  // namespace engine::animation
