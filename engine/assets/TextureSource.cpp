/*
 * Moves a picture between its states: pixels in memory, parked as encoded file bytes, and uploaded
 * under a GPU name. Every setter ends in the premultiplied one that takes Pixels, which replaces
 * the pixels and retires the old GPU name. Names are not deleted here but gathered in one shared
 * list, with their context generation, until takeDead hands them over.
 */
#include "engine/assets/TextureSource.h"

#include <utility>

#include "engine/assets/PictureDecoder.h"
#include "platform/Log.h"

namespace engine {

namespace {
// Built before any source, so that it outlives every source made at static time (the white pixel).
std::vector<TextureSource::Dead>& deadList() {
    static std::vector<TextureSource::Dead> dead;
    return dead;
}
}  // namespace

TextureSource::TextureSource(int pixelWidth, int pixelHeight, float scale)
    : w_(pixelWidth), h_(pixelHeight), scale_(scale > 0 ? scale : 1) {
    // Called only to construct the list: statics are destroyed in reverse order, and the
    // destructor still pushes to it.
    deadList();
}

TextureSource::~TextureSource() {
    if (gl_ != 0) deadList().push_back({gl_, generation_});
}

std::vector<TextureSource::Dead> TextureSource::takeDead() {
    // Leaves the list empty, so each entry is handed out once.
    return std::exchange(deadList(), {});
}

void TextureSource::premultiply(Pixels& rgba) {
    uint8_t* p = rgba.data();
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        unsigned a = p[i + 3];
        // Opaque pixels stay as they are. At alpha 128, a colour of 200 becomes (25600 + 127) /
        // 255 = 100.
        if (a == 255) continue;
        // Rounded, so that a half-transparent white stays as bright as the artist drew it.
        for (int c = 0; c < 3; ++c) p[i + c] = uint8_t((p[i + c] * a + 127) / 255);
    }
}

void TextureSource::setStraightPixels(int width, int height, Pixels rgba) {
    premultiply(rgba);
    setPremultipliedPixels(width, height, std::move(rgba));
}

void TextureSource::setStraightPixels(int width, int height, const std::vector<uint8_t>& rgba) {
    setStraightPixels(width, height, Pixels(rgba));
}

void TextureSource::setPremultipliedPixels(int width, int height, const std::vector<uint8_t>& rgba) {
    setPremultipliedPixels(width, height, Pixels(rgba));
}

void TextureSource::setPremultipliedPixels(int width, int height, Pixels rgba) {
    // Checked before anything changes, so a mismatch leaves the size, pixels and GPU name as they
    // were.
    if (rgba.size() != size_t(width) * size_t(height) * 4) {
        platform::logError("texture pixels of the wrong size: {} bytes for {} x {}", rgba.size(), width, height);
        return;
    }
    w_ = width;
    h_ = height;
    pixels_ = std::move(rgba);
    encoded_.reset();
    // New pixels replace what the GPU had: upload again.
    if (gl_ != 0) deadList().push_back({gl_, generation_});
    gl_ = 0;
    generation_ = -1;
}

void TextureSource::park(Bytes encoded) {
    if (!encoded) encoded = file_;
    // Pixels are dropped only when there are bytes to decode them from again, and never when they
    // are to be kept.
    if (!encoded || encoded->empty() || keep_) return;
    encoded_ = std::move(encoded);
    file_.reset();
    pixels_ = Pixels();
}

bool TextureSource::unpark() {
    if (!encoded_) return false;
    DecodedPicture picture = decodePicture(*encoded_);
    // Let go whether or not decoding worked, so a damaged file is not tried again.
    encoded_.reset();
    if (!picture.error.empty()) {
        platform::logError("texture {}: {}", path_, picture.error);
        return false;
    }
    premultiply(picture.rgba);
    setPremultipliedPixels(picture.width, picture.height, std::move(picture.rgba));
    // The setter returns nothing, so the pixels themselves show whether it took them.
    return hasPixels();
}

void TextureSource::uploaded(unsigned glName, int contextGeneration) {
    gl_ = glName;
    generation_ = contextGeneration;
    file_.reset();
    // From here the GPU's copy may be the only one, unless keep_ is set.
    if (!keep_) pixels_ = Pixels();
}

}  // namespace engine
