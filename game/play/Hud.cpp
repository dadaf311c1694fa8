/*
 * Creates the pictures around the board and places them by a plan computed elsewhere.
 * buildBackground() comes first, then build() makes the parts, and layout() can then run as often
 * as the stage changes, since it only moves, scales and shows what exists. The order in which
 * parts are added to the scene is their drawing order, later ones on top. Goals that have an icon
 * are packed into slots, and the slot number links a goal to its picture and its check mark. On
 * level 1 the parts are hidden after building, and layout() leaves the panels hidden.
 */
#include "game/play/Hud.h"

#include <map>

#include "game/levels/LevelCodes.h"

namespace play {

namespace {

constexpr int backgroundFromLevel = 73;
constexpr double flowerFps = 6;
// The stretchable middle of the panel picture: 11 by 11 starting at 20, 35. What lies outside it
// forms the borders, which keep their shape when a panel is resized.
constexpr engine::Rect panelCentre{20, 35, 11, 11};
constexpr float sidePanelHeight = 88, taskWidth = 145, taskHeight = 105;

// Goal types and their pictures; two types may share one, as 18 and 71 do. The map is built at the
// first call and kept, and its views point at literals, so returned names stay valid.
const std::map<int, std::string_view>& goalIcons() {
    static const std::map<int, std::string_view> icons = {
        {1, "Item1"},           {2, "Item2"},        {3, "Item3"},
        {4, "Item4"},           {5, "Item5"},        {6, "Item6"},
        {17, "fish_0018_08"},   {18, "BlowFish_00"}, {19, "sous_4"},
        {20, "Flower_anim_14"}, {21, "B"},           {31, "knife_b"},
        {41, "bomb_b"},         {61, "5el"},         {71, "BlowFish_00"},
        {73, "fish_0018_08"},
    };
    return icons;
}

// Shows the band of a picture from `top` to `bottom` (0 to 1 down its height) at its own size.
void showBand(engine::Image& image, float top, float bottom) {
    // Corners 0 and 1 are the upper pair, 2 and 3 the lower. The size is then cut by the same
    // share, so the picture is not squeezed: of a picture 200 high, the band from 0 to 0.6 is 120
    // high.
    image.setTexCoords(0, 0, top);
    image.setTexCoords(1, 1, top);
    image.setTexCoords(2, 0, bottom);
    image.setTexCoords(3, 1, bottom);
    image.setSize(image.texture().width(), image.texture().height() * (bottom - top));
}

// Applies all of a place except its visibility, which layout() sets itself where level 1 allows
// it. It overwrites scale and rotation, so values to be kept must be read before the call.
void put(engine::DisplayObject& object, const Place& place) {
    object.setPosition(place.x, place.y);
    object.setScaleX(place.scaleX);
    object.setScaleY(place.scaleY);
    object.setRotation(place.rotation);
}

}  // namespace

// An unknown type gives an empty name, which build() takes as a goal without a slot.
std::string_view goalIcon(int goalType) {
    const auto found = goalIcons().find(goalType);
    return found == goalIcons().end() ? std::string_view() : found->second;
}

Hud::Hud(engine::Container& scene, const Pictures& pictures, engine::animation::Group& animations)
    : scene_(scene), pictures_(pictures), animations_(animations) {}

void Hud::buildBackground(int level) {
    // Below level 73, or when the separate picture is not there, the atlas picture "back" is used.
    engine::Texture back = level >= backgroundFromLevel ? pictures_.loose("gameback2") : engine::Texture();
    if (!back) back = pictures_.item("back");
    bg = Pictures::image(back);
    // Both pictures are opaque: drawn without blending, which a software renderer does much faster.
    bg->setBlendMode(engine::BlendMode::None);
    scene_.addChild(bg);
}

engine::NineSlicePtr Hud::panel(float width, float height) {
    auto slice = std::make_shared<engine::NineSlice>(pictures_.item("pinkPan"), panelCentre);
    slice->setSize(width, height);
    // Touches pass through the panels to whatever lies beneath.
    slice->setTouchable(false);
    return slice;
}

engine::ImagePtr Hud::title(std::string_view word, const std::string& prefix) {
    // Looks for the word in the player's language, such as "moves_pt", and falls back to the
    // English picture when there is none.
    engine::Texture texture = pictures_.item(std::string(word) + "_" + prefix);
    if (!texture) texture = pictures_.item(std::string(word) + "_en");
    return Pictures::image(texture, 0.5f, 0.5f);
}

engine::ButtonPtr Hud::booster(std::string_view picture) {
    const engine::Texture texture = pictures_.item(picture);
    auto button = std::make_shared<engine::Button>(texture);
    // The pivot is the lower right corner, so the plan's position for a booster means that corner.
    button->setPivot(texture.width(), texture.height());
    button->setUseHandCursor(true);
    return button;
}

// Each hand turns about its pivot: point 171, 162 of the left picture is pinned at 45, 170. The
// left hand is added before the body and the right hand after it, so the body covers one and lies
// under the other. The whole stays hidden and takes no touches.
void Hud::buildCook() {
    boosterPointer = std::make_shared<engine::Container>();
    boosterPointerInner = std::make_shared<engine::Container>();
    cookL = Pictures::image(pictures_.item("cookLeftHand"));
    cookL->setPivot(171, 162);
    cookL->setPosition(45, 170);
    cookR = Pictures::image(pictures_.item("cookRightHand"));
    cookR->setPivot(18, 152);
    cookR->setPosition(145, 170);
    boosterPointerInner->addChild(cookL);
    boosterPointerInner->addChild(Pictures::image(pictures_.item("cookCorpse")));
    boosterPointerInner->addChild(cookR);
    boosterPointer->addChild(boosterPointerInner);
    boosterPointer->setTouchable(false);
    boosterPointer->setVisible(false);
}

void Hud::build(const HudLevel& level) {
    // Kept for layout(), which must not show again what hideAll() hides at the end of this method.
    tutorial_ = level.level == 1;
    const engine::Texture back = pictures_.item("vetka2");
    // GameScene::layOut() passes these sizes to the plan, so they must be set before the first
    // layout.
    if (back) branchWidth = back.width(), branchHeight = back.height();
    sacuraBack = Pictures::image(back);
    sacuraFront = Pictures::image(pictures_.item("vetka"), 0, 1);
    leftPanel = panel(100, sidePanelHeight);
    rightPanel = panel(180, sidePanelHeight);
    topPanel = Pictures::image(pictures_.item("panel2"), 0.5f, 0);
    bottomPanel = Pictures::image(pictures_.item("panel3"), 0.5f, 0);
    bottomPanelFoot = Pictures::image(pictures_.item("panel3"), 0.5f, 0);
    for (auto& task : taskPanels) task = panel(taskWidth, taskHeight);
    for (const auto& part :
         {engine::DisplayPtr(sacuraBack), engine::DisplayPtr(sacuraFront), engine::DisplayPtr(leftPanel),
          engine::DisplayPtr(rightPanel), engine::DisplayPtr(topPanel), engine::DisplayPtr(bottomPanel),
          engine::DisplayPtr(bottomPanelFoot)})
        scene_.addChild(part);
    for (auto& task : taskPanels) scene_.addChild(task);
    // On other levels prizePanel stays null, and layout() and hideAll() check for that.
    if (level.valentine) {
        prizePanel = Pictures::image(pictures_.item("prizePanel"), 0.5f, 0);
        scene_.addChild(prizePanel);
    }
    for (auto& flower : flowers) {
        flower = std::make_shared<engine::Clip>(pictures_.itemFrames("Flower_anim"), flowerFps);
        flower->setLoop(false);
        flower->pause();
        flower->setPivot(flower->width() / 2, flower->width() / 2);
        // Scale 0 means a closed flower; layout() reads the scale to tell closed from open.
        flower->setScale(0);
        flower->setTouchable(false);
        scene_.addChild(flower);
    }
    movesTitle = title("moves", level.languagePrefix);
    timeTitle = title("time", level.languagePrefix);
    orderTitle = title("order", level.languagePrefix);
    scoreTitle = title("score", level.languagePrefix);
    movesTitle->setVisible(levels::countsMoves(level.levelType));
    timeTitle->setVisible(levels::isTimed(level.levelType));
    for (const auto& part : {movesTitle, timeTitle, orderTitle, scoreTitle}) scene_.addChild(part);
    shown_ = 0;
    for (size_t goal = 0; goal < 3; ++goal) {
        const std::string_view icon = goalIcon(level.goalTypes[goal]);
        // Goals without a type or an icon take no slot, so the shown ones stand side by side. With
        // types 0, 3 and 17, goal 1 gets slot 0 and goal 2 gets slot 1.
        if (level.goalTypes[goal] == 0 || icon.empty()) continue;
        const size_t slot = static_cast<size_t>(shown_++);
        slots_[goal] = static_cast<int>(slot);
        targetImages[slot] = Pictures::image(pictures_.item(icon), 0.5f, 0.5f);
        // A score level hides the picture of its first goal, but the goal still keeps its slot.
        if (goal == 0 && levels::isScoreLevel(level.levelType)) targetImages[slot]->setVisible(false);
        targetChecked[slot] = Pictures::image(pictures_.item("checked"), 0.5f, 0.5f);
        targetChecked[slot]->setVisible(false);
        scene_.addChild(targetImages[slot]);
        scene_.addChild(targetChecked[slot]);
    }
    timeBlink = Pictures::image(pictures_.item("Blast_2_00010"), 0.5f, 0.5f);
    timeBlink->setBlendMode(engine::BlendMode::Add);
    timeBlink->setVisible(false);
    scene_.addChild(timeBlink);
    iconDestroy = booster("iconDestroy");
    iconSwap = booster("iconSwap");
    scene_.addChild(iconDestroy);
    scene_.addChild(iconSwap);
    buildCook();
    scene_.addChild(boosterPointer);
    // Comes last, since it can hide only what has been made.
    if (tutorial_) hideAll();
}

// Some parts may be null here: the prize panel without the valentine theme and the pictures of
// unused slots. Check marks, the blink and the booster pointer are left out because build() has
// already hidden them.
void Hud::hideAll() {
    for (const auto& part :
         {engine::DisplayPtr(sacuraBack), engine::DisplayPtr(sacuraFront), engine::DisplayPtr(leftPanel),
          engine::DisplayPtr(rightPanel), engine::DisplayPtr(topPanel), engine::DisplayPtr(bottomPanel),
          engine::DisplayPtr(bottomPanelFoot), engine::DisplayPtr(prizePanel), engine::DisplayPtr(movesTitle),
          engine::DisplayPtr(timeTitle), engine::DisplayPtr(orderTitle), engine::DisplayPtr(scoreTitle),
          engine::DisplayPtr(iconDestroy), engine::DisplayPtr(iconSwap)})
        if (part) part->setVisible(false);
    for (auto& list : {std::array<engine::DisplayPtr, 3>{flowers[0], flowers[1], flowers[2]},
                       std::array<engine::DisplayPtr, 3>{targetImages[0], targetImages[1], targetImages[2]},
                       std::array<engine::DisplayPtr, 3>{taskPanels[0], taskPanels[1], taskPanels[2]}})
        for (const auto& part : list)
            if (part) part->setVisible(false);
}

void Hud::placeBranch(const HudPlan& plan) {
    put(*sacuraBack, plan.sacuraBack);
    put(*sacuraFront, plan.sacuraFront);
}

// Makes one panel of any height from a single picture: an upper band cut to the planned height,
// and a foot cut from goalsPanelFootFrom to the picture's end. For a planned height of 180 in a
// picture 300 high, the upper band ends at 0.6. A picture without height is left alone, as it
// would be divided by.
void Hud::fitGoalsPanel(const HudPlan& plan) {
    const float h = bottomPanel->texture().height();
    if (h <= 0) return;
    showBand(*bottomPanel, 0, plan.bottomPanelHeight / h);
    showBand(*bottomPanelFoot, goalsPanelFootFrom / h, 1);
    put(*bottomPanelFoot, plan.bottomPanelFoot);
}

// Needs buildBackground() and build() to have run, because most parts are used without a check.
void Hud::layout(const HudPlan& plan, float width, float height) {
    bg->setWidth(width);
    bg->setHeight(height);
    placeBranch(plan);
    put(*topPanel, plan.topPanel);
    put(*bottomPanel, plan.bottomPanel);
    fitGoalsPanel(plan);
    // Own sizes, before the scale that put() sets: setWidth would divide by the scale of the last layout.
    leftPanel->setSize(plan.leftPanelWidth, sidePanelHeight);
    rightPanel->setSize(plan.rightPanelWidth, sidePanelHeight);
    put(*leftPanel, plan.leftPanel);
    put(*rightPanel, plan.rightPanel);
    for (size_t i = 0; i < 3; ++i) put(*taskPanels[i], plan.taskPanels[i]);
    // Only the first task panel takes its size from the plan; the other two keep the one from
    // build().
    taskPanels[0]->setSize(plan.taskPanelWidth, plan.taskPanelHeight);
    if (!tutorial_) {
        topPanel->setVisible(plan.topPanel.visible);
        bottomPanel->setVisible(plan.bottomPanel.visible);
        bottomPanelFoot->setVisible(plan.bottomPanel.visible);
        leftPanel->setVisible(plan.leftPanel.visible);
        rightPanel->setVisible(plan.rightPanel.visible);
        for (size_t i = 0; i < 3; ++i) taskPanels[i]->setVisible(plan.taskPanels[i].visible);
    }
    if (prizePanel) put(*prizePanel, plan.prizePanel);
    for (size_t i = 0; i < 3; ++i) {
        // put() overwrites both values, so they are read first: a flower keeps its turn through a
        // resize.
        const float scale = flowers[i]->scaleX(), turned = flowers[i]->rotation();
        put(*flowers[i], plan.flowers[i]);
        flowers[i]->setRotation(turned);
        // A closed flower stays closed; an open one takes the new unit.
        flowers[i]->setScale(scale == 0 ? 0 : plan.unit);
    }
    put(*movesTitle, plan.movesTitle);
    put(*timeTitle, plan.timeTitle);
    put(*orderTitle, plan.orderTitle);
    put(*scoreTitle, plan.scoreTitle);
    for (size_t slot = 0; slot < 3; ++slot) {
        if (!targetImages[slot]) continue;
        const engine::ImagePtr& image = targetImages[slot];
        const float own = image->texture().width();
        put(*image, plan.targetImages[slot]);
        // The plan gives the width wanted and the picture its own, so a picture 80 wide is scaled
        // by 0.75 to fill 60. One without a width takes the plan's unit.
        image->setScale(own > 0 ? plan.targetWidths[slot] / own : plan.unit);
        put(*targetChecked[slot], plan.targetChecks[slot]);
    }
    put(*iconDestroy, plan.iconDestroy);
    put(*iconSwap, plan.iconSwap);
    // Only the scale is set; the pointer's position is not part of the layout.
    boosterPointer->setScale(plan.unit);
}

}  // namespace play
