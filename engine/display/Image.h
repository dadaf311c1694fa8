// A textured quad. Its size follows the texture unless set; its texture coordinates can be moved per corner
// to show a part of the texture (a bar that fills from below).
#pragma once

#include <array>

#include "engine/assets/Texture.h"
#include "engine/display/Quad.h"

namespace engine {

class Image : public Quad {
public:
    explicit Image(Texture texture);

    const Texture& texture() const { return texture_; }
    // Keeps the size; call readjustSize to take the new texture's.
    void setTexture(Texture texture);
    void readjustSize();

    // Texture coordinates of a corner (0 top left, 1 top right, 2 bottom left, 3 bottom right), 0..1 across
    // the texture; they start at the texture's corners.
    void setTexCoords(int corner, float u, float v);

    void paint(Painter& painter) const override;

private:
    Texture texture_;
    std::array<Point, 4> uv_;
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace engine
