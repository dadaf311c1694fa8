// What happens to an obstacle when something hits it: overlays let go, cages broken, fish and blowfish
// counted or burst, sparks on iron.
#pragma once

#include <memory>

#include "game/board/Card.h"

namespace board {

class Board;

class Obstacles {
public:
    explicit Obstacles(Board& board) : b(board) {}

    void destroyPlus(const std::shared_ptr<Overlay>& plus, bool timeBomb);
    void destroyCage(const CardPtr& card, double vx1 = -7, double vx2 = 7, double vy1 = -3, double vy2 = -3);
    void destroyFish(const CardPtr& card = nullptr);
    void destroyBlowFish(const CardPtr& card = nullptr);
    void ironStrike(const CardPtr& card, int dx = 0);

private:
    Board& b;
    double blowfishSound_ = 0;
};

}  // namespace board
