// Checks a level that came from outside (a download, an editor, a code) before anything plays it.
#pragma once

#include <string>
#include <vector>

#include "game/levels/LevelArray.h"

namespace levels {

// Empty when the level can be played; otherwise what is wrong, in a few words. Checks that the counters
// (version, moves, goals, star scores) lie well inside their range, the board size (1 to 9 each way), the
// colours (3 to 6), the cell codes, that every block entry names a real cell and is whole, that sauce is
// given once per cell, and that the array has room for what it says.
std::string checkLevel(const LevelArray& level);

// A board position (21 header values, then a level body) as the level array it describes: its header
// fields in level order, then the body. Empty when it is too short for its header.
LevelArray positionLevel(const std::vector<int>& position);
// Empty when the position can be played: a header whose counters lie well inside their range, and a body
// that passes checkLevel.
std::string checkPosition(const std::vector<int>& position);

}  // namespace levels
