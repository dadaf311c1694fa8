// The scenes and overlays that this build has, for the application to make. A part of the game that is
// not in the build leaves its factory empty.
#pragma once

#include "game/core/GameContext.h"

namespace game {

core::Factories gameFactories();

}  // namespace game
