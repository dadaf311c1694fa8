// What a level's frame costs without a window: the board's update, its view, and the drawing lists the
// renderer builds from them (no GL driver), as the engine times its frames. The play is scripted on a level
// of its own: a few moves, a plate pair that meets the last goal, then the tea phase to the level's end.
#pragma once

#include <string>

namespace bench {

struct FrameCostReport {
    int frames = 0;  // frames of the play
    int drawn = 0;   // of them, frames in which something changed and was drawn
    double medianMs = 0, p99Ms = 0, mostMs = 0;
    int mostDrawCalls = 0, medianDrawCalls = 0;
    bool platePair = false, teaPhase = false, ended = false;
    std::string error;  // the assets could not be loaded, or the play went otherwise than scripted
};

FrameCostReport measureFrameCost();

}  // namespace bench
