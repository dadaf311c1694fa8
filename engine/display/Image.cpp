/*
 * Draws a texture over the quad's rectangle, with corner coordinates kept relative to the texture
 * and converted only when painting.
 */
#include "engine/display/Image.h"

#include "engine/render/Painter.h"

namespace engine {

namespace {
constexpr std::array<Point, 4> fullCorners{Point{0, 0}, {1, 0}, {0, 1}, {1, 1}};
}

// The base is built before texture_, so the size is read before the argument is moved from.
Image::Image(Texture texture)
    : Quad(texture.width(), texture.height()), texture_(std::move(texture)), uv_(fullCorners) {}

void Image::setTexture(Texture texture) {
    if (texture == texture_) return;
    texture_ = std::move(texture);
    changed();
}

void Image::readjustSize() {
    setSize(texture_.width(), texture_.height());
}

void Image::setTexCoords(int corner, float u, float v) {
    // The mask keeps the index within the four corners: 5 wraps to 1.
    auto& p = uv_[corner & 3];
    if (p.x == u && p.y == v) return;
    p = {u, v};
    changed();
}

void Image::paint(Painter& painter) const {
    if (!texture_) return;
    Rect r = texture_.uv();
    std::array<Point, 4> uv;
    // Maps 0..1 into the texture's own uv rectangle: with r.x 0.5 and r.width 0.25, a corner at 1
    // lands on 0.75.
    for (int i = 0; i < 4; ++i) uv[i] = {r.x + uv_[i].x * r.width, r.y + uv_[i].y * r.height};
    painter.quad(texture_, {Point{0, 0}, {w_, 0}, {0, h_}, {w_, h_}}, uv, colors_, painter.alpha());
}

}  // namespace engine
