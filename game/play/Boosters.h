// The two boosters of play: arming the destroy or swap booster from its HUD button (paid at once, told to
// the server), the cook figure that rises and follows the finger while one waits for its target, and the
// counts under the buttons. The board applies an armed booster to the piece the player picks.
#pragma once

#include <functional>
#include <random>

#include "engine/animation/Group.h"
#include "game/board/Board.h"
#include "game/core/GameContext.h"
#include "game/play/Hud.h"
#include "game/play/HudLayout.h"
#include "game/play/Services.h"

namespace play {

class Boosters {
public:
    struct Booster {
        const char* name;       // of the player's booster and the shop's row
        const char* powerUp;    // the server's id of its use
        const char* shopLabel;  // of the analytics event when none is held
    };
    static constexpr Booster destroyBooster{"destroy1", "18", "Destroy button"};
    static constexpr Booster swapBooster{"swap1", "17", "Swap button"};

    Boosters(engine::Container& scene, core::GameContext& context, const Services& services, board::Board& board,
             Hud& hud, engine::animation::Group& animations, std::mt19937& random);
    ~Boosters();

    void setPlan(const HudPlan* plan) { plan_ = plan; }
    // Arms a booster, or opens the shop on its boosters tab when none is held.
    void arm(bool destroy);
    // Redraws the counts that changed since they were last drawn.
    void update();
    // The figure retracts once the target is chosen.
    void hidePointer();
    // A new stage size: a figure that waits with its booster stands up from the new bottom edge.
    void layout(float width, float height);
    bool pointerShown() const { return hud_.boosterPointer->visible(); }

    engine::ContainerPtr destroyCount, swapCount;

private:
    void showPointer();
    void follow(const engine::Touch& touch);
    void swing(float to);
    void drawCount(const Booster& booster, engine::ContainerPtr& text, const engine::ButtonPtr& button,
                   const Place& place);

    engine::Container& scene_;
    core::GameContext& ctx_;
    const Services& services_;
    board::Board& board_;
    Hud& hud_;
    engine::animation::Group& animations_;
    std::mt19937& random_;
    const HudPlan* plan_ = nullptr;
    float lastPointerDY_ = 0;
    platform::Handle stageTouch_, boostersChanged_;
};

}  // namespace play
