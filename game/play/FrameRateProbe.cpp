#include "game/play/FrameRateProbe.h"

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
    if (count_++ < frames) return std::nullopt;
    running_ = false;
    const double elapsed = nowMs - start_;
    Decision decision = decide(elapsed > 0 ? 60000.0 / elapsed : fullRate);
    decision.measuredRate = elapsed > 0 ? 60000.0 / elapsed : fullRate;
    return decision;
}

}  // namespace play
