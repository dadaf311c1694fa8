// Touches: drag thresholds, two-tap swaps, the destroy booster's target, and held pieces let go.
#include <set>

#include <gtest/gtest.h>

#include "BoardText.h"
#include "game/board/CardType.h"
#include "game/board/CardUtil.h"
#include "tools/bench/RandomLevel.h"

using namespace board;
using namespace board::test;

namespace {

// No line stands here, so settling leaves the grid as drawn. Swapping the o at (1, 1) with the b
// to its right or below matches nothing, which the refused-swap tests need. A good move exists
// too: swapping (2, 1) and (2, 2) lines up three o in column 1 and three b in column 2.
const char* const grid =
    "b r g o\n"
    "r o b w\n"
    "g b o w\n"
    "w o b g\n";

// Coordinates are in board units, 68 to a cell, so the centre of the piece at row 1, column 1 is
// (68, 68). moveX keeps its default, and the flick test sets it itself.
Touch at(TouchPhase phase, double x, double y) {
    Touch t;
    t.phase = phase;
    t.x = x;
    t.y = y;
    return t;
}

}  // namespace

// The piece at (1, 1) is pressed and moved once per case. At 20 units it swells, at exactly 36 it
// does neither, and past 36 it swaps along the longer axis.
TEST(Drag, ThresholdsAndTheDecidingAxis) {
    struct Case {
        double dx, dy;
        bool swaps, swells;
        int row, column;  // the neighbour it swaps with
    };
    // In the cases that don't swap, the row and column are unused.
    const Case cases[] = {
        {20, 0, false, true, 0, 0},      {36, 0, false, false, 0, 0}, {36.5, 0, true, false, 1, 2},
        {40.2, 40.7, true, false, 2, 1},  // equal whole units: the vertical offset decides
        {-37, 2, true, false, 1, 0},
    };
    for (const Case& c : cases) {
        // Each case needs a new board, because an accepted drag leaves a swap running.
        TestBoard t(grid);
        const CardPtr piece = t.at(1, 1);
        // Looked up before the drag, so that the hold check is made on the card that stood there
        // at the start.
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

// With mobile off, the step since the last event (moveX) decides. The flick swaps although the
// pointer is only 72 - 68 = 4 units from where it went down, far below the 36 of a touch drag.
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

// Positions are cell numbers times 68: (3, 3) lies at 204, 204 and (2, 3) at x 204, y 136. The
// second tap is too far from the first to swap, so it takes over the selection, and the third
// lands directly above it.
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
    // This tap starts the swap and also clears the selection, so a later tap can't pair with an
    // old piece.
    const CardPtr next = t.at(2, 3);
    b.swap.onTouch(next, at(TouchPhase::Began, 204, 136));
    b.swap.onTouch(next, at(TouchPhase::Ended, 204, 136));
    EXPECT_TRUE(b.swapping);
    EXPECT_EQ(b.swap.selection(), nullptr);
}

TEST(Taps, ASelectedFishKeepsBreathing) {
    TestBoard t("F r b\nr o g\n");
    const CardPtr fish = t.at(0, 0);
    t.board->swap.onTouch(fish, at(TouchPhase::Began, 0, 0));
    t.board->swap.onTouch(fish, at(TouchPhase::Ended, 0, 0));
    t.frames(180);  // the selection pulse is over
    // The set keeps distinct scales only. A fish at rest would give one value over the 30 frames,
    // while a running pulse gives many.
    std::set<double> scales;
    for (int f = 0; f < 30; ++f) t.frames(1), scales.insert(fish->scaleX);
    EXPECT_GT(scales.size(), 5u) << "its idle pulse goes on";
}

// The order matters: lifting the pointer records the code and takes the move at once, but the
// piece keeps its type until later frames run.
TEST(Boosters, TheDestroyBoosterTakesAPieceAfterThePointerAndCostsAMove) {
    TestBoard t(grid);
    Board& b = *t.board;
    const int moves = b.level.movesCounter;
    b.swap.armBooster(true);
    const CardPtr target = t.at(0, 1);
    b.swap.onTouch(target, at(TouchPhase::Began, 68, 0));
    // The pointer moves 120 - 68 = 52 units, which would be enough for a swap without the booster.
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
    // This is the whole score of the level, so it also shows that nothing matched after the piece
    // was destroyed.
    EXPECT_EQ(b.level.score, 100);
}

TEST(Holds, APressHoldsTheMoveUntilTheTouchEndsOrIsCancelled) {
    TestBoard t(grid);
    Board& b = *t.board;
    const CardPtr piece = t.at(3, 0);
    b.swap.onTouch(piece, at(TouchPhase::Began, 0, 204));
    // Stands in for a move still being resolved. The loop clears the flag once the board has
    // settled, which the pressed piece prevents.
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

// A release has to count even while touchable is false. Were it dropped with the other touches,
// the resting piece would stay held and the board would remain locked.
TEST(Holds, AFingerLiftedWhileTheBoardTakesNoTouchesStillLetsGo) {
    TestBoard t(grid);
    Board& b = *t.board;
    // One finger rests on a piece while another drags a move: the board stops taking touches.
    const auto move = b.hintedMove();
    ASSERT_TRUE(move);
    // A move vector holds its direction in the last digit of element 1, and the row and column of
    // the moving piece in elements 2 and 3. Directions are 0 right, 1 down, 2 left and 3 up, with
    // y growing downwards.
    const int row = (*move)[2], column = (*move)[3], direction = (*move)[1] % 10;
    const int dx = direction == 0 ? 1 : direction == 2 ? -1 : 0, dy = direction == 1 ? 1 : direction == 3 ? -1 : 0;
    const CardPtr mover = t.at(row, column), other = t.at(row + dy, column + dx);
    CardPtr held;
    // Finds any piece outside the swap, so that its hold is separate from those the swap places on
    // its own two pieces.
    for (int r = 0; r < 4 && !held; ++r)
        for (int c = 0; c < 4 && !held; ++c)
            if (t.at(r, c) != mover && t.at(r, c) != other) held = t.at(r, c);
    b.swap.onTouch(held, at(TouchPhase::Began, held->x, held->y));
    b.swap.onTouch(mover, at(TouchPhase::Began, mover->x, mover->y));
    // 40 units is past the drag threshold of 36 in whichever direction the hint points.
    b.swap.onTouch(mover, at(TouchPhase::Moved, mover->x + 40 * dx, mover->y + 40 * dy));
    ASSERT_TRUE(b.swapping);
    ASSERT_FALSE(b.touchable);
    // The dragging finger lifts during the swap: the swap keeps its pieces.
    b.swap.onTouch(mover, at(TouchPhase::Ended, mover->x, mover->y));
    // Both holds must outlast the finger here, because the swap is still moving these pieces.
    EXPECT_TRUE(mover->hold && other->hold);
    // One second is given to the swap, and the lock that remains is then due to the resting
    // finger.
    t.frames(60);
    EXPECT_TRUE(b.locked) << "the move waits for the resting finger";
    b.swap.onTouch(held, at(TouchPhase::Ended, held->x, held->y));
    t.settle();
    EXPECT_FALSE(b.locked) << "and ends once it lifts";
}

namespace {

// Swaps the mover of a possible move on a copy of the board; true when the swap stood as a good one.
bool playable(const std::vector<int>& position, const MoveVector& move) {
    // The copy has its own recorder, so any code found in it comes from this one swap, and the
    // board under test isn't changed.
    Recorder recorder;
    Board copy(recorder);
    // A position that can't be loaded counts as not playable, which fails the caller's check.
    if (!copy.startPosition(position, 2)) return false;
    const int direction = move[1] % 10, row = move[2], column = move[3];
    // Column and row steps by direction digit: right, down, left, up. The order must match the
    // move codes of the search.
    static constexpr int steps[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const int dx = steps[direction][0], dy = steps[direction][1];
    copy.swap.swapItems(copy.items.at(row, column), copy.at(row + dy, column + dx), 68 * dx, 68 * dy);
    for (int i = 0; i < 20; ++i) copy.frame(1.0 / 60);
    // A recorded code is the sign of an accepted swap, and 20 frames, a third of a second, give it
    // time to appear.
    return !recorder.codes.empty();
}

}  // namespace

// Compares two separate pieces of logic, the move search and the swap itself, on 25 generated
// levels. If they disagreed, a player could be shown a hint that the board then refuses.
TEST(Moves, EveryMoveTheSearchOffersTheSwapMakes) {
    for (uint32_t seed = 1; seed <= 25; ++seed) {
        Recorder recorder;
        Board b(recorder);
        b.startLevel(bench::randomLevel(seed), 2);
        for (int i = 0; i < 3000 && b.locked; ++i) b.frame(1.0 / 60);
        // Taken once per level, so that each move is tried from the same settled position and not
        // from the result of the one before.
        const std::vector<int> position = b.snapshots.getPosition();
        for (const MoveVector& move : CardUtil::cardSearchMoves(b.items, b.level.width, b.level.height))
            EXPECT_TRUE(playable(position, move))
                << "level " << seed << ", move code " << move[1] << " at " << move[2] << ", " << move[3];
    }
}

TEST(Moves, ABoardWhoseOnlyMovesAreRefusedShuffles) {
    // The plate's only neighbours are caged: a swap with them would be refused.
    TestBoard t("P cb 1\ncg 1 b\no w y\n", stuckLevel(), false);
    // The board was built as drawn and is unlocked. Locking it makes settle() run the loop, which
    // is where the lack of moves is noticed.
    t.board->locked = true;
    t.settle(600);
    EXPECT_GE(std::count(t.recorder.codes.begin(), t.recorder.codes.end(), "0"), 1) << "the board was shuffled";
    // Both endings are accepted: either the shuffle gives up and the level is lost for want of
    // moves, or it leaves a board whose hinted move can really be made.
    if (t.recorder.over) {
        EXPECT_TRUE(t.recorder.lostForNoMoves) << "a shuffle that gives up loses the level";
    } else {
        const auto move = t.board->hintedMove();
        ASSERT_TRUE(move);
        EXPECT_TRUE(playable(t.board->snapshots.getPosition(), *move));
    }
}

// The swapping flag drops before the two pieces are back in their cells, so the flag alone can't
// tell whether a piece may be taken. This drag arrives in that gap.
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
    // 40 units down would normally swap (0, 1) with (1, 1), but that cell's piece is still on its
    // way back.
    b.swap.onTouch(neighbour, at(TouchPhase::Moved, 68, 40));
    EXPECT_FALSE(b.swapping);
    b.swap.onTouch(neighbour, at(TouchPhase::Ended, 68, 40));
    // Half a second lets the swing end. After that no piece may be out of its cell or held,
    // including the neighbour whose drag was refused.
    t.frames(30);
    for (const CardPtr& piece : {moved, partner, neighbour}) {
        EXPECT_TRUE(piece->restsInCell()) << textOf(b);
        EXPECT_FALSE(piece->hold) << textOf(b);
    }
    EXPECT_FALSE(b.locked);
}

// Runs twice with the same refused swap, interrupted once by a tap elsewhere and once by a new
// hint. Neither may stop the swing back halfway.
TEST(Holds, TouchesAndHintsDuringTheSwingBackOfARefusedSwapLeaveItToEnd) {
    for (const bool hint : {false, true}) {
        TestBoard t(grid);
        Board& b = *t.board;
        const CardPtr moved = t.at(1, 1), partner = t.at(1, 2), other = t.at(3, 3);
        // Making the two swapped pieces the hinted ones means that putting hints away or drawing
        // them again acts on the very cards that are still moving.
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

// The swing back may come to rest a frame before its tween ends; a piece taken for a new swap in that frame
// cuts the swing short, and its partner must not be left held.
TEST(Holds, APieceTakenAsItsSwingBackComesToRestLeavesNothingHeld) {
    // The touch has to land on the first frame in which the piece rests, so the loops below step
    // one frame at a time. A fixed wait could miss that moment.
    TestBoard t(grid);
    Board& b = *t.board;
    const CardPtr moved = t.at(1, 1), partner = t.at(1, 2), other = t.at(2, 1);
    b.swap.onTouch(moved, at(TouchPhase::Began, 68, 68));
    b.swap.onTouch(moved, at(TouchPhase::Moved, 108, 68));
    b.swap.onTouch(moved, at(TouchPhase::Ended, 108, 68));
    while (b.swapping) t.frames(1);
    while (!moved->restsInCell()) t.frames(1);
    // Down into a piece that makes no match either.
    b.swap.onTouch(moved, at(TouchPhase::Began, 68, 68));
    // This swap puts o under the b row and matches nothing either: row 1 becomes r b b w and row 2
    // g o o w, with two alike at most. The piece therefore swings back a second time.
    b.swap.onTouch(moved, at(TouchPhase::Moved, 68, 108));
    b.swap.onTouch(moved, at(TouchPhase::Ended, 68, 108));
    t.frames(60);
    // partner took part in the first swap only, so it is the one that a swing cut short could
    // leave held.
    for (const CardPtr& piece : {moved, partner, other}) {
        EXPECT_TRUE(piece->restsInCell()) << textOf(b);
        EXPECT_FALSE(piece->hold) << textOf(b);
    }
    EXPECT_FALSE(b.swapping);
    EXPECT_FALSE(b.locked);
}
