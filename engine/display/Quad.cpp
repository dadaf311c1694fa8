/*
 * Keeps a rectangle's size and corner colours, reporting a change only when a value really
 * differs, and paints it through the same textured call that images use.
 */
#include "engine/display/Quad.h"

#include "engine/assets/Texture.h"
#include "engine/render/Painter.h"

namespace engine {

Quad::Quad(float width, float height, uint32_t rgb) : w_(width), h_(height) {
    colors_.fill(rgb & 0xffffff);
}

void Quad::setColor(uint32_t rgb) {
    rgb &= 0xffffff;
    // All four corners are compared, because color() reports only the first and the others may
    // differ.
    if (colors_ == std::array<uint32_t, 4>{rgb, rgb, rgb, rgb}) return;
    colors_.fill(rgb);
    changed();
}

void Quad::setSize(float width, float height) {
    if (w_ == width && h_ == height) return;
    w_ = width;
    h_ = height;
    changed();
}

// The size is the quad's own; a scale already on it still applies.
void Quad::setWidth(float w) {
    // Divides the scale out so that the scaled width comes to w: 100 at scale -2 stores 50. At
    // scale 0 no size could do that, so w is stored as given.
    setSize(scaleX() != 0 ? w / std::abs(scaleX()) : w, h_);
}
void Quad::setHeight(float h) {
    setSize(w_, scaleY() != 0 ? h / std::abs(scaleY()) : h);
}

DisplayPtr Quad::hitTest(Point local) {
    return DisplayObject::hitTest(local);
}

void Quad::paint(Painter& painter) const {
    painter.quad(Texture::white(), {Point{0, 0}, {w_, 0}, {0, h_}, {w_, h_}}, {Point{0, 0}, {1, 0}, {0, 1}, {1, 1}},
                 colors_, painter.alpha());
}

}  // namespace engine
