// Plays a started board the way a player could, with every choice taken from fuzzer bytes: moves of the
// board's own search, drags from any cell in any direction (on gaps, off the edge, swaps that undo), and
// both boosters on any cell. After every action the board must come to rest and be whole.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include "Broken.h"
#include "game/board/Board.h"

namespace fuzz {

class BoardPlay {
public:
    // Frames a move may take before it counts as never settling: minutes of play at 60 frames a second.
    static constexpr int mostFramesPerMove = 20000;

    BoardPlay(board::Board& board, FuzzedDataProvider& choices) : b(board), choices_(choices) {}

    // Lets the start resolve, then plays up to `moves` actions while the level runs and bytes are left.
    void play(int moves);

private:
    void settle();
    void checkWhole() const;
    void act();
    void searchedMove();
    void drag(int row, int column, int direction);
    void destroyBooster(int row, int column);
    void swapBooster(int row, int column, bool right);

    board::Board& b;
    FuzzedDataProvider& choices_;
};

}  // namespace fuzz
