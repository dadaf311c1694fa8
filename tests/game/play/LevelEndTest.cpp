// The win test and the stars at the end of a level.
#include <gtest/gtest.h>

#include "game/play/LevelEnd.h"

TEST(LevelEnd, WinTest) {
    struct Case {
        int type;
        int goalLeft, sousN, score, orderScore;
        bool tea, noMoves, won;
    };
    const Case cases[] = {
        {0, 5, 3, 0, 0, false, false, true},  // the tutorial type always wins
        {0, 0, 0, 0, 0, false, true, false},  // unless the shuffle gave up
        {1, 0, 3, 0, 0, false, false, true},       {1, 1, 0, 0, 0, false, false, false},
        {11, 0, 0, 0, 0, false, false, false},  // a timed orders level wins only in its tea phase
        {11, 0, 0, 0, 0, true, false, true},       {4, 1, 0, 0, 0, false, false, true},
        {14, 0, 1, 0, 0, false, false, false},     {3, 1, 0, 500, 500, false, false, true},
        {13, 1, 0, 499, 500, false, false, false},
    };
    for (const Case& c : cases) {
        board::QuietListener quiet;
        board::Board b(quiet);
        b.level.levelType = c.type;
        b.level.goals[0] = {1, c.goalLeft};
        b.n.sousN = c.sousN;
        b.level.score = c.score;
        b.level.orderScore = c.orderScore;
        b.waitTea = c.tea;
        b.noMoves = c.noMoves;
        EXPECT_EQ(play::levelWon(b), c.won) << "type " << c.type;
    }
}

TEST(LevelEnd, StarsComeFromTheScoreAlone) {
    const std::array<int, 3> stars{3000, 4000, 4500};
    const std::pair<int, int> cases[] = {{0, 0}, {2999, 0}, {3000, 1}, {4499, 2}, {4500, 3}, {99999, 3}};
    for (const auto& [score, n] : cases) EXPECT_EQ(play::starsOf(score, stars), n) << score;
}
