/*
 * Plans how many GPU passes blurs and other filters take, and queues the textures of destroyed
 * filter outputs until the GL device collects them.
 */
#include "engine/render/FilterOutput.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/display/BlurFilter.h"
#include "engine/display/DropShadowFilter.h"

namespace engine::render {

namespace {
std::vector<FilterOutput::Dead>& deadList() {
    static std::vector<FilterOutput::Dead> dead;
    return dead;
}
}  // namespace

FilterOutput::~FilterOutput() {
    // No GL call is made here; the generation goes along so that the device can tell its own
    // textures from those of another context.
    if (texture != 0) deadList().push_back({texture, textureGeneration});
}

std::vector<FilterOutput::Dead> FilterOutput::takeDead() {
    // Leaves the list empty, so each texture is handed out once.
    return std::exchange(deadList(), {});
}

BlurPlan planBlur(float spread, float pixelsPerUnit) {
    float sigma = spread * pixelsPerUnit;
    // Too little blur to see gives zero passes.
    if (sigma < 0.05f) return {};
    // Deviations add up as squares: n passes of s make s √n.
    int passes = std::clamp(int(std::ceil((sigma * sigma) / (maxPassSigma * maxPassSigma))), 1, maxBlurPasses);
    // A deviation of 10 gives 100 / 16, so 7 passes of about 3.78. Eight passes of 4 reach about
    // 11.3, and wider blurs are cut to that.
    return {passes, std::min(sigma / std::sqrt(float(passes)), maxPassSigma)};
}

int filterDraws(const Filter& filter, float pixelsPerUnit) {
    float ppu = pixelsPerUnit * filter.resolution();
    switch (filter.kind()) {
        case Filter::Kind::ColorMatrix: return 1;
        case Filter::Kind::Blur: {
            auto& blur = static_cast<const BlurFilter&>(filter);
            int passes = planBlur(blur.blurX(), ppu).passes + planBlur(blur.blurY(), ppu).passes;
            // Even without any blur the picture takes one draw to appear.
            return std::max(passes, 1);
        }
        case Filter::Kind::DropShadow: {
            auto& shadow = static_cast<const DropShadowFilter&>(filter);
            // The shadow blurred both ways, then drawn, then the object over it.
            return 2 * planBlur(shadow.blur(), ppu).passes + 2;
        }
    }
    return 1;
}

}  // namespace engine::render
