// The level timer's seconds at every frame rate the probe sets, and the probe's decisions.
#include <gtest/gtest.h>

#include "game/play/FrameRateProbe.h"
#include "game/play/LevelTimer.h"

TEST(LevelTimer, ASecondLastsOneRealSecondAtEveryRate) {
    for (const int rate : {60, 30, 24, 12}) {
        const auto decision = play::FrameRateProbe::decide(rate);
        play::LevelTimer timer;
        int seconds = 100, frames = 0;
        while (seconds == 100) {
            timer.frame(seconds, decision.drawN, decision.fps());
            ++frames;
        }
        EXPECT_EQ(frames, rate) << rate;
    }
}

TEST(LevelTimer, TheLastElevenSecondsWarnAndTheLastEndsTheTime) {
    play::LevelTimer timer;
    int seconds = 13;
    std::vector<int> warned;
    bool up = false;
    while (seconds > 0) {
        const int before = seconds;
        const auto tick = timer.frame(seconds, 1, 60);
        if (tick.warning) warned.push_back(before - 1);
        up = up || tick.timeUp;
        EXPECT_EQ(tick.timeUp, tick.second && seconds == 0);
    }
    const std::vector<int> expected = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    EXPECT_EQ(warned, expected);
    EXPECT_TRUE(up);
    EXPECT_FALSE(timer.frame(seconds, 1, 60).second);
}

TEST(FrameRateProbe, DecidesOnTheSixtyFirstFrame) {
    struct Case {
        double measured;
        int rate, drawN, fps;
    };
    // A device that draws exactly at a band's edge gets that band: 60 frames are timed over 60 frame times.
    const Case cases[] = {{40, 30, 2, 60}, {20, 24, 2, 48}, {10, 12, 4, 48}, {55, 60, 1, 60},
                          {30, 30, 2, 60}, {15, 24, 2, 48}, {50, 60, 1, 60}};
    for (const Case& c : cases) {
        play::FrameRateProbe probe;
        probe.reset(0);
        std::optional<play::FrameRateProbe::Decision> decision;
        int frames = 0;
        while (!decision) decision = probe.frame(++frames * 1000.0 / c.measured);
        EXPECT_EQ(frames, 61) << c.measured;
        EXPECT_EQ(decision->frameRate, c.rate) << c.measured;
        EXPECT_EQ(decision->drawN, c.drawN) << c.measured;
        EXPECT_EQ(decision->fps(), c.fps) << c.measured;
        EXPECT_FALSE(probe.running());
    }
    // A first frame that uploads the level's pictures and is slow for it does not count against the device.
    play::FrameRateProbe probe;
    probe.reset(0);
    std::optional<play::FrameRateProbe::Decision> decision;
    for (int frame = 1; !decision; ++frame) decision = probe.frame(frame == 1 ? 16 : 400 + frame * 1000.0 / 60);
    EXPECT_EQ(decision->frameRate, 60);
    EXPECT_NEAR(decision->measuredRate, 60, 0.01);
}
