/*
 * Converts between Image and encoded bytes in memory through stb, without touching the disk. Both
 * encoders collect their output in a string through one callback.
 */
#include "tools/baker/ImageFile.h"

#include <cstring>
#include <vector>

#include <stb_image.h>
#include <stb_image_write.h>

namespace baker {
namespace {

// stb may hand over the output in several pieces, so each is added to the string that `context`
// points to.
void append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

std::string encodePng(const Image& image) {
    std::string out;
    stbi_write_png_to_func(append, &out, image.width(), image.height(), 4, image.bytes().data(), image.width() * 4);
    return out;
}

std::string encodeJpeg(const Image& image, int quality) {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(image.width()) * image.height() * 3);
    const auto& rgba = image.bytes();
    for (std::size_t i = 0, n = rgb.size() / 3; i < n; ++i) {
        // Integer division rounds down: 200 at alpha 128 becomes 100.
        for (int c = 0; c < 3; ++c) rgb[i * 3 + c] = static_cast<std::uint8_t>(rgba[i * 4 + c] * rgba[i * 4 + 3] / 255);
    }
    std::string out;
    stbi_write_jpg_to_func(append, &out, image.width(), image.height(), 3, rgb.data(), quality);
    return out;
}

Image decodePicture(std::string_view bytes) {
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds, so the buffer has the same size as the
    // Image copied into below; `channels` only receives the file's own count.
    auto* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                         &width, &height, &channels, 4);
    if (!pixels) return {};
    Image image(width, height);
    std::memcpy(image.bytes().data(), pixels, image.bytes().size());
    stbi_image_free(pixels);
    return image;
}

}  // namespace baker
