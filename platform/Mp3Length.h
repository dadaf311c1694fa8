// The playing time of an MP3 file read from its frame headers, for back ends that play nothing but must still answer.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

// Seconds of sound, or nullopt when the bytes do not start (after any ID3 tag) with two chained MP3 frames.
std::optional<double> mp3Seconds(std::span<const uint8_t> bytes);

}  // namespace platform
