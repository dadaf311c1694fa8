// Builds the board of a level from its cells and blocks: pieces, sauce, belts, portals, time bombs,
// plus marks, cages, spawn rules, counters and bounds; then puts it on display.
#pragma once

#include <vector>

#include "game/board/Card.h"

namespace board {

class Board;

class Builder {
public:
    explicit Builder(Board& board) : b(board) {}

    // `values` from `start` on: the cells of the level's size, then its blocks. The level's header
    // fields must be set on the board first.
    void initCards(const std::vector<int>& values, size_t start);
    void initShowCards();
    // A piece of random colour other than t1 and t2 (0 excludes nothing), or a dropped-in fish.
    CardPtr createRandomCard(int t1 = 0, int t2 = 0);

private:
    void clear();
    void readBlocks(const std::vector<int>& values, size_t start);
    Board& b;
};

}  // namespace board
