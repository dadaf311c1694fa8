// Pictures as any host might send them. The bytes are checked as the game checks a profile picture, and what
// passes is decoded; a decoded picture has the size its header claimed and all of its pixels. The decoder
// itself, under the limits of downloads and of roomier ones, never decodes more than they allow.
#include <cstdint>
#include <vector>

#include "Broken.h"
#include "engine/assets/PictureDecoder.h"
#include "game/screens/PictureLimits.h"

namespace {

// Limits as the game's own pictures have them, but with room for fewer pixels, which keeps each run quick.
constexpr engine::PictureLimits roomy{engine::bakedPictureLimits.maxBytes, engine::bakedPictureLimits.maxSide,
                                      int64_t{512} * 512};

engine::DecodedPicture decodeWithin(const std::vector<uint8_t>& bytes, const engine::PictureLimits& limits) {
    engine::DecodedPicture picture = engine::decodePicture(bytes, limits);
    if (!picture.error.empty()) return picture;
    if (picture.width > limits.maxSide || picture.height > limits.maxSide ||
        int64_t{picture.width} * picture.height > limits.maxPixels)
        fuzz::broken("a picture larger than its limit was decoded");
    if (picture.rgba.size() != static_cast<size_t>(picture.width) * picture.height * 4)
        fuzz::broken("a decoded picture without all of its pixels");
    return picture;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    decodeWithin(bytes, roomy);
    if (!screens::checkPictureBytes(bytes).empty()) return 0;
    const auto claimed = screens::claimedPictureSize(bytes);
    if (!claimed) fuzz::broken("a picture passed without a size in its header");
    if (claimed->width > screens::PictureLimits::maxSide || claimed->height > screens::PictureLimits::maxSide)
        fuzz::broken("a picture larger than the limit passed");
    const engine::DecodedPicture picture = decodeWithin(bytes, engine::downloadedPictureLimits);
    if (picture.error.empty() && (picture.width != claimed->width || picture.height != claimed->height))
        fuzz::broken("a picture decoded to another size than its header claims");
    return 0;
}
