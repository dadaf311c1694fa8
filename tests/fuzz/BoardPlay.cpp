/*
 * Plays a board from fuzz input: each move is picked by values drawn from choices_, sent through
 * the board's swap handling, then followed by frames until the board rests. play() drives the
 * loop, checking the whole grid before each act, so act() and its helpers start from a settled
 * board. The steps on offer are booster taps, booster swaps, drags and moves the search found.
 */
#include "BoardPlay.h"

#include "game/board/CardType.h"
#include "game/board/CardUtil.h"

namespace fuzz {

using namespace board;

namespace {

// Column step, then row step, indexed by direction: 0 right, 1 down, 2 left, 3 up.
constexpr int steps[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
constexpr double frame = 1.0 / 60;
constexpr int dragParts = 4;

}  // namespace

void BoardPlay::settle() {
    // Waiting for exit or for the continue offer also ends the loop, since play() has to answer
    // those itself.
    for (int frames = 0; !b.awaitsMove() && !b.waitExit && !b.waitChance; ++frames) {
        if (frames >= mostFramesPerMove) broken("a move never came to rest");
        b.frame(frame);
    }
}

void BoardPlay::checkWhole() const {
    for (int r = 0; r < b.level.height; ++r)
        for (int c = 0; c < b.level.width; ++c) {
            const CardPtr& card = b.items.at(r, c);
            // Tested first, because the checks below dereference the card.
            if (!card) broken("a cell without a piece");
            if (card->tx != c || card->ty != r) broken("a piece that thinks it is in another cell");
            if (card->type < 0) broken("a destroyed piece left on the board");
        }
    if (b.n.fishN < 0 || b.n.blowFishN < 0 || b.n.cageN < 0 || b.n.sousN < 0) broken("a counter below zero");
}

void BoardPlay::play(int moves) {
    settle();
    for (int done = 0; done < moves && choices_.remaining_bytes() > 0; ++done) {
        if (b.waitExit) return;
        if (b.waitChance) {  // the continue offer taken: five more moves
            b.level.movesCounter += 5;
            b.waitChance = false;
            b.touchable = true;
            if (!CardUtil::cardCheckMoves(b.items, b.level.width, b.level.height)) b.shuffle.autoShuffle(false);
        }
        checkWhole();
        act();
        settle();
    }
}

void BoardPlay::act() {
    const int row = choices_.ConsumeIntegralInRange(0, b.level.height - 1);
    const int column = choices_.ConsumeIntegralInRange(0, b.level.width - 1);
    // The range includes both ends, so 4 to 7 make half the values a searched move.
    switch (choices_.ConsumeIntegralInRange(0, 7)) {
        case 0: destroyBooster(row, column); break;
        case 1: swapBooster(row, column, choices_.ConsumeBool()); break;
        case 2:
        case 3: drag(row, column, choices_.ConsumeIntegralInRange(0, 3)); break;
        default: searchedMove(); break;
    }
}

void BoardPlay::searchedMove() {
    const auto moves = CardUtil::cardSearchMoves(b.items, b.level.width, b.level.height);
    // Without this return, size() - 1 would wrap round for an empty list.
    if (moves.empty()) return;
    const MoveVector& m = moves[choices_.ConsumeIntegralInRange<size_t>(0, moves.size() - 1)];
    // The direction is what exceeds 100, or else the last digit: 102 gives 2 (left), 13 gives 3
    // (up).
    const int direction = m[1] >= 100 ? m[1] - 100 : m[1] % 10;
    const int dx = steps[direction][0], dy = steps[direction][1];
    b.swap.swapItems(b.items.at(m[2], m[3]), b.at(m[2] + dy, m[3] + dx), static_cast<int>(Size) * dx,
                     static_cast<int>(Size) * dy);
}

void BoardPlay::drag(int row, int column, int direction) {
    const CardPtr card = b.items.at(row, column);
    // Copied before the first touch, so the path stays straight even if the card moves during the
    // frames between.
    const double x = card->x, y = card->y;
    b.swap.onTouch(card, Touch{TouchPhase::Began, x, y});
    for (int part = 1; part <= dragParts; ++part) {
        // Position is absolute from the start, while moveX and moveY carry one quarter of Size per
        // part.
        const double along = Size * part / dragParts;
        Touch moved{TouchPhase::Moved, x + steps[direction][0] * along, y + steps[direction][1] * along};
        moved.moveX = steps[direction][0] * Size / dragParts;
        moved.moveY = steps[direction][1] * Size / dragParts;
        b.swap.onTouch(card, moved);
        b.frame(frame);
    }
    b.swap.onTouch(card, Touch{TouchPhase::Ended, x + steps[direction][0] * Size, y + steps[direction][1] * Size});
}

void BoardPlay::destroyBooster(int row, int column) {
    const CardPtr card = b.items.at(row, column);
    b.swap.armBooster(true);
    b.swap.onTouch(card, Touch{TouchPhase::Began, card->x, card->y});
    b.swap.onTouch(card, Touch{TouchPhase::Ended, card->x, card->y});
    // A booster that found no target is put away, as the player does with its button.
    b.flagDestroy = false;
}

void BoardPlay::swapBooster(int row, int column, bool right) {
    const int row2 = row + (right ? 0 : 1), column2 = column + (right ? 1 : 0);
    // Leaves before arming, so a pair reaching over the edge changes nothing.
    if (!b.inside(row2, column2)) return;
    b.swap.armBooster(false);
    if (b.cutters.checkFree(row, column) && b.cutters.checkFree(row2, column2))
        b.swap.swapItems(b.items.at(row, column), b.items.at(row2, column2), right ? 68 : 0, right ? 0 : 68);
    // The swap ends the booster itself; one that never began is put away.
    if (!b.swapping) b.flagSwap = false;
}

}  // namespace fuzz
