// The three ways a level's board starts: from the level array with a seed of its own (normal), with the seed
// and move codes of a recorded play (replay), or from a board position (position).
#pragma once

#include "game/board/Board.h"
#include "game/core/LevelHandOver.h"
#include "game/levels/LevelArray.h"

namespace play {

enum class StartMode { Normal, Replay, Position, Refused };

StartMode startModeOf(const core::LevelHandOver& handOver);

// Builds the board of `handOver.level` from `array` in the mode the hand-over asks for, and takes what the
// start uses up out of the hand-over (the replay's codes, the position). The board is then displayed.
// Refused when the position does not fit the board it names: nothing is built then.
StartMode startBoard(board::Board& board, core::LevelHandOver& handOver, const levels::LevelArray& array);

}  // namespace play
