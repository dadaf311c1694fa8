// Joins the level scene to the application: what a level asks of the online services and the overlays,
// answered from App, and the level's factory.
#pragma once

#include "game/core/GameContext.h"

namespace game {

// Adds the level scene to `factories`.
void addPlayFactories(core::Factories& factories);

}  // namespace game
