// What the renderer keeps for a filter: the frozen picture of a cached filter with what it was drawn for,
// and how many GPU passes a filter takes. It lives in the filter's renderState() and dies with the filter.
#pragma once

#include <vector>

#include "engine/display/Filter.h"
#include "engine/display/Geometry.h"

namespace engine::render {

struct FilterOutput {
    FilterOutput() = default;
    FilterOutput(const FilterOutput&) = delete;
    FilterOutput& operator=(const FilterOutput&) = delete;
    ~FilterOutput();

    // Set by the painter when it asks for the picture to be kept.
    int version = -1, generation = -1;
    Matrix matrix;  // the object's space to device pixels, then
    Rect area;      // device pixels, then
    // Set by the GL device once the picture exists.
    unsigned texture = 0;
    int width = 0, height = 0, textureGeneration = -1;

    // Whether the kept picture can stand in for drawing `version` at `matrix` (a move only shifts it).
    bool fits(int filterVersion, int contextGeneration, const Matrix& now) const {
        return version == filterVersion && generation == contextGeneration && matrix.a == now.a && matrix.b == now.b &&
               matrix.c == now.c && matrix.d == now.d;
    }

    struct Dead {
        unsigned texture;
        int generation;
    };
    // Textures of outputs that died, for the GL device to delete.
    static std::vector<Dead> takeDead();
};

// The blur of one direction as the GPU runs it: `passes` passes of a kernel of deviation `sigma` (target pixels).
struct BlurPlan {
    int passes = 0;
    float sigma = 0;
};
// Widest deviation one pass handles, and the most passes a blur takes.
constexpr float maxPassSigma = 4;
constexpr int maxBlurPasses = 8;
BlurPlan planBlur(float spread, float pixelsPerUnit);

// GPU draws to apply `filter` and draw its result (without keeping it).
int filterDraws(const Filter& filter, float pixelsPerUnit);

}  // namespace engine::render
