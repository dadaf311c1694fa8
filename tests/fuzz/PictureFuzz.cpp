// Profile pictures as any host might send them: the bytes are checked as the game checks a download, and
// what passes is decoded; a decoded picture has the size its header claimed and all of its pixels.
#include <cstdint>
#include <vector>

#include "Broken.h"
#include "engine/assets/PictureDecoder.h"
#include "game/screens/PictureLimits.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    if (!screens::checkPictureBytes(bytes).empty()) return 0;
    const auto claimed = screens::claimedPictureSize(bytes);
    if (!claimed) fuzz::broken("a picture passed without a size in its header");
    if (claimed->width > screens::PictureLimits::maxSide || claimed->height > screens::PictureLimits::maxSide)
        fuzz::broken("a picture larger than the limit passed");
    const engine::DecodedPicture picture = engine::decodePicture(bytes);
    if (!picture.error.empty()) return 0;
    if (picture.width != claimed->width || picture.height != claimed->height)
        fuzz::broken("a picture decoded to another size than its header claims");
    if (picture.rgba.size() != static_cast<size_t>(picture.width) * picture.height * 4)
        fuzz::broken("a decoded picture without all of its pixels");
    return 0;
}
