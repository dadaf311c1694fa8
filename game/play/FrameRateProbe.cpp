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
    // The clock runs from the first frame counted, so that the 61 calls span 60 frame times: measured from the
    // reset, a device drawing 30 frames a second would read as 29.5 and drop to 24.
    if (count_ == 0) start_ = nowMs;
    if (count_++ < frames) return std::nullopt;
    running_ = false;
    const double elapsed = nowMs - start_;
    // A rate is a whole number of frames a second; the clock's jitter must not tip it over a band's edge.
    return decide(elapsed > 0 ? std::round(frames * 1000.0 / elapsed) : fullRate);
}

}  // namespace play
