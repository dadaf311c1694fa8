// Sixteen-bit WAV files, to hand a rendered or decoded sound to the measuring and drawing tools.
#pragma once

#include <string>

#include "tools/sound/Signal.h"

namespace sound {

void writeWav(const std::string& path, const Signal& signal);

}  // namespace sound
