// Joins the world map to the application: what a map page asks of the application (MapHost), answered from
// App, and the map's factories.
#pragma once

#include "game/core/GameContext.h"

namespace game {

// Adds the map pages and the daily prize button to `factories`.
void addMapFactories(core::Factories& factories);

}  // namespace game
