// Board positions as lists of integers (a 21-value header and the board as a level body), and the spawn
// rules that choose the pieces entering at the top.
#pragma once

#include <vector>

#include "game/board/Card.h"

namespace board {

class Board;

class Snapshots {
public:
    static constexpr int HeaderLength = 21;
    explicit Snapshots(Board& board) : b(board) {}

    std::vector<int> getPosition(bool forEdit = false);
    // Rebuilds the board from entry n of the history of positions and drops the later entries.
    void restorePosition(size_t n);
    // The piece for an entry cell: its own rule, else the global one, else a random piece.
    CardPtr createRandomCard2(int column = -1, int row = -1);

private:
    Board& b;
};

}  // namespace board
