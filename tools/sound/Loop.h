// A music loop: its render folded so that what rings past the end sounds again over the start, and the seam check.
#pragma once

#include "tools/sound/GmSynth.h"
#include "tools/sound/Score.h"
#include "tools/sound/Signal.h"

namespace sound {

// Exactly `score.loopFrames()` frames that repeat without a gap or a click.
Signal renderLoop(const Score& score, GmSynth& synth);

// Adds everything after `loopFrames` onto the start (more than once for a tail longer than the loop) and cuts there.
void foldTail(Signal& signal, size_t loopFrames);

// How the loop steps from its last frame into its first, against the steps it takes anywhere near there: below 1
// the seam is as smooth as the music itself.
double seamRoughness(const Signal& loop);

}  // namespace sound
