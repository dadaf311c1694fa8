// A board and its view on an engine's stage, placed as a level shows it: the board fills the stage's height
// (or width) within a margin, centred. The viewer and the frame-cost measurement both play on it.
#pragma once

#include <memory>

#include "engine/Engine.h"
#include "game/board/Board.h"
#include "game/board/BoardView.h"
#include "game/levels/LevelArray.h"

namespace bench {

struct BoardStage {
    BoardStage(engine::Engine& engine, const levels::LevelArray& level, int number);
    ~BoardStage();

    // One frame of the level: the board, then its pictures.
    void frame(double seconds);
    // Swaps the first piece of a possible move toward its partner.
    void play(const std::vector<int>& move) { play(*board, move); }
    static void play(board::Board& board, const std::vector<int>& move);

    engine::Engine& engine;
    board::QuietListener listener;
    std::unique_ptr<board::BoardView> view;
    std::unique_ptr<board::Board> board;
};

}  // namespace bench
