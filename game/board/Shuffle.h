// Hints for a stuck player and the shuffle of a board that has no move left.
#pragma once

#include "game/board/Card.h"

namespace board {

class Board;

class Shuffle {
public:
    explicit Shuffle(Board& board) : b(board) {}

    void showHint(bool recalc = false, int n = -1);
    // Rearranges the movable pieces until a move exists, at most 500 tries; false when it gave up.
    bool autoShuffle(bool animation = true, int tries = 500);
    // The idle counter of a frame on a still board.
    void countIdle();

private:
    void pulseHints();
    Board& b;
};

}  // namespace board
