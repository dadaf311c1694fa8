/*
 * Turns a stage size and a few facts of the level into a HudPlan of plain coordinates. planHud
 * picks the layout class and the unit L, places the board, lets the class's own function place
 * panels, branch, flowers and buttons, and then derives titles, goal slots and numbers from those
 * panels. Later steps read what earlier ones wrote into the plan, so the order is fixed. Nothing
 * is kept between calls: what carries over comes in as the previous plan, from which the portrait
 * and landscape classes copy hidden panels.
 */
#include "game/play/HudLayout.h"

#include <algorithm>
#include <numbers>

namespace play {

namespace {

constexpr float designWidth = 730, designHeight = 830;
// Between 1.37 and 1.4 a stage is tall, but its board is not yet pushed down.
constexpr float tallAbove = 1.37f, portraitAbove = 1.1f, squareAbove = 0.76f, tallShiftAbove = 1.4f;
constexpr float quarterTurn = std::numbers::pi_v<float> / 2;
constexpr float taskPanelWidth = 145, taskPanelHeight = 105;
constexpr float boosterSize = 76;   // the booster buttons' pictures
constexpr float countInset = 0.2f;  // of a button's size: where its count's centre sits in from its corner
constexpr float prizeHalfWidth = 52, prizeHeight = 116, prizeSmall = 0.75f;

// The goals panel's picture, in its own units: the centres of its three rows, where the part that shows the
// first n rows ends, and its foot, the bottom edge that closes the rows shown. A level with fewer goals shows
// fewer rows, so that no row stands empty; the part of three rows and the foot make the whole picture.
constexpr std::array<float, 3> goalRows{35, 67, 100};
// The third end is where the foot begins in the picture, so three rows and the foot join without a
// gap.
constexpr std::array<float, 3> goalRowsEnd{51, 83.5f, goalsPanelFootFrom};
constexpr float targetWidthInRows = 35, targetWidthInPanel = 65;

// Gives one scale for both axes and no rotation, so a turned place must get its rotation after
// this call.
Place at(float x, float y, float scale, bool visible = true) {
    return {x, y, scale, scale, 0, visible};
}

// Needs kind and unit set. The casts cut towards zero, and the tutorial's shifts are added to an
// already cut value and cut again.
void placeBoard(HudPlan& p, const HudFacts& f) {
    const float L = p.unit, W = f.width, H = f.height;
    switch (p.kind) {
        case LayoutClass::Tall: {
            p.boardScale = 1.16f * L * (f.tutorial ? 0.9f : 1);
            p.sx = static_cast<int>(50 * L);
            if (f.tutorial) p.sx = static_cast<int>(p.sx + 80 * L);
            float sy = 200 * L;
            // Half the height beyond 1.4 widths goes above the board: a 730 by 1100 stage has 78
            // to spare, so sy is 200 + 39 = 239.
            if (H / W > tallShiftAbove) sy += (H - tallShiftAbove * W) / 2;
            p.sy = static_cast<int>(sy);
            break;
        }
        case LayoutClass::Portrait:
            p.boardScale = L;
            p.sx = static_cast<int>(142 * L);
            p.sy = static_cast<int>(115 * L);
            break;
        case LayoutClass::Square:
            p.boardScale = L;
            // The spare width beyond 730 units is split evenly: 930 by 830 gives L = 1 and sx =
            // 142 + 100 = 242.
            p.sx = static_cast<int>(142 * L + (W - designWidth * L) / 2);
            p.sy = static_cast<int>(115 * L);
            break;
        case LayoutClass::Landscape:
            p.boardScale = 1.18f * L * (f.tutorial ? 0.8f : 1);
            // Besides the 730 units, 335 are set aside for the sides, and half of what is left is
            // added to the 230: 1295 by 830 gives 230 + 115 = 345.
            p.sx = static_cast<int>(230 * L + (W - 135 * L - 200 * L - designWidth * L) / 2);
            if (f.tutorial) p.sx = static_cast<int>(p.sx + 100 * L);
            p.sy = static_cast<int>(122 * L);
            if (f.tutorial) p.sy = static_cast<int>(p.sy - 20 * L);
            break;
    }
    p.gemsTop = -p.sy / L;
    p.gemsBottom = (H - p.sy) / L;
    p.gemsLeft = -p.sx / L;
    p.gemsRight = (W - p.sx) / L;
    // Divides by boardScale, not L, so it differs from gemsBottom where the board is enlarged: at
    // L = 1, H = 1100 and sy = 239, gemsBottom is 861 and allBottom 861 / 1.16, about 742.
    p.allBottom = (H - p.sy) / p.boardScale;
}

// The upright branch of the portrait, square and landscape classes, its front on its base.
void uprightBranch(HudPlan& p, const HudFacts& f, float x, float y) {
    p.sacuraBack = at(x, y, p.unit);
    p.sacuraFront = at(x, y + f.branchHeight * p.unit, p.unit);
}

// The holiday's panel at the foot of the upright branch, smaller, so that it clears the branch and the board.
void prizeBesideBranch(HudPlan& p, const HudFacts& f) {
    // Reads sacuraBack, so the branch must be placed first. At L = 1 the panel's centre lands 68 +
    // 6 + 39 = 113 right of the branch's x, and its y 95 above the stage's bottom edge.
    const float L = p.unit, scale = prizeSmall * L;
    p.prizePanel = at(p.sacuraBack.x + f.branchWidth * L + 6 * L + prizeHalfWidth * scale,
                      f.height - 8 * L - prizeHeight * scale, scale);
}

// The three heights come in already multiplied by L, unlike the x offsets here.
void uprightFlowers(HudPlan& p, float lowest, float middle, float top) {
    const float L = p.unit, x = p.sacuraBack.x, y = p.sacuraBack.y;
    p.flowers = {at(x + 18 * L, y + lowest, L), at(x + 40 * L, y + middle, L), at(x + 33 * L, y + top, L)};
}

void tall(HudPlan& p, const HudFacts& f) {
    const float L = p.unit, H = f.height;
    const bool shown = !f.tutorial;
    // Hidden, yet its scale still counts: numbers() sizes the moves number and the time flash by
    // it.
    p.topPanel = at(63 * L, H - 130 * L, 1.08f * L, false);
    p.bottomPanel = at(176 * L, H - 130 * L, L, false);
    // The side panels follow half of the board's shift, and the other half widens the gap to the
    // board: at L = 1, sy = 239 gives 55 + 24.5 = 79.5.
    const float sideY = 55 * L + (p.sy - 190 * L) / 2;
    p.leftPanel = at(10 * L, sideY, L, shown);
    p.leftPanelWidth = 100;
    p.rightPanel = at(540 * L, sideY, L, shown);
    p.rightPanelWidth = 180;
    // The branch lies on its side, its base at the left, its tip at its x.
    p.sacuraBack = at(p.rightPanel.x - L, p.rightPanel.y + L, L);
    p.sacuraBack.rotation = quarterTurn;
    // Lying down, the branch runs to the left, so branchHeight is taken from x instead of added to
    // y.
    p.sacuraFront = at(p.sacuraBack.x - f.branchHeight * L, p.sacuraBack.y, L);
    p.sacuraFront.rotation = quarterTurn;
    for (int i = 0; i < 3; ++i) p.taskPanels[i] = at((10 + 150 * i) * L, H - 120 * L, L, shown);
    // The holiday's panel follows the goals along the bottom, or stands on the third when they fill the row.
    const int goals = f.targets < 1 ? 1 : f.targets > 3 ? 3 : f.targets;
    // No goals counts as one here, which keeps the index valid. At L = 1 one goal puts the
    // holiday's panel at x = 10 + 205 = 215 and two at 365; with three it goes to 382.5 and 116
    // higher.
    const Place& lastTask = p.taskPanels[static_cast<size_t>(goals - 1)];
    if (goals < 3)
        p.prizePanel = at(lastTask.x + (taskPanelWidth + 8 + prizeHalfWidth) * L, H - 130 * L, L);
    else
        p.prizePanel = at(lastTask.x + taskPanelWidth / 2 * L, H - 130 * L - prizeHeight * L, L);
    // The upright offsets are turned with the branch: 18, 40 and 33 now run down, while x is
    // counted from the branch's right end.
    const float x = p.sacuraBack.x, y = p.sacuraBack.y;
    if (shown)
        p.flowers = {at(x - 345 * L, y + 18 * L, L), at(x - 190 * L, y + 40 * L, L), at(x - 70 * L, y + 33 * L, L)};
    else
        p.flowers = {at(x - 275 * L, y + 18 * L, L), at(x - 122 * L, y + 40 * L, L), at(x + L, y + 33 * L, L)};
    p.iconDestroy = at(720 * L, H - 10 * L, 1.5f * L);
    p.iconSwap = at(600 * L, H - 10 * L, 1.5f * L);
}

void portrait(HudPlan& p, const HudFacts& f, const HudPlan& before) {
    const float L = p.unit, W = f.width, H = f.height;
    // The margin is narrower when the first column holds a cell, as the board then reaches further
    // left.
    const float M = f.leftItem == 0 ? 15 * L : 45 * L;
    uprightBranch(p, f, 4 * L + M, 335 * L);
    p.topPanel = at(38 * L + M, 80 * L, L, !f.tutorial);
    p.bottomPanel = at(38 * L + M, 197 * L, L, !f.tutorial);
    // The side and task panels keep their places, hidden.
    p.leftPanel = before.leftPanel, p.rightPanel = before.rightPanel, p.taskPanels = before.taskPanels;
    // The copied panels may come from a class that showed them, and titles() takes the side layout
    // from leftPanel.visible, so the flag has to be cleared after the copy.
    p.leftPanel.visible = p.rightPanel.visible = false;
    for (Place& panel : p.taskPanels) panel.visible = false;
    prizeBesideBranch(p, f);
    uprightFlowers(p, 275 * L, 122 * L, L);
    p.iconDestroy = at(W - 10 * L, H - 10 * L, L);
    p.iconSwap = at(W - 90 * L, H - 10 * L, L);
}

void square(HudPlan& p, const HudFacts& f) {
    const float L = p.unit, W = f.width, H = f.height;
    const float C = (W - designWidth * L) / 2;
    // Half of the board's move to the right is added, so the column moves in with it: at sx = 242
    // and L = 1, with a cell in column 0, M is 15 + 50 = 65.
    const float M = (f.leftItem == 0 ? 15 * L : 45 * L) + (p.sx - 142 * L) / 2;
    p.topPanel = at(38 * L + M, 80 * L, L, !f.tutorial);
    p.bottomPanel = at(38 * L + M, 197 * L, L, !f.tutorial);
    p.leftPanel = at(10 * L + (p.sx - 110 * L) / 2, 80 * L, L, false);
    p.leftPanelWidth = 180;
    uprightBranch(p, f, 4 * L + M, 335 * L);
    p.rightPanel = at(p.leftPanel.x, p.sacuraBack.y + f.branchHeight * L + 30 * L, L, false);
    p.rightPanelWidth = 180;
    for (int i = 0; i < 3; ++i) p.taskPanels[i] = at(W - taskPanelWidth * L - M, p.sy + 150 * L * i, L, false);
    prizeBesideBranch(p, f);
    uprightFlowers(p, 275 * L, 122 * L, L);
    p.iconDestroy = at(723 * L + C, H - 10 * L, L);
    p.iconSwap = at(643 * L + C, H - 10 * L, L);
}

void landscape(HudPlan& p, const HudFacts& f, const HudPlan& before) {
    const float L = p.unit, W = f.width, H = f.height;
    const bool shown = !f.tutorial;
    const float M = f.leftItem == 0 ? 5 * L : 35 * L;
    // Just under half of the board's extra offset moves the left column and the right side's
    // panels and buttons inwards: sx = 345 at L = 1 gives about 54.
    const float S = (p.sx - 230 * L) * 0.47f;
    p.leftPanel = at(M + S, 80 * L, L, shown);
    p.leftPanelWidth = 180;
    uprightBranch(p, f, p.leftPanel.x + 50 * L, p.leftPanel.y + 90 * L);
    p.rightPanel = at(p.leftPanel.x, p.sacuraBack.y + f.branchHeight * L + 10 * L, L, shown);
    p.rightPanelWidth = 180;
    const float taskY[] = {80, 190, 300};
    for (int i = 0; i < 3; ++i) p.taskPanels[i] = at(W - taskPanelWidth * L - S, taskY[i] * L, L, shown);
    // The hidden top panel takes only the new width scale: the moves number is sized by it.
    p.topPanel = before.topPanel;
    p.topPanel.scaleX = L;
    p.topPanel.visible = false;
    p.bottomPanel = before.bottomPanel;
    p.bottomPanel.visible = false;
    p.prizePanel = at(38 * L + M, H - 124 * L, L);
    uprightFlowers(p, 315 * L, 162 * L, 41 * L);
    p.iconDestroy = at(W - 5 * L - S, H - 115 * L, 1.2f * L);
    p.iconSwap = at(W - 5 * L - S, H - 25 * L, 1.15f * L);
}

// The panel's x is its left edge, and width is in units before scale.
float centreOf(const Place& panel, float width, float L) {
    return panel.x + width / 2 * L;
}

void titles(HudPlan& p, const HudFacts& f) {
    const float L = p.unit;
    // Visibility decides the layout, so the tutorial, whose side panels are hidden in every class,
    // takes the top-panel branches below even when tall or landscape.
    p.sideLayout = p.leftPanel.visible;
    p.rightPanelShown = p.rightPanel.visible;
    const float sideScale = p.kind == LayoutClass::Tall ? L : 0.75f * L;
    const float movesScale = p.sideLayout ? sideScale : 0.8f * p.topPanel.scaleX;
    const float otherScale = p.sideLayout ? sideScale : 0.8f * L;
    if (p.sideLayout)
        p.movesTitle = at(centreOf(p.leftPanel, p.leftPanelWidth, L), p.leftPanel.y + 10 * L, movesScale);
    else
        p.movesTitle = at(p.topPanel.x, p.topPanel.y + 10 * L, movesScale);
    p.timeTitle = p.movesTitle;
    if (p.sideLayout)
        p.orderTitle = at(centreOf(p.taskPanels[0], taskPanelWidth, L), p.taskPanels[0].y + 10 * L, otherScale);
    else
        p.orderTitle = at(p.bottomPanel.x, p.bottomPanel.y + 10 * L, otherScale);
    if (p.rightPanelShown)
        p.scoreTitle = at(centreOf(p.rightPanel, p.rightPanelWidth, L), p.rightPanel.y + 10 * L, otherScale);
    else
        p.scoreTitle = at(p.topPanel.x, p.topPanel.y + 80 * p.topPanel.scaleY, otherScale);
    // Overrides what the class function set: of the three only the first can show, stretched
    // below. The places of the others still position the goal icons.
    for (Place& panel : p.taskPanels) panel.visible = false;
    const int n = std::clamp(f.targets, 0, 3);
    p.taskPanels[0].visible = p.sideLayout && n > 0;
    // The first panel reaches over the others' places: down the right side, or along the bottom in the tall class.
    const Place& last = p.taskPanels[static_cast<size_t>(std::max(n, 1) - 1)];
    // The distance to the last panel in use is added to one panel's size: three goals give 145 +
    // 300 = 445 wide when tall, and 105 + 220 = 325 high in landscape.
    p.taskPanelWidth = taskPanelWidth + (last.x - p.taskPanels[0].x) / L;
    p.taskPanelHeight = taskPanelHeight + (last.y - p.taskPanels[0].y) / L;
    // Centred again, since the title was placed before the grown width was known.
    if (p.sideLayout) p.orderTitle.x = centreOf(p.taskPanels[0], p.taskPanelWidth, L);
}

// The goals panel cut after the rows in use, with its foot right under them.
void fitGoalsPanel(HudPlan& p, int goals) {
    // No goals still leaves one row. Two goals cut the panel at 83.5, so at unit 1 and y = 197 the
    // foot sits at 280.5.
    p.bottomPanelHeight = goalRowsEnd[static_cast<size_t>(std::max(goals, 1) - 1)];
    p.bottomPanelFoot = p.bottomPanel;
    p.bottomPanelFoot.y = p.bottomPanel.y + p.bottomPanelHeight * p.bottomPanel.scaleY;
}

void targets(HudPlan& p, const HudFacts& f) {
    const float L = p.unit;
    const int n = f.targets < 0 ? 0 : f.targets > 3 ? 3 : f.targets;
    fitGoalsPanel(p, n);
    for (int i = 0; i < 3; ++i) {
        Place image;
        if (p.sideLayout) {
            // The scale stays 1 here; the wanted size goes into targetWidths.
            image = at(p.taskPanels[i].x + 39.5f * L, p.taskPanels[i].y + 55 * L, 1);
            p.targetWidths[i] = targetWidthInPanel * L;
        } else {
            image = at(p.bottomPanel.x - 23 * L, p.bottomPanel.y + goalRows[static_cast<size_t>(i)] * L, 1);
            p.targetWidths[i] = targetWidthInRows * L;
        }
        // Slots without a goal are placed as well, but only their icon is marked hidden.
        image.visible = i < n;
        p.targetImages[i] = image;
        const float dx = p.rightPanelShown ? 64 * L : 44 * L, dy = p.rightPanelShown ? 10 * L : 6 * L;
        const bool score = f.scoreLevel && i == 0;
        // The score goal's number moves 30 units left and is drawn at L instead of 0.8 L, in the
        // first slot only.
        p.targetNumbers[i] = at(image.x + dx - (score ? 30 * L : 0), image.y + dy, score ? L : 0.8f * L);
        p.targetChecks[i] = at(image.x + dx, image.y - 2 * L, p.rightPanelShown ? 1.2f * L : L);
        p.targetBoxes[i] = p.rightPanelShown ? NumberBox{100, 75, 75, 50, 37} : NumberBox{50, 50, 50, 25, 25};
    }
}

void numbers(HudPlan& p) {
    const float L = p.unit;
    const float movesScale = p.topPanel.scaleX;
    if (p.sideLayout) {
        p.movesBox = {100, 60, 60, 50, 30};
        p.movesNumber = at(p.movesTitle.x, p.movesTitle.y + 47 * L, movesScale);
    } else {
        p.movesBox = {100, 50, 50, 50, 25};
        p.movesNumber = at(p.movesTitle.x, p.movesTitle.y + 38 * p.topPanel.scaleY, movesScale);
    }
    if (p.rightPanelShown) {
        p.scoreBox = {220, 75, 75, 110, 37};
        p.scoreNumber = at(p.scoreTitle.x, p.scoreTitle.y + 45 * L, 0.8f * L);
    } else {
        p.scoreBox = {100, 50, 35, 50, 25};
        p.scoreNumber = at(p.scoreTitle.x, p.scoreTitle.y + 21 * p.topPanel.scaleY, 0.8f * L);
    }
    p.timeBlink = at(p.movesTitle.x, p.movesTitle.y + 38 * movesScale, movesScale);
    // The holiday's panel stays whole on the stage.
    p.prizePanel.x = std::max(p.prizePanel.x, (prizeHalfWidth + 4) * L);
    p.prizeNumber = at(p.prizePanel.x, p.prizePanel.y + 74 * p.prizePanel.scaleY, p.prizePanel.scaleX);
}

}  // namespace

Place HudPlan::countUnder(const Place& button) const {
    // The button's place is its lower right corner. At scale 1.5 the inset is 0.2 * 76 * 1.5 =
    // 22.8, so a button at x = 720 has its count at 697.2; the count itself keeps scale L.
    const float in = countInset * boosterSize * button.scaleX;
    return {button.x - in, button.y - in, unit, unit};
}

LayoutClass layoutClassOf(float width, float height) {
    // The limits are strict: 730 by 1000 is about 1.3699 and still portrait, 730 by 1001 is tall.
    const float hw = height / width;
    if (hw > tallAbove) return LayoutClass::Tall;
    if (hw > portraitAbove) return LayoutClass::Portrait;
    if (hw > squareAbove) return LayoutClass::Square;
    return LayoutClass::Landscape;
}

HudPlan setUpPlan(float width, float height) {
    HudPlan p;
    // Width sets the unit here for every shape, unlike in planHud, and kind stays at its default.
    p.unit = width / designWidth;
    p.boardScale = p.unit;
    p.sx = static_cast<int>(142 * p.unit);
    p.sy = static_cast<int>(115 * p.unit);
    p.gemsTop = -p.sy / p.unit;
    p.gemsBottom = (height - p.sy) / p.unit;
    p.gemsLeft = -p.sx / p.unit;
    p.gemsRight = (width - p.sx) / p.unit;
    p.allBottom = (height - p.sy) / p.boardScale;
    p.topPanel = p.bottomPanel = at(0, 0, p.unit);
    p.leftPanel = p.rightPanel = at(0, 0, p.unit);
    for (Place& panel : p.taskPanels) panel = at(0, 0, p.unit);
    return p;
}

HudPlan planHud(const HudFacts& f, const HudPlan* previous) {
    // A copy, so the caller may store the result over the plan it passed in.
    const HudPlan before = previous ? *previous : setUpPlan(f.width, f.height);
    HudPlan p;
    p.kind = layoutClassOf(f.width, f.height);
    const bool wide = p.kind == LayoutClass::Square || p.kind == LayoutClass::Landscape;
    // Wide shapes are measured by height, the others by width: 1000 by 830 is square with L = 1,
    // 365 by 600 is tall with L = 0.5.
    p.unit = wide ? f.height / designHeight : f.width / designWidth;
    placeBoard(p, f);
    switch (p.kind) {
        case LayoutClass::Tall: tall(p, f); break;
        case LayoutClass::Portrait: portrait(p, f, before); break;
        case LayoutClass::Square: square(p, f); break;
        case LayoutClass::Landscape: landscape(p, f, before); break;
    }
    // Sets sideLayout, rightPanelShown and the title places that the next two calls read, so it
    // must run before them.
    titles(p, f);
    targets(p, f);
    numbers(p);
    return p;
}

}  // namespace play
