// Joins the world map to the application: what a map page asks of the application (MapHost), answered from
// App, and the map's factories.
#pragma once

#include "game/core/GameContext.h"
#include "game/map/MapHost.h"

namespace game {

// Adds the map pages and the daily prize button to `factories`.
void addMapFactories(core::Factories& factories);

// The map's state that outlives a page (the walk after a win), of the map made last; null before.
map::MapState* appMapState();

}  // namespace game
