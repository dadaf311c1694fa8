#include "engine/display/DropShadowFilter.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Assign.h"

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

void DropShadowFilter::setColor(uint32_t rgb) {
    if (assign(color_, rgb & 0xffffff)) touched();
}
void DropShadowFilter::setAlpha(float a) {
    if (assign(alpha_, std::clamp(a, 0.0f, 1.0f))) touched();
}
void DropShadowFilter::setBlur(float b) {
    if (assign(blur_, std::max(b, 0.0f))) touched();
}

float DropShadowFilter::padding() const {
    return std::abs(distance_) + reach * blur_;
}

}  // namespace engine
