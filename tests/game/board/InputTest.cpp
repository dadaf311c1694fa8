// Touches: drag thresholds, two-tap swaps, the destroy booster's target, and held pieces let go.
#include <gtest/gtest.h>

#include "BoardText.h"
#include "game/board/CardType.h"

using namespace board;
using namespace board::test;

namespace {

const char* const grid =
    "b r g o\n"
    "r o b w\n"
    "g b o w\n"
    "w o b g\n";

Touch at(TouchPhase phase, double x, double y) {
    Touch t;
    t.phase = phase;
    t.x = x;
    t.y = y;
    return t;
}

}  // namespace

TEST(Drag, ThresholdsAndTheDecidingAxis) {
    struct Case {
        double dx, dy;
        bool swaps, swells;
        int row, column;  // the neighbour it swaps with
    };
    const Case cases[] = {
        {20, 0, false, true, 0, 0},      {36, 0, false, false, 0, 0}, {36.5, 0, true, false, 1, 2},
        {40.2, 40.7, true, false, 2, 1},  // equal whole units: the vertical offset decides
        {-37, 2, true, false, 1, 0},
    };
    for (const Case& c : cases) {
        TestBoard t(grid);
        const CardPtr piece = t.at(1, 1);
        const CardPtr neighbour = c.swaps ? t.at(c.row, c.column) : nullptr;
        t.board->swap.onTouch(piece, at(TouchPhase::Began, 68, 68));
        t.board->swap.onTouch(piece, at(TouchPhase::Moved, 68 + c.dx, 68 + c.dy));
        EXPECT_EQ(t.board->swapping, c.swaps) << c.dx << ", " << c.dy;
        EXPECT_EQ(piece->scaleX > piece->scale0, c.swells) << c.dx << ", " << c.dy;
        if (neighbour) {
            EXPECT_TRUE(neighbour->hold) << "swapping with " << c.row << ", " << c.column;
        }
    }
}

TEST(Drag, AComputerFlickOfMoreThanTenUnitsSwapsAtOnce) {
    TestBoard t(grid);
    t.board->settings.mobile = false;
    const CardPtr piece = t.at(1, 1);
    t.board->swap.onTouch(piece, at(TouchPhase::Began, 68, 68));
    Touch ten = at(TouchPhase::Moved, 70, 68);
    ten.moveX = 10;
    t.board->swap.onTouch(piece, ten);
    EXPECT_FALSE(t.board->swapping) << "exactly ten does nothing";
    EXPECT_EQ(piece->scaleX, piece->scale0) << "not even a swell";
    Touch flick = at(TouchPhase::Moved, 72, 68);
    flick.moveX = 10.5;
    t.board->swap.onTouch(piece, flick);
    EXPECT_TRUE(t.board->swapping);
}

TEST(Taps, SelectThenANeighbourSwapsAndAFarPieceMovesTheSelection) {
    TestBoard t(grid);
    Board& b = *t.board;
    const CardPtr first = t.at(0, 0), far = t.at(3, 3);
    b.swap.onTouch(first, at(TouchPhase::Began, 0, 0));
    b.swap.onTouch(first, at(TouchPhase::Ended, 0, 0));
    EXPECT_EQ(b.swap.selection(), first);
    b.swap.onTouch(far, at(TouchPhase::Began, 204, 204));
    b.swap.onTouch(far, at(TouchPhase::Ended, 204, 204));
    EXPECT_EQ(b.swap.selection(), far);
    const CardPtr next = t.at(2, 3);
    b.swap.onTouch(next, at(TouchPhase::Began, 204, 136));
    b.swap.onTouch(next, at(TouchPhase::Ended, 204, 136));
    EXPECT_TRUE(b.swapping);
    EXPECT_EQ(b.swap.selection(), nullptr);
}

TEST(Boosters, TheDestroyBoosterTakesAPieceAfterThePointerAndCostsAMove) {
    TestBoard t(grid);
    Board& b = *t.board;
    const int moves = b.level.movesCounter;
    b.swap.armBooster(true);
    const CardPtr target = t.at(0, 1);
    b.swap.onTouch(target, at(TouchPhase::Began, 68, 0));
    b.swap.onTouch(target, at(TouchPhase::Moved, 120, 0));
    EXPECT_FALSE(b.swapping) << "drags do nothing while the booster waits";
    b.swap.onTouch(target, at(TouchPhase::Hover, 68, 0));
    EXPECT_EQ(target->tint, Tint::Destroy);
    b.swap.onTouch(target, at(TouchPhase::Ended, 68, 0));
    EXPECT_EQ(target->tint, Tint::None);
    EXPECT_EQ(t.recorder.codes.back(), "910");
    EXPECT_EQ(b.level.movesCounter, moves - 1);
    EXPECT_EQ(target->type, 4) << "the effect waits for the pointer";
    t.frames(30);
    EXPECT_EQ(target->type, -1);
    t.settle();
    EXPECT_EQ(b.level.score, 100);
}

TEST(Holds, APressHoldsTheMoveUntilTheTouchEndsOrIsCancelled) {
    TestBoard t(grid);
    Board& b = *t.board;
    const CardPtr piece = t.at(3, 0);
    b.swap.onTouch(piece, at(TouchPhase::Began, 0, 204));
    b.locked = true;
    t.frames(10);
    EXPECT_TRUE(b.locked) << "a held piece keeps the board from settling";
    b.swap.onTouch(piece, at(TouchPhase::Cancelled, 0, 204));
    t.frames(10);
    EXPECT_FALSE(b.locked);
    // The pointer leaving the window lets go of every piece.
    b.swap.onTouch(piece, at(TouchPhase::Began, 0, 204));
    b.locked = true;
    b.swap.releaseAll();
    t.frames(10);
    EXPECT_FALSE(b.locked);
}

TEST(Holds, APieceSwingingBackFromARefusedSwapCannotBeTakenUntilItRests) {
    TestBoard t(grid);
    Board& b = *t.board;
    const CardPtr moved = t.at(1, 1), partner = t.at(1, 2), neighbour = t.at(0, 1);
    // A swap that matches nothing, the finger lifted while the pieces pass.
    b.swap.onTouch(moved, at(TouchPhase::Began, 68, 68));
    b.swap.onTouch(moved, at(TouchPhase::Moved, 108, 68));
    b.swap.onTouch(moved, at(TouchPhase::Ended, 108, 68));
    while (b.swapping) t.frames(1);
    ASSERT_FALSE(moved->restsInCell()) << "the refused swap swings back";
    // A quick drag of a neighbour into the piece on its way back.
    b.swap.onTouch(neighbour, at(TouchPhase::Began, 68, 0));
    b.swap.onTouch(neighbour, at(TouchPhase::Moved, 68, 40));
    EXPECT_FALSE(b.swapping);
    b.swap.onTouch(neighbour, at(TouchPhase::Ended, 68, 40));
    t.frames(30);
    for (const CardPtr& piece : {moved, partner, neighbour}) {
        EXPECT_TRUE(piece->restsInCell()) << textOf(b);
        EXPECT_FALSE(piece->hold) << textOf(b);
    }
    EXPECT_FALSE(b.locked);
}

TEST(Holds, TouchesAndHintsDuringTheSwingBackOfARefusedSwapLeaveItToEnd) {
    for (const bool hint : {false, true}) {
        TestBoard t(grid);
        Board& b = *t.board;
        const CardPtr moved = t.at(1, 1), partner = t.at(1, 2), other = t.at(3, 3);
        b.hintCards = {moved, partner};
        b.swap.onTouch(moved, at(TouchPhase::Began, 68, 68));
        b.swap.onTouch(moved, at(TouchPhase::Moved, 108, 68));
        b.swap.onTouch(moved, at(TouchPhase::Ended, 108, 68));
        while (b.swapping) t.frames(1);
        ASSERT_FALSE(moved->restsInCell());
        // The hints are put away when a finger comes down, and drawn anew when the player waits.
        if (hint) {
            b.shuffle.showHint(true);
        } else {
            b.swap.onTouch(other, at(TouchPhase::Began, 204, 204));
            b.swap.onTouch(other, at(TouchPhase::Ended, 204, 204));
        }
        t.frames(30);
        for (const CardPtr& piece : {moved, partner}) {
            EXPECT_TRUE(piece->restsInCell()) << (hint ? "hint" : "touch");
            EXPECT_FALSE(piece->hold) << (hint ? "hint" : "touch");
        }
    }
}
