// Bombs, plates and the combinations of two specials, and the flight of the fragments they throw off.
#pragma once

#include "game/board/Card.h"
#include "game/board/Features.h"

namespace board {

class Board;

class Blasts {
public:
    explicit Blasts(Board& board) : b(board) {}

    void moveHalf(const HalfPtr& half, double dt);
    void runBomb(const CardPtr& bomb, bool big = false);
    void destroyMagic(const CardPtr& plate);
    void runMagic(const CardPtr& plate, const CardPtr& partner, bool combo = false);
    void comboSuriken(const CardPtr& card1, const CardPtr& card2);
    void comboKnife(const CardPtr& card1, const CardPtr& card2);
    void comboBomb(const CardPtr& card1, const CardPtr& card2);
    void cutterPair(const CardPtr& card1, const CardPtr& card2);
    // The first blast of a queued bomb: it arms and waits for the board to be still.
    void firstBlast(const CardPtr& bomb);
    void bombSound();

private:
    void comboCutters(const CardPtr& card1, const CardPtr& card2, bool horizontal);
    void switchOn(const CardPtr& special, int colour, int base);
    void packHalves(const CardPtr& pack, double ux, double uy);
    Board& b;
    double bombSound_ = 0;
};

}  // namespace board
