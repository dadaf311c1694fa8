/*
 * Brings the shadow's settings into range once, at construction, and derives from them the room it
 * needs around the object.
 */
#include "engine/display/DropShadowFilter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float reach = 3;  // deviations of the blur that the shadow spreads
}

DropShadowFilter::DropShadowFilter(float distance, float angle, uint32_t color, float alpha, float blur)
    : Filter(Kind::DropShadow),
      distance_(distance),
      angle_(angle),
      color_(color & 0xffffff),
      alpha_(std::clamp(alpha, 0.0f, 1.0f)),
      blur_(std::max(blur, 0.0f)) {}

float DropShadowFilter::padding() const {
    // The angle is left out, so the room suffices in every direction: distance -4 and blur 1 give
    // 4 + 3 * 1 = 7.
    return std::abs(distance_) + reach * blur_;
}

}  // namespace engine
