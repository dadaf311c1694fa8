// Match removal: the specials each shape makes, points and floating numbers, sauce, cages and neighbours.
#include <gtest/gtest.h>

#include "BoardText.h"
#include "game/board/CardType.h"
#include "game/board/CardUtil.h"

using namespace board;
using namespace board::test;

namespace {

// Removes the group through (row, column) with that piece as its target.
void removeGroup(TestBoard& t, int row, int column) {
    Board& b = *t.board;
    const CardPtr target = t.at(row, column);
    // The target goes in twice: the search grows the group from it, and destroySeveral leaves the
    // special on it, if the shape makes one.
    b.matches.destroySeveral(CardUtil::cardSearchRoundSame(target, b.items, b.level.width, b.level.height), target);
}

}  // namespace

TEST(Specials, EachShapeMakesItsSpecial) {
    struct Case {
        const char* name;
        const char* grid;
        int row, column;
        int kind;                     // at the target
        int secondRow, secondColumn;  // -1: no second special
        int secondKind;
    };
    // The tens of a kind tell the special and the ones its colour: red is 4, so 24, 34 and 44 are
    // red specials, while a red five still gives 61. A plain three makes nothing and its target
    // cell reads 90, the kind of an emptied cell. In the column of six the target in row 0 becomes
    // 44 and the piece below it 24.
    const Case cases[] = {
        {"line of three", "r r r\nb o b\n", 0, 0, 90, -1, 0, 0},
        {"row of four", "r r r r\nb o b o\n", 0, 1, 34, -1, 0, 0},
        {"column of four", "r b\nr o\nr b\nr o\n", 1, 0, 24, -1, 0, 0},
        {"line of five", "r r r r r\nb o b o b\n", 0, 2, 61, -1, 0, 0},
        {"crossing threes", "b r b\nr r r\nb r b\n", 1, 1, 44, -1, 0, 0},
        {"row of six", "r r r r r r\nb o b o b o\n", 0, 0, 44, -1, 0, 0},
        {"column of six", "r b\nr o\nr b\nr o\nr b\nr o\n", 0, 0, 44, 1, 0, 24},
        {"five crossed by three", "b o r o b\nb o r o b\nr r r r r\n", 2, 2, 61, 1, 2, 44},
        {"four crossed by three", "b r o b\nr r r r\nb r o b\n", 1, 1, 44, 0, 1, 34},
    };
    for (const Case& c : cases) {
        TestBoard t(c.grid, {}, false);
        // The piece is held from before the removal, so the check follows that very piece and not
        // whatever its cell holds afterwards.
        const CardPtr second = c.secondRow >= 0 ? t.at(c.secondRow, c.secondColumn) : nullptr;
        removeGroup(t, c.row, c.column);
        EXPECT_EQ(t.at(c.row, c.column)->type, c.kind) << c.name;
        if (second) {
            EXPECT_EQ(second->type, c.secondKind) << c.name;
        }
    }
}

TEST(Specials, NoSecondSpecialInTheTeaPhase) {
    TestBoard t("b r o b\nr r r r\nb r o b\n", {}, false);
    // The same cross makes a second special, 34, in the case above; with the tea phase on the
    // other piece is simply removed, and a removed piece itself reads -1.
    t.board->waitTea = true;
    const CardPtr above = t.at(0, 1);
    removeGroup(t, 1, 1);
    EXPECT_EQ(t.at(1, 1)->type, 44);
    EXPECT_EQ(above->type, -1);
}

TEST(Points, AGroupScoresTenAPieceAndSauceAHundredALayer) {
    TestBoard three("r r~ r=\nb o b\n", {}, false);
    removeGroup(three, 0, 0);
    // Three pieces at 10 and one layer from each of the two sauced cells at 100 make 230, shown as
    // a single number.
    EXPECT_EQ(three.board->level.score, 30 + 200);
    EXPECT_EQ(three.recorder.floats, (std::vector<int>{230}));
    EXPECT_EQ(three.board->souses.at(0, 2)->rep, 1) << "two layers need two hits";
    EXPECT_FALSE(three.board->souses.at(0, 1));
    // A special made from a colour piece shows 10 more than the score gains.
    TestBoard four("r r r r\nb o b o\n", {}, false);
    removeGroup(four, 0, 1);
    // Only three of the four pieces pay: the target stays on the board as the special.
    EXPECT_EQ(four.board->level.score, 30);
    EXPECT_EQ(four.recorder.floats, (std::vector<int>{40}));
}

TEST(Points, NeighboursOfAGroup) {
    // A three-layer pack loses a layer (110), a blowfish touching two pieces is hit once (75), iron and a
    // caged blowfish are left alone.
    TestBoard t(
        "3 H # cH\n"
        "r r r b\n",
        {}, false);
    removeGroup(t, 1, 0);
    EXPECT_EQ(t.at(0, 0)->type, 92);
    EXPECT_EQ(t.at(0, 1)->type, 90);
    EXPECT_EQ(t.at(0, 2)->type, 99);
    EXPECT_EQ(t.at(0, 3)->type, 98);
    EXPECT_EQ(t.board->level.score, 30 + 110 + 75);
    // The caged blowfish is in the count too: two at the start, less the one that was hit.
    EXPECT_EQ(t.board->n.blowFishN, 1);
}

TEST(Cages, AMatchBreaksTheCageAndLeavesThePiece) {
    TestBoard t("r cr r\nb o b\n", {}, false);
    const CardPtr caged = t.at(0, 1);
    removeGroup(t, 0, 0);
    EXPECT_EQ(caged->type, 4);
    // The cage takes the hit in the piece's stead, so only the two free reds pay 10 each, and the
    // cage adds 110.
    EXPECT_EQ(t.at(0, 1), caged);
    EXPECT_EQ(t.at(0, 0)->type, 90);
    EXPECT_EQ(t.board->n.cageN, 0);
    EXPECT_EQ(t.board->level.score, 20 + 110);
    EXPECT_EQ(t.board->halfs.size(), 2u) << "both cage layers fly off";
}

TEST(DestroyOne, BombsStayQueuedAndNothingCountsOnceTheLevelIsOver) {
    TextLevel level;
    // The goal asks for five of kind 4. The red bomb is 44 and counts towards it at once, though
    // it still waits in the queue to go off.
    level.goals[0] = {4, 5};
    TestBoard t("Xr b\no g\n", level, false);
    Board& b = *t.board;
    EXPECT_EQ(b.matches.destroyOne(t.at(0, 0)), 10);
    EXPECT_EQ(t.at(0, 0)->type, 44) << "the bomb keeps its cell";
    EXPECT_EQ(b.destroyed.size(), 1u);
    EXPECT_EQ(b.level.goals[0].counter, 4);
    b.waitExit = true;
    EXPECT_EQ(b.matches.destroyOne(t.at(0, 1)), 0);
    EXPECT_EQ(t.at(0, 1)->type, 1);
}

TEST(Swaps, AGoodSwapIsChargedAndRecordedABadOneUndone) {
    TestBoard t(
        "b r g\n"
        "o r w\n"
        "r g b\n"
        "w r o\n"
        "y b y\n");
    Board& b = *t.board;
    const int moves = b.level.movesCounter;
    const CardPtr mover = t.at(2, 0);
    // The offset is in board units, 68 to a cell, so 68, 0 is one cell right. The red then joins
    // those in rows 0, 1 and 3 of column 1.
    b.swap.swapItems(mover, t.at(2, 1), 68, 0);
    t.frames(16);
    EXPECT_EQ(mover->type, 24) << "a column of four makes a shuriken on the moved piece";
    EXPECT_EQ(b.level.movesCounter, moves - 1);
    EXPECT_EQ(t.recorder.codes.back(), "002");
    EXPECT_EQ(t.recorder.floats.back(), 40);
    t.settle();
    // A swap that makes nothing goes back, costs nothing and records nothing.
    const std::string before = t.text();
    const size_t codes = t.recorder.codes.size();
    b.swap.swapItems(t.at(4, 0), t.at(4, 1), 68, 0);
    t.settle();
    EXPECT_EQ(t.text(), before);
    EXPECT_EQ(b.level.movesCounter, moves - 1);
    EXPECT_EQ(t.recorder.codes.size(), codes);
}

TEST(Boosters, ASwapBoosterCostsOneMoveAndEndsItsMoveOnce) {
    TestBoard t("b r g\no w y\ng b o\n");
    Board& b = *t.board;
    const int moves = b.level.movesCounter, settled = t.recorder.settled;
    // Arming comes before the swap, which is then kept though no line forms; an unarmed one would
    // be undone.
    b.swap.armBooster(false);
    b.swap.swapItems(t.at(0, 0), t.at(0, 1), 68, 0);
    t.settle();
    EXPECT_EQ(b.level.movesCounter, moves - 1);
    EXPECT_EQ(t.recorder.settled, settled + 1);
    EXPECT_EQ(t.recorder.codes.back(), "1000");
    EXPECT_EQ(t.at(0, 0)->type, 4) << "the swap stands without a match";
}
