// MP3 coding with the coder's own header, whose delay and padding let a gapless decoder give back the exact frames.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/sound/Signal.h"

namespace sound {

// A loop is coded with its own end before it and its own start after it, so that the coder's overlapping windows
// see the music go on round the seam; the header's delay and padding grow to cover both, and a decoder that honours
// them returns the loop frame for frame.
std::vector<uint8_t> encodeMp3(const Signal& signal, bool loop);

// The delay and padding (in frames) that the header holds; nothing when there is no such header.
struct Mp3Trim {
    int delay = 0, padding = 0;
};
bool readMp3Trim(const std::vector<uint8_t>& bytes, Mp3Trim& trim);

}  // namespace sound
