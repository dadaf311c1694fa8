// Reads the board and changes nothing: the possible moves, whether a board may stand after a shuffle,
// the match group through a piece, and which fish eats next.
#pragma once

#include <vector>

#include "game/board/Card.h"
#include "game/board/Features.h"

namespace board {

// One possible move: 0, the move code, then (row, column) pairs: the mover, the two pieces it lines up
// with, then the further pieces it would take in. A special pair ends with (0, -1).
using MoveVector = std::vector<int>;

class CardUtil {
public:
    // A card this far above its resting place or more is still falling and matches nothing.
    static constexpr double Gap = 55;

    static std::vector<MoveVector> cardSearchMoves(const Grid<CardPtr>& items, int lw, int lh);
    static bool cardCheckMoves(const Grid<CardPtr>& items, int lw, int lh);
    static std::vector<CardPtr> cardSearchRoundSame(const CardPtr& target, const Grid<CardPtr>& items, int lw, int lh);
    static std::vector<CardPtr> cardSearchRoundAll(const CardPtr& target, const Grid<CardPtr>& items, int lw, int lh);
    static CardPtr searchFish(const Grid<CardPtr>& items, int lw, int lh, double random);
    // A line of three of one colour standing anywhere (what a shuffle must not leave).
    static bool lineStanding(const Grid<CardPtr>& items, int lw, int lh);
};

}  // namespace board
