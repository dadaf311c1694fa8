// What a level's frame costs without a window: the board's update, its view, and the drawing lists the
// renderer builds from them (no GL driver), as the engine times its frames. The play is scripted on a level
// of its own: a few moves, a plate pair that meets the last goal, then the tea phase to the level's end.
#pragma once

#include <string>

#include "game/levels/LevelArray.h"

namespace bench {

struct BoardStage;

// The level of the measured play.
levels::LevelArray benchLevel();

// The measured play, one decision after each frame: it waits, moves, and notes what happened.
class ScriptedPlay {
public:
    explicit ScriptedPlay(BoardStage& stage) : stage_(stage) {}
    // After each frame; false once the play is over (the level ended and its fragments fell) or went wrong.
    bool afterFrame();
    bool platePair = false, teaPhase = false, ended = false;
    std::string error;

private:
    BoardStage& stage_;
    int moves_ = 0, think_ = 0, after_ = 0;
};

struct FrameCostReport {
    int frames = 0;  // frames of the play
    int drawn = 0;   // of them, frames in which something changed and was drawn
    double medianMs = 0, p99Ms = 0, mostMs = 0;
    int mostDrawCalls = 0, medianDrawCalls = 0;
    std::string error;  // the assets could not be loaded, or the play went otherwise than scripted
};

FrameCostReport measureFrameCost();

}  // namespace bench
