// From a source file to a checked MP3: a .score becomes a seamless loop, a .recipe an effect, both levelled.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/sound/Level.h"
#include "tools/sound/Signal.h"

namespace sound {

struct Rendered {
    Signal signal;  // as coded
    bool loop = false;
    Levelled levelled;
    std::vector<uint8_t> mp3;
};

Rendered renderSource(const std::string& path, const std::string& fontPath);

// What a decoder gives back must match what was coded: the same length for a loop, no clipping, no delay before
// the sound. Throws with the fault.
void checkMp3(const Rendered& rendered);

}  // namespace sound
