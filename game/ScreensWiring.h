// Puts the screens into the application's factories: the top bar, the start and end screens, the shop and
// the splash screen, with what they ask of the application.
#pragma once

#include "game/core/GameContext.h"
#include "game/screens/ScreenKit.h"

namespace game {

void addScreens(core::Factories& factories);

// What the screens are made with in the application running now (also for the map's pictures); null
// before there is an application.
screens::ScreenKit* screenKit();

}  // namespace game
