// A rectangle of a texture source: one picture of an atlas, a whole picture file, or a part of either.
// A cheap value; an empty texture (no source) draws nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/TextureSource.h"
#include "engine/display/Geometry.h"

namespace engine {

class Texture {
public:
    Texture() = default;
    // `region` in texture pixels of the source.
    Texture(std::shared_ptr<TextureSource> source, Rect region);
    // A picture baked at another resolution than its source's: `scale` texture pixels per logical pixel.
    Texture(std::shared_ptr<TextureSource> source, Rect region, float scale);
    // The whole source.
    explicit Texture(std::shared_ptr<TextureSource> source);
    // A texture made in memory from straight-alpha RGBA rows (kept for a lost context).
    static Texture fromPixels(int width, int height, Pixels rgba, float scale = 1);
    static Texture fromPixels(int width, int height, const std::vector<uint8_t>& rgba, float scale = 1);
    // One opaque white pixel, for quads.
    static const Texture& white();

    explicit operator bool() const { return source_ != nullptr; }
    const std::shared_ptr<TextureSource>& source() const { return source_; }
    // Logical size (texture pixels / scale).
    float width() const;
    float height() const;
    float scale() const { return scale_ > 0 ? scale_ : source_ ? source_->scale() : 1; }
    // Texture pixels within the source.
    const Rect& region() const { return region_; }
    // The region in the source's 0..1 coordinates.
    Rect uv() const;
    // The part `logical` of this texture (in its logical coordinates).
    Texture sub(Rect logical) const;

    friend bool operator==(const Texture& a, const Texture& b) {
        return a.source_ == b.source_ && a.region_.x == b.region_.x && a.region_.y == b.region_.y &&
               a.region_.width == b.region_.width && a.region_.height == b.region_.height && a.scale() == b.scale();
    }

private:
    std::shared_ptr<TextureSource> source_;
    Rect region_;
    float scale_ = 0;  // 0: the source's
};

}  // namespace engine
