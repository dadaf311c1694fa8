// The edited levels as text: one level as a line of the built-in catalogue's source (for the clipboard),
// and every level as the level server's document (for the upload).
#pragma once

#include <string>

#include "game/levels/Levels.h"

namespace editor {

// "public static var level12:Array = [...];" with the header's values spaced as the catalogue's lines are.
std::string sourceLine(int level, const levels::LevelArray& array);

// "<levels><level1>...</level1>\n...</levels>": the map levels from 1 while the catalogue has them (below
// 1000), then the key levels from 1001 likewise (below 2000), each the edited copy when there is one.
std::string levelsDocument(const levels::Levels& catalogue, const levels::EditedLevels& edited);

}  // namespace editor
