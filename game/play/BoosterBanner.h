// The hint banner of some hard levels when three moves are left: it offers the destroy booster, above
// everything on the stage, until one of its buttons is pressed or the level is left.
#pragma once

#include <functional>

#include "engine/animation/Group.h"
#include "engine/display/Button.h"
#include "engine/display/Container.h"
#include "game/core/GameContext.h"
#include "game/play/Pictures.h"

namespace play {

class BoosterBanner {
public:
    BoosterBanner(core::GameContext& context, const Pictures& pictures, engine::animation::Group& animations)
        : ctx_(context), pictures_(pictures), animations_(animations) {}
    ~BoosterBanner() { remove(); }

    // What the booster button does after the banner has gone: arms the booster (or opens the shop).
    std::function<void()> onBooster;
    // Whether the shop is open: then the banner's leaving does not undim the scene.
    std::function<bool()> shopOpen;

    void show(float scale);
    void hide();
    // Off the stage at once.
    void remove();
    void layout(float scale, float stageHeight);
    bool shown() const { return banner_ != nullptr; }
    const engine::ContainerPtr& banner() const { return banner_; }
    const engine::ButtonPtr& closeButton() const { return closeButton_; }

private:
    core::GameContext& ctx_;
    const Pictures& pictures_;
    engine::animation::Group& animations_;
    engine::ContainerPtr banner_;
    engine::ButtonPtr chanceBooster_, closeButton_;
};

}  // namespace play
