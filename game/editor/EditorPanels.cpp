/*
 * Builds the panels around the board, places them from an EditorPlan and keeps their numbers and
 * goal pictures in step with the shared LevelFields. build() has to come first, as layout() and
 * refresh() use the sprites it makes. Changes to numbers are not drawn at once: flags in
 * fields_.redraw are raised, and refresh() replaces the flagged sprites. Goal pictures have no
 * flag, so whoever changes a goal's type calls retexture(). partAt() works the other way, from a
 * touched object back to the field it stands for.
 */
#include "game/editor/EditorPanels.h"

#include "engine/display/Touch.h"
#include "game/editor/Brushes.h"
#include "game/levels/LevelCodes.h"

namespace editor {

namespace {

using engine::text::VAlign;

constexpr float titleScale = 0.8f, numberScale = 0.8f;
constexpr float goalWidth = 35, goalX = -23;
constexpr float goalRows[] = {35, 67, 100};
constexpr float goalNumberX = 24, goalNumberY = -14;
constexpr float movesTitleY = 10, scoreTitleY = 80, movesNumberY = 13;
constexpr int goalBox = 50, movesBox = 100, numberSize = 50;
constexpr float coloursPictureScale = 0.7f, coloursNumberScale = 1.5f, faintAlpha = 0.25f;
constexpr float coloursPivotX = 52, coloursPivotY = 20;
// Offsets of the four small pieces around the faint one, in order for Item2 to Item5.
constexpr float colourPlaces[][2] = {{-18, 15}, {12, 15}, {12, -18}, {-18, -18}};
// Rows of the goals panel in its own units: goal 1 above 50, goal 3 below 80; types in the left 50.
constexpr float typeColumn = 50, firstRowEnd = 50, lastRowStart = 80;

}  // namespace

EditorPanels::EditorPanels(LevelFields& fields, engine::AtlasPtr items, const core::TextSprites& sprites,
                           std::string language)
    : fields_(fields), items_(std::move(items)), sprites_(sprites), language_(std::move(language)) {}

// Without an atlas the picture gets an empty texture, so the panels can still be built and laid
// out.
engine::ImagePtr EditorPanels::image(const std::string& name) const {
    auto picture = std::make_shared<engine::Image>(items_ ? items_->texture(name) : engine::Texture{});
    picture->centrePivot();
    return picture;
}

// The word in the editor's language is used if the atlas has it, otherwise the English one: with
// "de", "moves_de" is tried before "moves_en". Titles take no touches, so a hit test can reach the
// panel beneath, which partAt() knows.
engine::ImagePtr EditorPanels::title(const std::string& word) const {
    const std::string own = word + "_" + language_;
    engine::ImagePtr picture = image(items_ && items_->has(own) ? own : word + "_en");
    picture->setTouchable(false);
    return picture;
}

// Makes a new sprite for every value. Position, scale and pivot are not carried over from an older
// sprite, so callers set them again after each replacement.
engine::ContainerPtr EditorPanels::number(int w, int size, VAlign vAlign, int value) const {
    core::TextBox box;
    box.w = w;
    box.h = goalBox;
    box.size = size;
    box.vAlign = vAlign;
    engine::ContainerPtr sprite = sprites_.createNumberSprite(box, std::to_string(value));
    sprite->setTouchable(false);
    return sprite;
}

void EditorPanels::build(engine::Container& scene) {
    // Kept as a plain pointer for refresh(), which adds new number sprites to it; the container
    // must outlive the use of these panels.
    scene_ = &scene;
    topPanel_ = image("panel2");
    bottomPanel_ = image("panel3");
    for (const auto& panel : {topPanel_, bottomPanel_}) {
        // The pivot was centred by image(); moving it to the top edge makes the plan's x the
        // panel's middle and its y the panel's top.
        panel->setPivotY(0);
        scene.addChild(panel);
    }
    buildColours(scene);
    movesTitle_ = title("moves");
    timeTitle_ = title("time");
    orderTitle_ = title("order");
    scoreTitle_ = title("score");
    const int type = fields_.header.levelType;
    // This visibility also decides which title placeMovesNumber() hangs the number on.
    movesTitle_->setVisible(type < 10);
    timeTitle_->setVisible(levels::isTimed(type));
    for (const auto& t : {movesTitle_, timeTitle_, orderTitle_, scoreTitle_}) scene.addChild(t);
    for (size_t goal = 0; goal < 3; ++goal) {
        targetImages_[goal] = image(goalPicture(fields_.header.goals[goal].type));
        targetImages_[goal]->on(engine::EventType::Touch, [this, goal](engine::Event& e) { onGoalTouch(goal, e); });
        scene.addChild(targetImages_[goal]);
        targetTexts_[goal] = number(goalBox, numberSize, VAlign::Center, fields_.header.goals[goal].counter);
        scene.addChild(targetTexts_[goal]);
    }
    // A level that opened without goal 1 keeps it unset.
    retexture(0);
    movesText_ = number(movesBox, numberSize, VAlign::Top, fields_.header.movesCounter);
    // Half the box width, 50 of 100, so that the number is centred on the x of its title.
    movesText_->setPivotX(movesBox / 2.0f);
    scene.addChild(movesText_);
    scoreText_ = number(movesBox, 30, VAlign::Top, 0);
    scoreText_->setVisible(false);
    scene.addChild(scoreText_);
    // No sprite for the colours number exists yet; the raised flag makes the first refresh()
    // create it.
    fields_.redraw.types = true;
}

void EditorPanels::buildColours(engine::Container& scene) {
    typesPanel_ = std::make_shared<engine::Container>();
    typesPanelImage_ = image("box");
    typesPanelImage_->setScale(coloursPictureScale);
    typesPanelImage_->setUseHandCursor(true);
    typesPanelImage_->on(engine::EventType::Touch, [this](engine::Event& e) { onColoursTouch(e); });
    typesPanel_->addChild(typesPanelImage_);
    engine::ImagePtr faint = image("Item1");
    faint->setAlpha(faintAlpha);
    faint->setScale(0.7f);
    // The pieces drawn over the box take no touches, so that taps land on typesPanelImage_, which
    // has the handler.
    faint->setTouchable(false);
    typesPanel_->addChild(faint);
    for (int i = 0; i < 4; ++i) {
        engine::ImagePtr piece = image("Item" + std::to_string(i + 2));
        piece->setScale(0.35f);
        piece->setPosition(colourPlaces[i][0], colourPlaces[i][1]);
        piece->setTouchable(false);
        typesPanel_->addChild(piece);
    }
    scene.addChild(typesPanel_);
}

// Sets the picture for the goal's present type and fits it to the goal column's width. For goal 1
// it also shows or hides the picture and its number according to hasGoal1.
void EditorPanels::retexture(size_t goal) {
    const engine::ImagePtr& picture = targetImages_[goal];
    if (!picture) return;
    if (goal == 0) {
        picture->setVisible(fields_.hasGoal1);
        picture->setTouchable(fields_.hasGoal1);
        targetTexts_[0]->setVisible(fields_.hasGoal1);
    }
    picture->setTexture(items_ ? items_->texture(goalPicture(fields_.header.goals[goal].type)) : engine::Texture{});
    picture->readjustSize();
    // The scale goes back to 1 so that the width read next is the texture's own and not the one
    // fitted earlier.
    picture->setScale(1);
    picture->centrePivot();
    const float natural = picture->width();
    // A picture 70 wide at unit 2 gets the scale 35 * 2 / 70 = 1. An empty texture has no width to
    // divide by and keeps the scale 1.
    if (natural > 0) picture->setScale(goalWidth * unit_ / natural);
}

void EditorPanels::layout(const EditorPlan& plan) {
    // Stored before anything else, because retexture() and the place functions called below scale
    // by unit_.
    unit_ = plan.unit;
    const float u = plan.unit;
    const PanelPlace& moves = plan.moves;
    const PanelPlace& targets = plan.targets;
    topPanel_->setPosition(moves.x, moves.y);
    topPanel_->setScale(moves.scale);
    bottomPanel_->setPosition(targets.x, targets.y);
    bottomPanel_->setScale(targets.scale);
    typesPanel_->setPosition(plan.colours.x, plan.colours.y);
    typesPanel_->setScale(plan.colours.scale);
    movesTitle_->setPosition(moves.x, moves.y + movesTitleY * moves.scale);
    movesTitle_->setScale(titleScale * moves.scale);
    scoreTitle_->setPosition(moves.x, moves.y + scoreTitleY * moves.scale);
    scoreTitle_->setScale(titleScale * moves.scale);
    timeTitle_->setPosition(moves.x, moves.y + movesTitleY * u);
    timeTitle_->setScale(titleScale * u);
    orderTitle_->setPosition(targets.x, targets.y + movesTitleY * u);
    orderTitle_->setScale(titleScale * u);
    // Each number is placed after its picture, whose position it is measured from. In the same way
    // the moves number comes after the titles.
    for (size_t goal = 0; goal < 3; ++goal) {
        targetImages_[goal]->setPosition(targets.x + goalX * u, targets.y + goalRows[goal] * u);
        retexture(goal);
        placeGoalNumber(goal);
    }
    placeMovesNumber();
    placeColoursNumber();
}

// The number stands right of the picture's centre and slightly above it: with unit 2 and a picture
// at (100, 200) it goes to (148, 172).
void EditorPanels::placeGoalNumber(size_t goal) {
    const engine::ImagePtr& picture = targetImages_[goal];
    targetTexts_[goal]->setPosition(picture->x() + goalNumberX * unit_, picture->y() + goalNumberY * unit_);
    targetTexts_[goal]->setScale(numberScale * unit_);
}

void EditorPanels::placeMovesNumber() {
    const engine::ImagePtr& anchor = movesTitle_->visible() ? movesTitle_ : timeTitle_;
    movesText_->setPosition(anchor->x(), anchor->y() + movesNumberY * unit_);
    movesText_->setScale(unit_);
}

void EditorPanels::placeColoursNumber() {
    // The sprite is missing until refresh() has run once, while layout() may come earlier.
    if (!typesText_) return;
    typesText_->setPivot(coloursPivotX, coloursPivotY);
    typesText_->setScale(coloursNumberScale * unit_);
}

// However often a value changed since the last call, its number is rebuilt once. The flag is
// lowered before the work, and each new sprite is placed at once, since layout() runs only on a
// change of size.
void EditorPanels::refresh() {
    Redraw& redraw = fields_.redraw;
    for (size_t goal = 0; goal < 3; ++goal) {
        if (!redraw.goals[goal]) continue;
        redraw.goals[goal] = false;
        // The hidden number of an unset goal 1 is left alone; a new sprite would not carry the
        // hidden state over.
        if (goal == 0 && !fields_.hasGoal1) continue;
        targetTexts_[goal]->removeFromParent();
        targetTexts_[goal] = number(goalBox, numberSize, VAlign::Center, fields_.header.goals[goal].counter);
        scene_->addChild(targetTexts_[goal]);
        placeGoalNumber(goal);
    }
    if (redraw.moves) {
        redraw.moves = false;
        movesText_->removeFromParent();
        movesText_ = number(movesBox, numberSize, VAlign::Top, fields_.header.movesCounter);
        movesText_->setPivotX(movesBox / 2.0f);
        scene_->addChild(movesText_);
        placeMovesNumber();
    }
    if (redraw.types) {
        redraw.types = false;
        if (typesText_) typesText_->removeFromParent();
        typesText_ = number(movesBox, numberSize, VAlign::Top, fields_.header.typesCounter);
        typesPanel_->addChild(typesText_);
        placeColoursNumber();
    }
}

void EditorPanels::onGoalTouch(size_t goal, engine::Event& event) {
    // Only the end of a touch on the picture counts, so one tap is one step; with Shift the step
    // goes backwards.
    if (!event.touch(targetImages_[goal].get(), engine::TouchPhase::Ended)) return;
    fields_.changeGoalType(goal, event.shift ? -1 : 1);
    retexture(goal);
}

void EditorPanels::onColoursTouch(engine::Event& event) {
    if (!event.touch(typesPanelImage_.get(), engine::TouchPhase::Ended)) return;
    fields_.changeColours(event.shift ? -1 : 1);
}

// Objects are recognised by identity, so only the panel pictures and goal pictures give a hit. For
// the goals the object merely says that the pointer is on that panel; the point picks the goal and
// the side.
EditorPanels::Hit EditorPanels::partAt(const engine::DisplayObject* object, engine::Point stagePoint) const {
    if (!object) return {};
    if (object == topPanel_.get()) return {Part::Moves, 0};
    if (object == typesPanelImage_.get()) return {Part::Colours, 0};
    const bool onGoals = object == bottomPanel_.get() || object == targetImages_[0].get() ||
                         object == targetImages_[1].get() || object == targetImages_[2].get();
    if (!onGoals) return {};
    // The goals panel is read in its own picture's units, whatever lies over it.
    const engine::Point local = bottomPanel_->globalToLocal(stagePoint);
    // Both limits belong to the outer rows: y 50 is still goal index 0, 65 is index 1 and 80 is
    // already index 2. A point at (60, 85) therefore means the amount of goal index 2.
    const size_t row = local.y <= firstRowEnd ? 0 : local.y >= lastRowStart ? 2 : 1;
    return {local.x < typeColumn ? Part::GoalType : Part::GoalAmount, row};
}

}  // namespace editor
