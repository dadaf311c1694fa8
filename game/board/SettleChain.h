// The stages that finish a move on a still board: the tea phase, the fish turn, the time bombs, the
// conveyer step, and the end of the move.
#pragma once

#include "game/board/Card.h"

namespace board {

class Board;

class SettleChain {
public:
    explicit SettleChain(Board& board) : b(board) {}

    // One stage; false when the frame's work ends here.
    bool step();
    void runFish(const CardPtr& fish);
    void runConveyer();
    // The time-out and out-of-moves rules of a still board: the tea phase, the continue offer or the end.
    // True when the end of the level is scheduled.
    bool outOfMovesOrTime();

private:
    bool tea();
    void fishTurn();
    void timebombs();
    void conveyer();
    bool endOfMove();
    void stopConveyer();
    void animateConveyer(double delay);
    void fishBitten(const CardPtr& fish, const CardPtr& meal, const CardPtr& newFish, bool mirrored);
    Board& b;
    double fishSound_ = 0;
};

}  // namespace board
