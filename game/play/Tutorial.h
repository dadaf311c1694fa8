// The guide of level 1: boxes with texts and pictures that slide in and out inside the board, one step on
// with each good swap, until the level's three moves are played.
#pragma once

#include "engine/animation/Group.h"
#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/display/NineSlice.h"
#include "game/board/Board.h"
#include "game/core/TextSprites.h"
#include "game/play/HudLayout.h"
#include "game/play/Pictures.h"

namespace play {

class Tutorial {
public:
    Tutorial(const core::TextSprites& sprites, const Pictures& pictures, engine::animation::Group& animations)
        : sprites_(sprites), pictures_(pictures), animations_(animations) {}

    // Makes the guide's objects inside the board, hidden, at step 1.
    void build(engine::Container& board);
    // One step on: 1 brings the guide in, each good swap moves it to the next message.
    void next(board::Board& board, const HudPlan& plan);
    int step() const { return step_; }
    bool active() const { return built_; }

    engine::NineSlicePtr tutb1, tutb2;
    engine::ContainerPtr tutt1, tutt2;
    engine::ImagePtr tut1, tut3;

private:
    engine::ContainerPtr text(std::string_view key, float w, float h) const;
    void slide(const engine::DisplayPtr& object, engine::Property axis, float to, double seconds, double delay = 0,
               engine::animation::Easing easing = engine::animation::Easing::EaseOut);
    void bringIn(board::Board& board, const HudPlan& plan);
    void knifeMessage(board::Board& board, const HudPlan& plan);
    void lastMessage(const HudPlan& plan);
    void leave(const HudPlan& plan);

    const core::TextSprites& sprites_;
    const Pictures& pictures_;
    engine::animation::Group& animations_;
    engine::Container* board_ = nullptr;
    int step_ = 0;
    bool built_ = false;
};

}  // namespace play
