// The bot's choice of a move: it weighs each possible swap by what a player sees on the board (the goals
// still open, sauce, obstacles, specials) and never by the random table behind the next pieces.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "game/board/CardUtil.h"

namespace board {
class Board;
}

namespace levelstool {

struct BotMove {
    int row = 0, column = 0;  // the piece that moves
    int direction = 0;        // 0 right, 1 down, 2 left, 3 up
};

class Bot {
public:
    // `seed` only breaks ties between moves of equal worth, so plays on different seeds differ a little.
    explicit Bot(uint32_t seed) : rng_(seed) {}

    // The best move on a board at rest, or none when the board has no move.
    std::optional<BotMove> choose(const board::Board& board);

    // The worth of one move of the search on this board (higher is better).
    static double worth(const board::Board& board, const board::MoveVector& move);

private:
    std::mt19937 rng_;
};

}  // namespace levelstool
