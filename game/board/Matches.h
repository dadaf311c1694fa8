// Match removal with the specials it makes, one piece destroyed or damaged, sauce hits, and the refill
// of a cell from its fall link.
#pragma once

#include <vector>

#include "game/board/Card.h"

namespace board {

class Board;

class Matches {
public:
    explicit Matches(Board& board) : b(board) {}

    void destroySeveral(const std::vector<CardPtr>& cards, const CardPtr& target);
    // By value: a card passed from its grid cell stays the same card when the cell is refilled.
    int destroyOne(CardPtr card, bool drop = true, int score = 10);
    int checkSous(int tx, int ty);
    void dropIt(CardPtr card, bool destroy = false, int wait = 10);
    // A placeholder for a cell.
    CardPtr placeholder(int column, int row, double y, double vy, double wait);

private:
    int makeSpecial(const CardPtr& card, int kind, double growSeconds);
    Board& b;
};

}  // namespace board
