// The gravity scan of one sub-step: empty slots look for pieces, pieces fall, slide diagonally, pass
// portals, land and start cascades.
#pragma once

#include "game/board/Card.h"

namespace board {

class Board;

class Gravity {
public:
    explicit Gravity(Board& board) : b(board) {}

    // False when the board was unlocked during the scan (the frame's work ends).
    bool scan(double dt);

private:
    void visit(int row, int column, double dt);
    CardPtr below(int row, int column, bool* throughPortal) const;
    CardPtr lookForPiece(const CardPtr& slot, int row, int column);
    void fallStep(CardPtr card, double dt);
    bool land(CardPtr& card, CardPtr& bcard, bool* throughPortal);
    Board& b;
    double downSound_ = 0;
};

}  // namespace board
