// Plays random legal moves and boosters on random levels and checks the board after every move.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace bench {

struct SoakReport {
    long moves = 0, levels = 0, frames = 0;
    long longestMoveFrames = 0;
    long replayed = 0;  // plays replayed from their codes and compared
    int faults = 0;
};

// Plays `moves` moves from `seed`; every broken rule is told to `fault` with the level and the move. With
// `replays`, every play that only the moves steered is replayed from its seed and codes and compared.
SoakReport soak(uint32_t seed, long moves, const std::function<void(const std::string&)>& fault, bool replays = true);

}  // namespace bench
