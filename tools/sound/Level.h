// Loudness and peak: how loud a sound seems, and the finishing that makes every asset sit at its level.
#pragma once

#include "tools/sound/Signal.h"

namespace sound {

// Highest sample on either side may not pass this (dB of full scale), leaving room for the MP3 coder's overshoot.
constexpr double peakCeiling = -1.5;

// Loudness in dB of a full-scale sine (weighted for the ear's dislike of bass and liking of presence). `loudest`
// takes the loudest fifth of a second, for short effects; otherwise the mean over the whole sound, for music.
double loudness(const Signal& signal, bool loudest);
double toDecibels(double gain);

struct Levelled {
    double gain = 1;       // what was applied
    double loudness = 0;   // what it reached (dB)
    bool limited = false;  // the peak ceiling, not the target, set the gain
};

// Scales to the target loudness, or less where the peak would pass the ceiling.
Levelled level(Signal& signal, double target, bool loudest);

// Cuts the silence before the sound begins and after it has died away, ends it by `maxSeconds` when that is above
// 0, and fades the last milliseconds so that the end cannot click.
void trimEffect(Signal& signal, double maxSeconds);

}  // namespace sound
