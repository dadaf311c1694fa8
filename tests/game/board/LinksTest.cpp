// Fall links and the board build from a level array.
#include <gtest/gtest.h>

#include "BoardText.h"
#include "game/board/CardUtil.h"

using namespace board;
using namespace board::test;

// Links hold row offsets, not row numbers. The g at (2, 0) is fed from two rows up, past the gap
// at (1, 0), so its top is -2, and the r at (0, 0) has the matching bottom of 2. A top of 0 means
// no straight feed.
TEST(FallLinks, FeedsAcrossGapsAndUnderBlockers) {
    TestBoard t(
        "r . b\n"
        ". . g\n"
        "g b 1\n"
        "b g r\n",
        {}, false);
    const auto& L = t.board->links;
    EXPECT_EQ(L.at(2, 0).top, -2);
    EXPECT_EQ(L.at(1, 0).top, -1);
    EXPECT_EQ(L.at(0, 0).bottom, 2);
    // A column of gaps from the top: entry cells down to the first piece, which has no feeder.
    EXPECT_TRUE(L.at(0, 1).edgeTrue() && L.at(1, 1).edgeTrue() && L.at(2, 1).edgeTrue());
    EXPECT_EQ(L.at(2, 1).top, 0);
    // Under the pack: no straight feed, diagonal feeds from the upper left.
    EXPECT_EQ(L.at(3, 2).top, 0);
    // left on (3, 2) and leftDown on (2, 1) mark the two ends of the same diagonal.
    EXPECT_TRUE(L.at(3, 2).left);
    EXPECT_TRUE(L.at(2, 1).leftDown);
    EXPECT_TRUE(L.at(3, 2).opened);
}

// Below the b at row 3 there are only gaps, so bottom reaches the last of them: 3 + 2 = row 5.
TEST(FallLinks, BottomPointsAtTheLastGapAndTopFallSeesOnlySlots) {
    TestBoard t("r\n_\n_\nb\n.\n.\n", {}, false);
    EXPECT_EQ(t.board->links.at(3, 0).bottom, 2);
    EXPECT_FALSE(t.board->checkTopFall(3, 0)) << "a piece on the chain above";
    // Kind 90 is an empty slot. With the r gone, nothing but slots remains above row 3, and the
    // answer changes without a new build.
    t.board->items.at(0, 0)->type = 90;
    EXPECT_TRUE(t.board->checkTopFall(3, 0));
    EXPECT_TRUE(t.board->checkTopFall(0, 0));
}

// The boards aren't settled, because settling would clear a line made by the build and hide it
// from the check.
TEST(Build, RandomPiecesNeverCompleteALine) {
    for (int seed = 1; seed < 40; ++seed) {
        TextLevel level;
        level.seed = seed;
        std::string grid;
        for (int r = 0; r < 9; ++r) grid += "? ? ? ? ? ? ? ? ?\n";
        TestBoard t(grid, level, false);
        EXPECT_FALSE(CardUtil::lineStanding(t.board->items, 9, 9)) << "seed " << seed;
    }
}

// The random pieces are in row 2. Ko and F stand above the left one, ruling out colour 3, and two
// packs above the right one, ruling out colour 1. With four colours a single draw could avoid them
// by luck, so many seeds are tried.
TEST(Build, RandomPiecesAvoidTheColourOfTheTwoAbove) {
    for (int seed = 1; seed < 30; ++seed) {
        TextLevel level;
        level.seed = seed;
        level.colours = 4;
        TestBoard knife("Ko 1\nF 1\n? ?\n", level, false);
        EXPECT_NE(knife.at(2, 0)->type, 3);
        EXPECT_NE(knife.at(2, 1)->type, 1) << "a blowfish or a pack counts as colour 1";
    }
}

TEST(Build, TheSauceLevelOfThirtyValues) {
    // After the 16 header values come the six cells 9, 9, 0, 109, 91, 9 of a board three wide and
    // two high. The closing 5, 1, 1, 2 is the cage block that levelOf also writes: one cage, at
    // row 1, column 2.
    const std::vector<int> level{4, 1, 4, 0, 20,  19, 0, 0, 0, 0, 0, 1000, 2000, 3000, 3,
                                 2, 9, 9, 0, 109, 91, 9, 2, 1, 0, 1, 5,    1,    1,    2};
    Recorder recorder;
    Board b(recorder);
    b.startLevel(level, 4);
    EXPECT_EQ(b.n.sousN, 2);
    // The goal is given with a counter of 0 and ends up equal to the number of sauce cells on the
    // board.
    EXPECT_EQ(b.level.goals[0].counter, 2);
    EXPECT_EQ(b.souses.at(0, 1)->rep, 2);
    EXPECT_EQ(b.souses.at(1, 0)->rep, 1);
    EXPECT_EQ(b.items.at(0, 2)->type, 0);
    EXPECT_EQ(b.items.at(1, 1)->type, 91);
    EXPECT_EQ(b.items.at(1, 2)->type, 98);
    EXPECT_EQ(b.n.cageN, 1);
    EXPECT_EQ(b.bounds.topItem, 0);
    EXPECT_EQ(b.bounds.rightItem, 2);
}

// The goal asks for two fish (73) and the grid has none, so the build sets fishDrop while fishN
// stays 0.
TEST(Build, FishGoalWithoutFishDropsOneLater) {
    TextLevel level;
    level.goals[0] = {73, 2};
    TestBoard t("? ? ?\n? ? ?\n", level, false);
    EXPECT_TRUE(t.board->n.fishDrop);
    EXPECT_EQ(t.board->n.fishN, 0);
    TestBoard gapTop(". . .\n? ? ?\n", {}, false);
    EXPECT_EQ(gapTop.board->bounds.topItem, 1);
    // The top row is all gaps, so the first used row is 1 and the border lies one cell down, at
    // 68.
    EXPECT_EQ(gapTop.board->bounds.topBorder, 68);
}
