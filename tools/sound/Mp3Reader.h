// MP3 decoding that honours the coder's delay and padding, as the game's player must: for checking what we ship.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/sound/Signal.h"

namespace sound {

Signal decodeMp3(const std::vector<uint8_t>& bytes);

}  // namespace sound
