#include "engine/display/BlurFilter.h"

#include <algorithm>

namespace engine {

namespace {
// Three deviations hold all but a trace of the spread.
constexpr float reach = 3;
}  // namespace

BlurFilter::BlurFilter(float blurX, float blurY, float resolution)
    : Filter(Kind::Blur), blurX_(std::max(blurX, 0.0f)), blurY_(std::max(blurY, 0.0f)) {
    setResolution(resolution);
}

void BlurFilter::setBlur(float x, float y) {
    x = std::max(x, 0.0f), y = std::max(y, 0.0f);
    if (x == blurX_ && y == blurY_) return;
    blurX_ = x;
    blurY_ = y;
    touched();
}

float BlurFilter::padding() const {
    return reach * std::max(blurX_, blurY_);
}

}  // namespace engine
