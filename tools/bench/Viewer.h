// A window that shows the board of a random level while random moves play on it, for looking at the
// board's pictures, clips and fragments.
#pragma once

#include <cstdint>

namespace bench {

// Shows the level of `seed` for `frames` frames (0: until the window closes), or with seed 0 the play whose
// frames the benchmark measures, in a window of `width` × `height`; returns the exit code.
int showBoard(uint32_t seed, int frames, int width, int height);

}  // namespace bench
