// Decodes PNG and JPEG bytes into straight-alpha RGBA rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Pixels.h"

namespace engine {

// How large a picture may be before it is decoded: its file, and its pixels as its header claims them. A few
// compressed bytes can claim a picture of gigabytes, so the claim is checked before any room is set aside.
struct PictureLimits {
    size_t maxBytes;
    int maxSide;        // each way
    int64_t maxPixels;  // width x height
};
// The game's own baked pictures: up to the largest texture the baker writes.
constexpr PictureLimits bakedPictureLimits{64 << 20, 8192, int64_t{4096} * 4096};
// A picture from outside (a profile picture, an advert).
constexpr PictureLimits downloadedPictureLimits{1 << 20, 1024, int64_t{1024} * 1024};

struct DecodedPicture {
    int width = 0, height = 0;
    Pixels rgba;
    std::string error;  // empty when decoded
};

DecodedPicture decodePicture(const std::vector<uint8_t>& bytes, const PictureLimits& limits = bakedPictureLimits);
// The size of the picture that decodePicture would give, read from the file's header, or the error it would
// give for a file that is no picture or too large; no pixels.
DecodedPicture pictureSize(const std::vector<uint8_t>& bytes, const PictureLimits& limits = bakedPictureLimits);

}  // namespace engine
