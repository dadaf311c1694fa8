// How a level ended: the win test and the stars, from the board's state at the end.
#pragma once

#include "game/board/Board.h"
#include "game/core/LevelResult.h"

namespace play {

// Won: the tutorial type with its moves played; an orders level with every goal met; a sauce level without sauce; a
// score level with its score; a timed level in its tea phase. A shuffle that gave up loses whatever the rest says.
bool levelWon(const board::Board& board);
// 0 below star 1, up to 3 from star 3 on; from the score alone, a loss too.
int starsOf(int score, const std::array<int, 3>& stars);

// The result of the level as it stands, with the move history unpacked.
core::LevelResult resultOf(const board::Board& board, bool replayOrPosition);

}  // namespace play
