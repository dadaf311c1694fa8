// The level's head-up display around the board: background, score bar branch and flowers, panels, titles,
// goal icons and check marks, the time flash, the booster buttons and the cook figure. Built once; every
// layout moves, scales, shows and hides them by a HudPlan. The numbers are HudNumbers'.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/animation/Group.h"
#include "engine/display/Button.h"
#include "engine/display/Clip.h"
#include "engine/display/Container.h"
#include "engine/display/NineSlice.h"
#include "game/play/HudLayout.h"
#include "game/play/Pictures.h"

namespace play {

// What the HUD shows of the level.
struct HudLevel {
    int level = 1;
    int levelType = 1;
    std::array<int, 3> goalTypes{};
    bool valentine = false;
    std::string languagePrefix = "en";  // "en" of "en_US"
};

// The goal icon's picture of a goal code; empty for codes without one.
std::string_view goalIcon(int goalType);

class Hud {
public:
    Hud(engine::Container& scene, const Pictures& pictures, engine::animation::Group& animations);

    // The background goes first, beneath the board; the rest above it.
    void buildBackground(int level);
    void build(const HudLevel& level);
    void layout(const HudPlan& plan, float width, float height);
    // Level 1 keeps everything of the HUD hidden.
    void hideAll();

    // The goal slot (0 to 2) that shows goal i, or -1 when it has no icon.
    int slotOf(int goal) const { return slots_[static_cast<size_t>(goal)]; }
    int shownGoals() const { return shown_; }
    bool tutorial() const { return tutorial_; }

    engine::ImagePtr bg, sacuraBack, sacuraFront, topPanel, bottomPanel, prizePanel, timeBlink;
    engine::ImagePtr bottomPanelFoot;  // the goals panel's bottom edge, under the rows in use
    engine::NineSlicePtr leftPanel, rightPanel;
    std::array<engine::NineSlicePtr, 3> taskPanels;
    std::array<engine::ClipPtr, 3> flowers;
    engine::ImagePtr movesTitle, timeTitle, orderTitle, scoreTitle;
    std::array<engine::ImagePtr, 3> targetImages, targetChecked;  // by slot
    engine::ButtonPtr iconDestroy, iconSwap;
    engine::ContainerPtr boosterPointer, boosterPointerInner;
    engine::ImagePtr cookL, cookR;
    float branchWidth = 68, branchHeight = 490;

private:
    engine::ImagePtr title(std::string_view word, const std::string& prefix);
    engine::NineSlicePtr panel(float width, float height);
    engine::ButtonPtr booster(std::string_view picture);
    void buildCook();
    void placeBranch(const HudPlan& plan);
    void fitGoalsPanel(const HudPlan& plan);

    engine::Container& scene_;
    const Pictures& pictures_;
    [[maybe_unused]] engine::animation::Group& animations_;
    std::array<int, 3> slots_{-1, -1, -1};
    int shown_ = 0;
    bool tutorial_ = false;
};

}  // namespace play
