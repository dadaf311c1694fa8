// The score bar on screen: the blossoming branch revealed from its base as the fill grows, and the three
// flowers that open at the star scores.
#pragma once

#include <functional>

#include "engine/animation/Group.h"
#include "game/play/Hud.h"
#include "game/play/ScoreFill.h"

namespace play {

class ScoreBar {
public:
    // `random` gives numbers in [0, 1) for the flowers' turn: decoration, never the board's table.
    ScoreBar(Hud& hud, engine::animation::Group& animations, std::function<double()> random);

    ScoreFill fill;

    // One frame of easing; opens a flower at a star.
    void frame(float unit);
    // Shows the fill on the front branch.
    void crop();

private:
    void open(int star, float unit);

    Hud& hud_;
    engine::animation::Group& animations_;
    std::function<double()> random_;
};

}  // namespace play
