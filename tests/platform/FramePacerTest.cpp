#include <gtest/gtest.h>

#include "platform/FramePacer.h"

using platform::FramePacer;

TEST(FramePacer, FramesStayOnTheGridDespiteLateWakingButNeverCatchUpInABurst) {
    struct Step {
        double now, fps, due;
    };
    const Step steps[] = {
        {10.000, 50, 10.020},  // the first frame starts the grid
        {10.021, 50, 10.040},  // a little late: the next keeps to the grid
        {10.045, 50, 10.060},
        {10.100, 50, 10.120},  // two periods late (a stall): the grid starts afresh, no burst of missed frames
        {10.120, 25, 10.160},  // a new rate starts a grid of its own
        {10.160, 25, 10.200},
    };
    FramePacer pacer;
    for (auto step : steps) EXPECT_NEAR(pacer.frameBegins(step.now, step.fps), step.due, 1e-9) << step.now;
}

TEST(FramePacer, OverManyFramesTheRateHoldsExactly) {
    FramePacer pacer;
    double due = pacer.frameBegins(0, 48);
    for (int i = 0; i < 4800; ++i) due = pacer.frameBegins(due + 0.004 * (i % 3), 48);  // up to 8 ms late
    EXPECT_NEAR(due, 4801 / 48.0, 1e-6);
}
