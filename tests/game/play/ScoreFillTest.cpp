// The score bar's fill between the star scores and its easing, which opens the flowers in order.
#include <gtest/gtest.h>

#include "game/play/HudNumbers.h"
#include "game/play/ScoreFill.h"

TEST(ScoreFill, TargetIsContinuousAtEachStar) {
    const play::ScoreFill fill({3000, 4000, 4500});
    // The stars sit at 0.44, 0.74 and 1 of the bar, with straight lines between: 3500 is halfway
    // from 3000 to 4000, so 0.44 + 0.30 / 2 = 0.59. Beyond the last star the target stays at 1.
    const std::pair<int, double> cases[] = {{0, 0},       {1500, 0.22}, {3000, 0.44}, {3500, 0.59},
                                            {4000, 0.74}, {4250, 0.87}, {4500, 1},    {99999, 1}};
    for (const auto& [score, target] : cases) EXPECT_NEAR(fill.targetOf(score), target, 1e-9) << score;
}

TEST(ScoreFill, FlowersOpenInOrderAsTheFillPassesTheStars) {
    play::ScoreFill fill({10, 20, 30});
    fill.setScore(100);
    std::vector<std::pair<int, int>> opened;  // frame, star
    for (int frame = 1; frame <= 80; ++frame)
        if (const int star = fill.step()) opened.emplace_back(frame, star);
    const std::vector<std::pair<int, int>> expected = {{5, 1}, {11, 2}, {52, 3}};
    EXPECT_EQ(opened, expected);
    EXPECT_EQ(fill.fill(), 1);
    // Full stays full.
    fill.setScore(0);
    EXPECT_EQ(fill.step(), 0);
    EXPECT_EQ(fill.fill(), 1);
}

TEST(ScoreFill, ALoweredFillReopensTheFlowerOfItsBand) {
    play::ScoreFill fill({10, 20, 30});
    fill.setScore(25);
    for (int i = 0; i < 100; ++i) fill.step();
    EXPECT_EQ(fill.state(), 2);
    // 15 lies between the first two stars, a band below that of 25, so the very next step reports
    // star 1 again.
    fill.setScore(15);
    EXPECT_EQ(fill.step(), 1);
}

TEST(ScoreFill, ScorePulseGrowsWithThePointsGained) {
    // Growth flattens out: from 10 to 100 points it gains 0.070, from 100 to 1000 just 0.040.
    const std::pair<int, double> cases[] = {{0, 0}, {1, 0}, {5, 0.048}, {10, 0.083}, {100, 0.153}, {1000, 0.193}};
    for (const auto& [gained, growth] : cases)
        EXPECT_NEAR(play::HudNumbers::scoreGrowth(gained), growth, 5e-4) << gained;
}
