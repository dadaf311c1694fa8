/*
 * Builds a board with its view, fits the view to the stage, and then advances both frame by frame.
 * The view is made first because the board takes its pointer, but built after startLevel, from the
 * started board.
 */
#include "tools/bench/BoardStage.h"

#include <algorithm>

namespace bench {

namespace {
constexpr float Margin = 60;
}

BoardStage::BoardStage(engine::Engine& e, const levels::LevelArray& level, int number) : engine(e) {
    view = std::make_unique<board::BoardView>(engine.assets().atlas("items"), engine.clock());
    view->setCounterFont(engine.assets().font("goldcurrency"));
    board = std::make_unique<board::Board>(listener, view.get());
    board->startLevel(level, number);
    view->build(*board);
    const float w = static_cast<float>(board->level.width * board::Size),
                h = static_cast<float>(board->level.height * board::Size);
    const float stageW = static_cast<float>(engine.stage().stageWidth()),
                stageH = static_cast<float>(engine.stage().stageHeight());
    // The smaller ratio lets both sides fit within the margins.
    const float scale = std::min((stageW - 2 * Margin) / w, (stageH - 2 * Margin) / h);
    const float half = static_cast<float>(board::Size / 2);
    view->root()->setScale(scale);
    // Centres the board, then shifts the root by half a scaled cell.
    view->root()->setPosition((stageW - w * scale) / 2 + half * scale, (stageH - h * scale) / 2 + half * scale);
    // The stage's bottom edge in the board's unscaled units, measured from the root.
    board->settings.allBottom = (stageH - view->root()->y()) / scale;
    engine.stage().addChild(view->root());
}

BoardStage::~BoardStage() {
    view->root()->removeFromParent();
}

void BoardStage::frame(double seconds) {
    board->frame(seconds);
    view->sync(*board);
}

void BoardStage::play(board::Board& b, const std::vector<int>& m) {
    // Directions 0 to 3 are right, down, left and up: 101 gives 1, down; 23 gives 3, up.
    const int dir = m[1] >= 100 ? m[1] - 100 : m[1] % 10;
    const int dx = dir == 0 ? 1 : dir == 2 ? -1 : 0, dy = dir == 1 ? 1 : dir == 3 ? -1 : 0;
    b.swap.swapItems(b.items.at(m[2], m[3]), b.at(m[2] + dy, m[3] + dx), static_cast<int>(board::Size) * dx,
                     static_cast<int>(board::Size) * dy);
}

}  // namespace bench
