// Bombs, plates and the combinations of two specials.
#include <gtest/gtest.h>

#include "BoardText.h"
#include "game/board/CardType.h"

using namespace board;
using namespace board::test;

// The bomb's 3 by 3 area has nine cells, one of them the iron at (1, 2), which leaves the eight
// that score 45 each.
TEST(Bombs, ABombBlastsTwiceAndSparesIron) {
    TestBoard t(
        "b r g o w\n"
        "o w # w b\n"
        "g b Xr b o\n"
        "w o b g w\n"
        "o g w r b\n",
        {}, false);
    Board& b = *t.board;
    const CardPtr bomb = t.at(2, 2);
    b.matches.destroyOne(bomb);
    // A board built as drawn starts unlocked, and settle() below runs frames while this flag is
    // set.
    b.locked = true;
    b.subStep(1);
    EXPECT_TRUE(bomb->armed);
    EXPECT_TRUE(bomb->saved);
    EXPECT_EQ(b.armed.size(), 1u);
    EXPECT_EQ(t.at(1, 2)->type, 99) << "iron stays";
    t.settle();
    EXPECT_EQ(bomb->type, -1) << "the last blast took it";
    // 10 for the hit, 8 × 45 in the first blast (its own cell among them), then the big one.
    EXPECT_GT(b.level.score, 10 + 8 * 45);
}

// No frame runs here: runMagic clears the four red pieces, kind 4, and adds 5 points for each
// before it returns.
TEST(Plates, APlateWithAColourPieceClearsThatColour) {
    TestBoard t(
        "P r b g\n"
        "r o r w\n"
        "g b o r\n",
        {}, false);
    Board& b = *t.board;
    b.blasts.runMagic(t.at(0, 0), t.at(0, 1), true);
    int reds = 0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) reds += t.at(r, c)->type == 4;
    EXPECT_EQ(reds, 0);
    EXPECT_EQ(b.level.score, 4 * 5);
    EXPECT_NE(std::find(t.recorder.sounds.begin(), t.recorder.sounds.end(), "combo_knifePlate"),
              t.recorder.sounds.end());
}

// Besides the swapped shuriken there are seven red pieces. Read row by row, the third and sixth,
// at (1, 2) and (3, 0), become knives (34) and the others shurikens (24).
TEST(Plates, APlateWithAShurikenConvertsInScanOrder) {
    TestBoard t(
        "P Sr b r\n"
        "r o r w\n"
        "g r o r\n"
        "r b r o\n",
        {}, false);
    Board& b = *t.board;
    const CardPtr shuriken = t.at(0, 1);
    b.matches.dropIt(t.at(0, 0), true);
    b.blasts.runMagic(t.at(0, 0), shuriken, true);
    std::vector<int> kinds;
    // The starting shuriken is skipped by pointer, since its kind 24 equals that of the converted
    // pieces.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (const int k = t.at(r, c)->type; isCutter(k) && t.at(r, c) != shuriken) kinds.push_back(k);
    EXPECT_EQ(kinds, (std::vector<int>{24, 24, 34, 24, 24, 34, 24}));
    EXPECT_EQ(b.activated.front(), shuriken) << "the swapped special fires first";
    // Seven converted pieces and two entries for the swapped shuriken make nine.
    EXPECT_EQ(b.activated.size(), 9u) << "it stands there twice";
}

// The red pieces at (0, 3) and (1, 0) become red bombs, 40 + 4 = 44. The check comes after half a
// second, since the picture is compared once the flip has ended.
TEST(Plates, APlateWithABombArmsTheColourAndEachTakesTheBombsLook) {
    TestBoard t(
        "P Xr b r\n"
        "r o g w\n",
        {}, false);
    Board& b = *t.board;
    b.matches.dropIt(t.at(0, 0), true);
    b.blasts.runMagic(t.at(0, 0), t.at(0, 1), true);
    t.frames(30);  // past the flip, while the armed pulses run
    for (const CardPtr& card : {t.at(0, 3), t.at(1, 0)}) {
        EXPECT_EQ(card->type, 44);
        EXPECT_TRUE(card->armed);
        EXPECT_EQ(card->texture, "bomb_r") << "the flip ends in the bomb's picture";
        EXPECT_EQ(card->angle, 0);
    }
}

// The plate is alone on the board, so there is no neighbour to take a colour from. The random
// index moving by one shows that a single number was drawn.
TEST(Plates, APlateWithNoSettledNeighbourTakesARandomColour) {
    TestBoard t("P\n", {}, false);
    Board& b = *t.board;
    const int index = b.random.index();
    b.blasts.destroyMagic(t.at(0, 0));
    EXPECT_EQ(b.random.index(), index + 1);
}

// The combination covers the row it is used in and the rows on both sides. From row 0 the row
// above doesn't exist, so two cutters start; from row 1 of three rows all three do.
TEST(Combos, BombAndShurikenLaunchThreeCuttersInsideTheUsedRows) {
    TestBoard top(
        "Xr Sg b o\n"
        "o w r w\n"
        "g b o b\n",
        {}, false);
    top.board->blasts.comboSuriken(top.at(0, 0), top.at(0, 1));
    EXPECT_EQ(top.board->saws.size(), 2u) << "its row and the one below";
    TestBoard middle(
        "b o w r\n"
        "Xr Sg b o\n"
        "g b o b\n",
        {}, false);
    // The goal is set after the build and before the combination, so the counter going from 3 to 0
    // comes from the launches alone.
    middle.board->level.goals[0] = {21, 3};
    middle.board->blasts.comboSuriken(middle.at(1, 0), middle.at(1, 1));
    EXPECT_EQ(middle.board->saws.size(), 3u);
    EXPECT_EQ(middle.board->level.goals[0].counter, 0) << "three launches count three shurikens";
}

TEST(Combos, ABombPairArmsTheLineAndBlastsBig) {
    TestBoard t(
        "b o w r g o w\n"
        "r g Kb Xr Xg w o\n"
        "g b o b w o b\n",
        {}, false);
    Board& b = *t.board;
    // The pointer is taken before the blast, so the checks below show that this same card was
    // turned into a bomb in place while a separate saw took off.
    const CardPtr knifeCell = t.at(1, 2);
    b.blasts.comboBomb(t.at(1, 3), t.at(1, 4));
    EXPECT_EQ(b.saws.size(), 1u) << "the knife flies from its place";
    EXPECT_TRUE(isBomb(knifeCell->type) && knifeCell->armed) << "and its cell holds an armed bomb";
}
