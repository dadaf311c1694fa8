/*
 * Maps between a texture's logical size, its pixel region and the 0..1 coordinates of its source.
 * Copies and parts share the source through a shared_ptr and differ only in region and scale. A
 * scale of 0 defers to the source's.
 */
#include "engine/assets/Texture.h"

#include <algorithm>

namespace engine {

Texture::Texture(std::shared_ptr<TextureSource> source, Rect region) : source_(std::move(source)), region_(region) {}

Texture::Texture(std::shared_ptr<TextureSource> source, Rect region, float scale)
    : source_(std::move(source)), region_(region), scale_(scale) {}

Texture::Texture(std::shared_ptr<TextureSource> source) : source_(std::move(source)) {
    if (source_) region_ = {0, 0, float(source_->pixelWidth()), float(source_->pixelHeight())};
}

Texture Texture::fromPixels(int width, int height, Pixels rgba, float scale) {
    auto source = std::make_shared<TextureSource>(width, height, scale);
    source->setStraightPixels(width, height, std::move(rgba));
    // Must be set before an upload, which otherwise lets the pixels go; with no path there is no
    // file to read them from again.
    source->setKeepPixels(true);
    return Texture(source);
}

Texture Texture::fromPixels(int width, int height, const std::vector<uint8_t>& rgba, float scale) {
    return fromPixels(width, height, Pixels(rgba), scale);
}

const Texture& Texture::white() {
    static const Texture texture = fromPixels(1, 1, {255, 255, 255, 255});
    return texture;
}

float Texture::width() const {
    return region_.width / scale();
}
float Texture::height() const {
    return region_.height / scale();
}

Rect Texture::uv() const {
    // Avoids dividing by zero when there is no source or it has no size.
    if (!source_ || source_->pixelWidth() == 0 || source_->pixelHeight() == 0) return {0, 0, 1, 1};
    float w = float(source_->pixelWidth()), h = float(source_->pixelHeight());
    return {region_.x / w, region_.y / h, region_.width / w, region_.height / h};
}

Texture Texture::sub(Rect logical) const {
    float s = scale();
    // At scale 2 in a region starting at x = 100, a logical x of 10 and width of 20 give x = 120
    // and width 40.
    Rect r{region_.x + logical.x * s, region_.y + logical.y * s, logical.width * s, logical.height * s};
    // Never beyond this texture's own region.
    r = r.intersected(region_);
    // A part inherits an explicit scale; otherwise it goes on following the source's.
    return scale_ > 0 ? Texture(source_, r, scale_) : Texture(source_, r);
}

}  // namespace engine
