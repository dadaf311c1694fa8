// The bounds of a picture downloaded from outside (profile pictures): its size in bytes and in pixels, and
// the size a PNG or JPEG file claims in its header, read before anything is decoded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/PictureDecoder.h"

namespace screens {

// The one limit of downloaded pictures, which the decoder applies too.
struct PictureLimits {
    static constexpr size_t maxBytes = engine::downloadedPictureLimits.maxBytes;
    static constexpr int maxSide = engine::downloadedPictureLimits.maxSide;
};

struct PixelSize {
    int width = 0, height = 0;
};

// The pixel size in a PNG's or a baseline or progressive JPEG's header; none for anything else.
std::optional<PixelSize> claimedPictureSize(const std::vector<uint8_t>& bytes);

// Why the bytes may not be decoded as a profile picture ("" when they may).
std::string checkPictureBytes(const std::vector<uint8_t>& bytes);

}  // namespace screens
