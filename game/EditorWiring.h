// Joins the level editor to the application: its factory, and the upload of the levels, which outlives
// every editor scene.
#pragma once

#include "game/core/GameContext.h"

namespace game {

void addEditorFactory(core::Factories& factories);

}  // namespace game
