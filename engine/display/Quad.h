// A rectangle of one colour, or of one colour per corner; the base of Image.
#pragma once

#include <array>
#include <cstdint>

#include "engine/display/DisplayObject.h"

namespace engine {

class Quad : public DisplayObject {
public:
    Quad(float width, float height, uint32_t rgb = 0xffffff);

    // 0xRRGGBB; an image's colour tints its texture (white leaves it as it is).
    uint32_t color() const { return colors_[0]; }
    void setColor(uint32_t rgb);

    // The size before scaling; setWidth and setHeight change it rather than the scale.
    float quadWidth() const { return w_; }
    float quadHeight() const { return h_; }
    void setSize(float width, float height);
    void setWidth(float w) override;
    void setHeight(float h) override;

    Rect localBounds() const override { return {0, 0, w_, h_}; }
    DisplayPtr hitTest(Point local) override;
    void paint(Painter& painter) const override;

protected:
    float w_, h_;
    std::array<uint32_t, 4> colors_;
};

using QuadPtr = std::shared_ptr<Quad>;

}  // namespace engine
