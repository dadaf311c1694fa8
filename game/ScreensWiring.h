// Puts the screens into the application's factories: the top bar, the start and end screens, the shop and
// the splash screen, with what they ask of the application.
#pragma once

#include "game/core/GameContext.h"

namespace game {

void addScreens(core::Factories& factories);

}  // namespace game
