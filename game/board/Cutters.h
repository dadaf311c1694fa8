// Shurikens and knives in flight: the launch, one sub-step of flight, and what each cell they enter does.
#pragma once

#include "game/board/Card.h"

namespace board {

class Board;

class Cutters {
public:
    explicit Cutters(Board& board) : b(board) {}

    void runSaw(const CardPtr& card, int dx, int dy);
    void moveSaw(const CardPtr& saw, double dt);
    // The swap-target test: a piece that may be swapped into.
    bool checkFree(int ty, int tx) const;

private:
    void moveShuriken(const CardPtr& saw, double dt);
    void moveKnife(const CardPtr& saw, double dt);
    // Hits the cell; false when the saw was removed by it.
    bool hit(const CardPtr& saw, int row, int column, bool horizontal);
    void finish(const CardPtr& saw);
    void fadeFinished(const CardPtr& saw);
    void sawFragment(const CardPtr& saw, bool horizontal, double v, bool blowfish, bool ownKind);
    void halves(const CardPtr& saw, const CardPtr& piece, bool horizontal, double v);
    void heart(const CardPtr& saw, const CardPtr& piece);
    Board& b;
    double shurikenSound_ = 0, knifeSound_ = 0, prizeSound_ = 0;
};

}  // namespace board
