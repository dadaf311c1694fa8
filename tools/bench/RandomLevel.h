// Random valid levels that mix every board feature, for the soak test and the benchmark.
#pragma once

#include <cstdint>

#include "game/levels/LevelArray.h"

namespace bench {

// A level of 4 to 9 columns and rows with gaps, packs, iron, fish, blowfish, slots and specials, sauce,
// a conveyer loop with a portal on it, a falling portal pair, time bombs, plus marks, cages and a spawn rule.
levels::LevelArray randomLevel(uint32_t seed);

}  // namespace bench
