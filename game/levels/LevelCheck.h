// Checks a level that came from outside (a download, an editor, a code) before anything plays it.
#pragma once

#include <string>

#include "game/levels/LevelArray.h"

namespace levels {

// Empty when the level can be played; otherwise what is wrong, in a few words. Checks the board size
// (1 to 9 each way), the colours (3 to 6), the cell codes, that every block entry names a real cell
// and is whole, that sauce is given once per cell, and that the array has room for what it says.
std::string checkLevel(const LevelArray& level);

}  // namespace levels
