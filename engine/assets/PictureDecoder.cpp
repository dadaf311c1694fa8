#include "engine/assets/PictureDecoder.h"

#include <climits>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb_image.h>

namespace engine {

namespace {
// Larger than any texture a GPU of ours takes; a file that claims more is broken or hostile.
constexpr int maxSide = 8192;
}  // namespace

DecodedPicture decodePicture(const std::vector<uint8_t>& bytes) {
    DecodedPicture out;
    if (bytes.empty() || bytes.size() > size_t(INT_MAX)) {
        out.error = "no picture data";
        return out;
    }
    int w = 0, h = 0, channels = 0;
    auto* data = bytes.data();
    int size = int(bytes.size());
    if (!stbi_info_from_memory(data, size, &w, &h, &channels)) {
        out.error = std::string("not a PNG or JPEG picture: ") + stbi_failure_reason();
        return out;
    }
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
        out.error = "picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels is too large";
        return out;
    }
    unsigned char* pixels = stbi_load_from_memory(data, size, &w, &h, &channels, 4);
    if (!pixels) {
        out.error = std::string("picture cannot be decoded: ") + stbi_failure_reason();
        return out;
    }
    out.width = w;
    out.height = h;
    out.rgba.assign(pixels, pixels + size_t(w) * size_t(h) * 4);
    stbi_image_free(pixels);
    return out;
}

}  // namespace engine
