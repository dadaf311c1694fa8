#include "tools/sound/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sound/Signal.h"

namespace sound {

// State-variable form with trapezoidal integrators: stable for any cutoff below half the sample rate.
float Filter::process(float in, double cutoff) {
    if (kind_ == FilterKind::None) return in;
    double g = std::tan(std::numbers::pi * std::clamp(cutoff, 10.0, 0.45 * sampleRate) / sampleRate);
    double a1 = 1.0 / (1.0 + g * (g + damping_));
    double a2 = g * a1, a3 = g * a2;
    double v3 = in - low_;
    double v1 = a1 * band_ + a2 * v3;
    double v2 = low_ + a2 * band_ + a3 * v3;
    band_ = 2 * v1 - band_;
    low_ = 2 * v2 - low_;
    switch (kind_) {
        case FilterKind::Lowpass: return float(v2);
        case FilterKind::Bandpass: return float(v1 * damping_);  // unity gain at the centre
        case FilterKind::Highpass: return float(in - damping_ * v1 - v2);
        case FilterKind::None: break;
    }
    return in;
}

}  // namespace sound
