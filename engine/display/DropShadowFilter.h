// A blurred shadow of the object's shape in one colour, offset by a distance and an angle, drawn beneath it.
#pragma once

#include <cstdint>

#include "engine/display/Filter.h"

namespace engine {

class DropShadowFilter : public Filter {
public:
    // `angle` in radians (0 to the right, π/2 down).
    DropShadowFilter(float distance = 4, float angle = 0.785f, uint32_t color = 0x000000, float alpha = 0.5f,
                     float blur = 1);

    float distance() const { return distance_; }
    float angle() const { return angle_; }
    uint32_t color() const { return color_; }
    float alpha() const { return alpha_; }
    float blur() const { return blur_; }
    float padding() const override;

private:
    float distance_, angle_;
    uint32_t color_;
    float alpha_, blur_;
};

}  // namespace engine
