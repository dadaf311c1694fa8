// The measured play in the level scene of the whole game: the game runs on the headless platform over the baked
// assets, as a player's would but without a window, and the bench level is played in its own level scene.
#pragma once

#include "tools/bench/FrameCost.h"

namespace bench {

FrameCostReport measureLevelFrame();

}  // namespace bench
