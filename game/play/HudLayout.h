// Where the level's board and HUD stand for a stage size: one of four layout classes by the stage's
// shape, and every panel, title, icon, number and button placed in it. Plain numbers, no display.
#pragma once

#include <array>

namespace play {

enum class LayoutClass { Tall, Portrait, Square, Landscape };

// Tall above 1.37 (height / width), portrait above 1.1, square above 0.76, else landscape.
LayoutClass layoutClassOf(float width, float height);

struct HudFacts {
    float width = 0, height = 0;
    bool tutorial = false;                       // level 1 shows no HUD and places its board apart
    int leftItem = 0;                            // the leftmost column that holds a cell
    int targets = 0;                             // goals with an icon, counted from the first
    bool scoreLevel = false;                     // goal 1 is the score to reach (level types 3 and 13)
    float branchWidth = 68, branchHeight = 490;  // the score bar's picture, in its own units
};

// Where the goals panel's picture ("panel3") has its foot, the bottom edge under its rows, in its own units.
inline constexpr float goalsPanelFootFrom = 114;

struct Place {
    float x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;
    bool visible = true;
    float scale() const { return scaleX; }
};

// A number text: its box, font size and the point of the box that sits at its place.
struct NumberBox {
    int w = 0, h = 0, size = 0;
    float pivotX = 0, pivotY = 0;
};

struct HudPlan {
    LayoutClass kind = LayoutClass::Landscape;
    float unit = 1;  // L: stage width / 730, or stage height / 830 in the square and landscape classes
    float boardScale = 1;
    int sx = 0, sy = 0;                                              // the board's place on the stage, whole pixels
    float gemsTop = 0, gemsBottom = 0, gemsLeft = 0, gemsRight = 0;  // stage edges from the board, over L
    double allBottom = 0;                                            // the stage's bottom edge in board units

    Place topPanel, bottomPanel, leftPanel, rightPanel;
    // The goals panel (bottomPanel) shows the rows of the goals it has: its picture down to this height in its
    // own units, then its foot at bottomPanelFoot. All three rows and the foot are the whole picture.
    float bottomPanelHeight = goalsPanelFootFrom;
    Place bottomPanelFoot;
    float leftPanelWidth = 100, rightPanelWidth = 180;  // nine-slice widths before scale
    std::array<Place, 3> taskPanels{};
    // The goals share the first task panel, grown over the places of the others, under its one title: a panel
    // of its own for each would show the title band empty over the second and third.
    float taskPanelWidth = 145, taskPanelHeight = 105;
    Place sacuraBack, sacuraFront;
    Place prizePanel, prizeNumber;
    std::array<Place, 3> flowers{};  // an opened flower takes scale L, a closed one keeps 0
    Place iconDestroy, iconSwap;

    bool sideLayout = false;  // moves and score in the side panels (tall and landscape)
    bool rightPanelShown = false;
    Place movesTitle, timeTitle, orderTitle, scoreTitle;
    std::array<Place, 3> targetImages{};
    std::array<float, 3> targetWidths{};
    std::array<Place, 3> targetNumbers{}, targetChecks{};
    Place movesNumber, scoreNumber, timeBlink;
    NumberBox movesBox, scoreBox;
    std::array<NumberBox, 3> targetBoxes{};

    // Where the centre of a booster's count sits: on its button's lower right corner, inside the button, so
    // that it stays clear of the stage's edges where the button stands against them.
    Place countUnder(const Place& button) const;
};

// Places everything for `facts`. Some places are left as they were in the class before (`previous`), as the
// landscape class does with the hidden top panel's height; the first plan starts from the set-up's places.
HudPlan planHud(const HudFacts& facts, const HudPlan* previous = nullptr);

// The places the set-up gives before its first layout.
HudPlan setUpPlan(float width, float height);

}  // namespace play
