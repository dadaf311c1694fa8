#include "game/play/FrameRateProbe.h"

#include <cmath>

namespace play {

namespace {

struct Band {
    double below;
    FrameRateProbe::Decision decision;
};
constexpr Band bands[] = {
    {15, {12, 4, true, true}},
    {30, {24, 2, true, false}},
    {50, {30, 2, true, false}},
};

}  // namespace

FrameRateProbe::Decision FrameRateProbe::decide(double measuredRate) {
    for (const Band& band : bands)
        if (measuredRate < band.below) return band.decision;
    return {};
}

void FrameRateProbe::reset(double nowMs) {
    running_ = true;
    count_ = 0;
    start_ = nowMs;
}

std::optional<FrameRateProbe::Decision> FrameRateProbe::frame(double nowMs) {
    if (!running_) return std::nullopt;
    // The first drawing of a laid-out level uploads its pictures and builds its shaders, once: the time up to
    // the second frame says nothing of how fast the device draws, and would lower the rate of a fast one. The
    // clock then runs over whole frame times, so a device drawing 30 frames a second reads as 30, not 29.5.
    if (++count_ == settledFrame) start_ = nowMs;
    if (count_ <= frames) return std::nullopt;
    running_ = false;
    const double elapsed = nowMs - start_;
    // A rate is a whole number of frames a second; the clock's jitter must not tip it over a band's edge.
    const double measured = elapsed > 0 ? std::round((frames + 1 - settledFrame) * 1000.0 / elapsed) : fullRate;
    Decision decision = decide(measured);
    decision.measuredRate = measured;
    return decision;
}

}  // namespace play
