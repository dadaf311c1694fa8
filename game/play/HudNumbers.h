// The HUD's numbers: goals left, holiday hearts, moves or seconds, score. Code that changes a count only
// raises its flag; once per frame every flagged number is rebuilt, placed by the layout and pulsed.
#pragma once

#include <array>

#include "engine/animation/Group.h"
#include "engine/display/Container.h"
#include "game/core/TextSprites.h"
#include "game/play/Hud.h"
#include "game/play/HudLayout.h"

namespace play {

// The counts the numbers show.
struct HudCounts {
    std::array<int, 3> goals{};  // by goal, not by slot
    int moves = 0, score = 0, prize = 0;
    bool scoreLevel = false;  // goal 1 is the score to reach
};

class HudNumbers {
public:
    HudNumbers(engine::Container& scene, const core::TextSprites& sprites, engine::animation::Group& animations,
               Hud& hud);

    // Redraw flags, honoured by the next refresh.
    std::array<bool, 3> targetChanged{};  // by goal
    bool movesChanged = false, movesScale = false, scoreChanged = false, prizeChanged = false;
    bool sizeChanged = false;  // a layout: the goal and score numbers come back without a pulse

    // A layout asks for every number again.
    void flagAll();
    // The goals' numbers, then (after the level timer) the rest, in the order of the refresh.
    void refreshGoals(const HudCounts& counts, const HudPlan& plan);
    void refreshRest(const HudCounts& counts, const HudPlan& plan);

    engine::ContainerPtr movesText, scoreText, prizeText;
    std::array<engine::ContainerPtr, 3> targetText;  // by slot
    int previousScore = 0;

    // Growth of the score's pulse for the points gained since its last rebuild, in layout units.
    static double scoreGrowth(int gained);

private:
    engine::ContainerPtr rebuild(engine::ContainerPtr& old, const NumberBox& box, const Place& place, int value,
                                 float& oldScale);
    void pulse(const engine::ContainerPtr& number, float peak, double rest, double back);

    engine::Container& scene_;
    const core::TextSprites& sprites_;
    engine::animation::Group& animations_;
    Hud& hud_;
};

}  // namespace play
