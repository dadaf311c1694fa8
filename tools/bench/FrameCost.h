// What a level's frame costs without a window, as the engine times its frames: the updates, and the drawing
// lists the renderer builds (no GL driver). The play is scripted on a level of its own: a few moves, a plate pair
// that meets the last goal, then the tea phase to the level's end. It is measured twice: on the board alone, and
// in the level scene of the whole game with its HUD.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "game/board/Board.h"
#include "game/levels/LevelArray.h"
#include "platform/headless/HeadlessPlatform.h"

namespace bench {

// The level of the measured play.
levels::LevelArray benchLevel();

// The measured play, one decision after each frame: it waits, moves, and notes what happened.
class ScriptedPlay {
public:
    explicit ScriptedPlay(board::Board& board) : board_(board) {}
    // After each frame; false once the play is over (the level ended and its fragments fell) or went wrong.
    bool afterFrame();
    bool platePair = false, teaPhase = false, ended = false;
    std::string error;

private:
    board::Board& board_;
    int moves_ = 0, think_ = 0, after_ = 0;
};

struct FrameCostReport {
    int frames = 0;  // frames of the play
    int drawn = 0;   // of them, frames in which something changed and was drawn
    double medianMs = 0, p99Ms = 0, mostMs = 0;
    int mostDrawCalls = 0, medianDrawCalls = 0;
    std::string error;  // the assets could not be loaded, or the play went otherwise than scripted
};

// The board and its view alone on a stage.
FrameCostReport measureFrameCost();
// Frames of `window` until the play is over, each timed and its draw calls counted when drawn.
FrameCostReport measurePlay(platform::HeadlessPlatform& window, engine::Engine& engine, ScriptedPlay& play);

}  // namespace bench
