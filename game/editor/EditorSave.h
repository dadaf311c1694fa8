// The editor's save: the edited header and the blocks rebuilt from the board, written into the working
// level array behind the cells that painting has already written there.
#pragma once

#include "game/editor/EditorBoard.h"
#include "game/editor/LevelFields.h"
#include "game/levels/LevelArray.h"

namespace editor {

// Writes the header (the version read + 1, seed 0) when a goal is left after normalisation, and the blocks
// in any case, so that no sauce, belt or mark of the level is lost. Belts and portals that stand on a gap
// are left out. Returns whether the header was written.
bool saveMission(LevelFields& fields, EditorBoard& board, levels::LevelArray& array);

}  // namespace editor
