/*
 * Arithmetic on stereo samples, worked in double and stored back as float.
 */
#include "tools/sound/Signal.h"

#include <algorithm>
#include <cmath>

namespace sound {

void Signal::scale(double gain) {
    for (float& s : left) s = float(s * gain);
    for (float& s : right) s = float(s * gain);
}

void Signal::mix(const Signal& other, size_t at, double gain) {
    // With 100 frames here, mixing 50 more at 80 grows this to 130. The new frames are silent, so
    // adding to them amounts to copying.
    if (frames() < at + other.frames()) resize(at + other.frames());
    for (size_t i = 0; i < other.frames(); ++i) {
        left[at + i] += float(other.left[i] * gain);
        right[at + i] += float(other.right[i] * gain);
    }
}

double Signal::peak() const {
    float top = 0;
    for (float s : left) top = std::max(top, std::fabs(s));
    for (float s : right) top = std::max(top, std::fabs(s));
    return top;
}

size_t secondsToFrames(double seconds) {
    return size_t(std::llround(std::max(0.0, seconds) * sampleRate));
}

}  // namespace sound
