// Joins the world map to the application: what a map page asks of the application (MapHost), answered from
// App, and the map's factories.
#pragma once

#include <functional>
#include <string>

#include "game/core/GameContext.h"
#include "game/map/CoinBonus.h"
#include "game/map/MapHost.h"

namespace game {

// Adds the map pages and the daily prize button to `factories`.
void addMapFactories(core::Factories& factories);

// The map's prize popups, which the online services open: the daily prize and the coin awards. `closed` runs once
// when the popup has gone; a second popup of a kind that is open is not made.
void openMapDailyPrize(const std::string& id, const std::string& name, std::function<void()> closed);
void openMapCoinAward(map::CoinBonus::Kind kind, int coins, std::function<void()> closed);
// Fits the open prize popups to the stage after a resize.
void relayoutMapPopups();

// The map's state that outlives a page (the walk after a win), of the map made last; null before.
map::MapState* appMapState();

}  // namespace game
