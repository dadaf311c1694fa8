// The catalogue as the levels document of the level server: one element per numbered level, named
// "level" and the number, holding the level's values joined by commas.
#pragma once

#include <string>

#include "game/levels/Levels.h"

namespace levelstool {

// Map levels in order, then the key levels; members without a number are left out.
std::string levelsDocument(const levels::Levels& catalogue);

}  // namespace levelstool
