// Joins the level scene to the application: what a level asks of the online services and the overlays,
// answered from App, and the level's factory.
#pragma once

#include "game/core/GameContext.h"
#include "game/play/Services.h"

namespace game {

// What the level asks of the application, answered from the one App.
play::Services levelServices(const core::GameContext& context);

// Adds the level scene to `factories`.
void addPlayFactories(core::Factories& factories);

}  // namespace game
