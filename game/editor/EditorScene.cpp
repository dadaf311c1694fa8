/*
 * Runs the level editor as a scene. Being added to the stage triggers setUp(), which opens the
 * level, then builds the board, its view and the panels, and lays them out. Touches on the board
 * paint with the current brush, while keys go through EditorKeys, which calls back into this
 * scene. Fields, board and save all work on one array inside the hand-over's edited levels, so
 * what is painted or saved is what the level scene later plays. Objects made during set-up may be
 * missing if the level could not be opened, hence the checks for them.
 */
#include "game/editor/EditorScene.h"

#include "engine/display/Stage.h"
#include "engine/display/Touch.h"
#include "game/editor/EditorSave.h"
#include "game/editor/LevelExports.h"
#include "game/levels/LevelCheck.h"
#include "game/levels/Levels.h"
#include "platform/Log.h"

namespace editor {

namespace {

using engine::animation::Easing;

constexpr double topBarDelay = 1.1, topBarSlide = 0.7;
constexpr double slowScale = 0.1, slowIn = 0.5, slowOut = 1;
constexpr int lastPlainBackground = 72;

// Gives "pt" for "pt_BR". Without an underscore find() returns npos and the whole code is kept.
std::string languagePrefix(const std::string& code) {
    return code.substr(0, code.find('_'));
}

}  // namespace

// Only the listeners are set up here; what needs a stage size waits for AddedToStage. keys_
// receives a scene still under construction, which is fine as long as its constructor merely
// stores the reference.
EditorScene::EditorScene(core::GameContext& context, LevelUpload& upload)
    : core::Scene(context.engine.clock()),
      ctx_(context),
      upload_(upload),
      preview_(context.engine.assets().atlas("items")),
      keys_(*this) {
    // Keys reach the editor wherever the focus lies.
    keyListener_ = ctx_.engine.stage().listen(engine::EventType::Key, [this](engine::Event& event) {
        // Without a board, as before set-up or after a failed opening, keys are dropped; the key
        // handlers use the board unchecked.
        if (!event.key || !setUp_ || !board_) return;
        if (event.key->down)
            keys_.keyDown(*event.key);
        else
            keys_.keyUp(*event.key);
    });
    // Follows the pointer over the whole stage, panels included, because the arrow keys need its
    // place there too.
    pointerListener_ = ctx_.engine.stage().listen(engine::EventType::Touch, [this](engine::Event& event) {
        if (!event.touches || event.touches->empty()) return;
        pointer_ = event.touches->front().global;
        pointerKnown_ = true;
    });
    on(engine::EventType::AddedToStage, [this](engine::Event&) { setUp(); });
}

EditorScene::~EditorScene() = default;

void EditorScene::showTopBar() {
    const auto& topBar = ctx_.overlays.topBar;
    if (!topBar) return;
    // The level panel shows this level when the editor plays it.
    topBar->updateLevel();
    if (topBar->visible()) return;
    topBar->setVisible(true);
    // The bar outlives the editor: its slide goes on when the editor is left early.
    ctx_.engine.clock().tween(topBar, topBarSlide, Easing::EaseOut)->delay(topBarDelay).to(engine::Property::PivotY, 0);
}

// Takes the edited copy if there is one, else makes it from the built-in level. Returns false if
// neither exists, leaving array_ and board_ unset.
bool EditorScene::openLevel() {
    level_ = ctx_.handOver.level;
    levels::EditedLevels& edited = ctx_.handOver.levelEdited;
    if (!edited.contains(level_)) {
        const levels::LevelArray* built = levels::Levels::builtIn().find(level_);
        if (!built) return false;
        // The edited copy is what every reader of the level takes from now on.
        edited[level_] = *built;
    }
    // Points into the edited levels themselves, so the entry must not be removed while the scene
    // uses it.
    array_ = &edited[level_];
    fields_.open(*array_);
    board_ = std::make_unique<EditorBoard>(*array_, fields_);
    board_->build();
    return true;
}

void EditorScene::setUp() {
    if (setUp_) return;
    setUp_ = true;
    off(engine::EventType::AddedToStage);
    showTopBar();
    // The map's running effects belong to its pages, not to the editor.
    ctx_.particles.removeParticles();
    engine::AssetLoader& assets = ctx_.engine.assets();
    const engine::AtlasPtr items = assets.atlas("items");
    // Level 72 still has the plain background from the atlas; 73 is the first with the painted
    // one.
    const bool painted = ctx_.handOver.level > lastPlainBackground;
    background_ = std::make_shared<engine::Image>(painted ? assets.texture("gameback2")
                                                          : (items ? items->texture("back") : engine::Texture{}));
    background_->setTouchable(false);
    addChild(background_);
    all_ = std::make_shared<engine::Container>();
    addChild(all_);
    if (!openLevel()) {
        platform::logWarning("editor: level {} has no array", ctx_.handOver.level);
        ctx_.shell.showError("Level " + std::to_string(ctx_.handOver.level) + " does not exist");
        // The change of scene goes through a zero delay, so that it is not made from within this
        // set-up handler.
        animations.delay(0, [this] { ctx_.shell.showMap(0); });
        return;
    }
    view_ = std::make_unique<BoardView>(*board_, items, ctx_.sprites, animations, ctx_.engine.clock());
    view_->build(*all_);
    board_->setChanges(view_.get());
    panels_ = std::make_unique<EditorPanels>(fields_, items, ctx_.sprites, languagePrefix(ctx_.language.language()));
    panels_->build(*this);
    // One redraw per frame gathers the changes that keys and touches made since the last one.
    frame_ = ctx_.engine.onFrame([this](double) {
        if (panels_) panels_->refresh();
    });
    all_->on(engine::EventType::Touch, [this](engine::Event& event) { onBoardTouch(event); });
    onResize();
    setBrush(currentBrush_);
}

// Works in each stage of set-up: without a background there is nothing to do, and without a board
// only the background is fitted. With a board, the panels must have been built as well.
void EditorScene::onResize() {
    engine::Stage* stage = this->stage();
    if (!stage || !background_) return;
    const float W = stage->stageWidth(), H = stage->stageHeight();
    background_->setWidth(W);
    background_->setHeight(H);
    if (!board_) return;
    plan_ = planEditor(W, H, ctx_.view.iScale, board_->leftItem);
    all_->setPosition(static_cast<float>(plan_.sx), static_cast<float>(plan_.sy));
    all_->setScale(plan_.boardScale);
    panels_->layout(plan_);
}

void EditorScene::setBrush(int code) {
    currentBrush_ = code;
    preview_.show(*this, code, pointer_);
    // Until the pointer has been seen the preview would stand at the corner, over the panels.
    if (!pointerKnown_) preview_.picture()->setVisible(false);
}

engine::DisplayPtr EditorScene::underPointer() {
    engine::DisplayPtr hit = hitTest(globalToLocal(pointer_));
    // A hit on the scene itself means that no child lies there, and counts as nothing.
    return hit.get() == this ? nullptr : hit;
}

std::optional<Cell> EditorScene::cellUnderPointer() {
    return view_ ? view_->cellOf(underPointer().get()) : std::nullopt;
}

void EditorScene::onBoardTouch(engine::Event& event) {
    const engine::Touch* touch = event.touch(all_.get());
    if (!touch || !board_) return;
    pointer_ = touch->global;
    pointerKnown_ = true;
    preview_.moveTo(touch->global);
    std::optional<Cell> cell;
    // A new touch paints the cell it began on. A moving one may have left that object, so the cell
    // is looked up again at its present place, which lets one drag paint many cells. In other
    // phases only the preview moves.
    if (touch->phase == engine::TouchPhase::Began) {
        cell = view_->cellOf(touch->target.lock().get());
    } else if (touch->phase == engine::TouchPhase::Moved) {
        cell = view_->cellOf(hitTest(globalToLocal(touch->global)).get());
    }
    if (cell) board_->paint(currentBrush_, *cell);
}

void EditorScene::slowMotion(bool on) {
    const double target = on ? slowScale : 1;
    // A held key repeats its key-down; the tween already on its way goes on.
    if (slowTarget_ == target) return;
    slowTarget_ = target;
    // Two running tweens would both write the time scale, so the old one stops first.
    if (slow_) slow_->stop();
    engine::Engine& engine = ctx_.engine;
    // Starts from the present scale, so a change of direction makes no jump: released at 0.55, the
    // scale is 0.55 + 0.45 * 0.5 = 0.775 halfway back to 1.
    const double from = engine.timeScale();
    slow_ = animations.tween(on ? slowIn : slowOut);
    // The callback is stored in the tween, so it holds a plain pointer; an owning one would make
    // the tween keep itself alive.
    engine::animation::Tween* tween = slow_.get();
    slow_->onUpdate(
        [&engine, tween, from, target] { engine.setTimeScale(from + (target - from) * tween->progress()); });
}

void EditorScene::saveAndPlay(bool keepLocal) {
    levels::LevelArray& array = *array_;
    // Saving comes before the check, which reads the finished array.
    saveMission(fields_, *board_, array);
    if (const std::string problem = levels::checkLevel(array); !problem.empty()) {
        // The work stays as it is, in the editor, for the developer to mend.
        array[1] = fields_.openedVersion;
        // Saving may have moved goals to other places; their numbers follow through the redraw
        // flags, but the pictures have to be set here.
        for (size_t goal = 0; goal < 3; ++goal) panels_->retexture(goal);
        platform::logWarning("editor: level {} cannot be played: {}", level_, problem);
        ctx_.shell.showError("This level cannot be played: " + problem);
        return;
    }
    // Showing the level disposes this scene, so everything needed afterwards is taken out of the
    // members first. The array belongs to the hand-over and stays.
    core::GameContext& ctx = ctx_;
    LevelUpload& upload = upload_;
    const int level = level_, version = fields_.openedVersion;
    // The level scene reads the array as it is shown; this scene is disposed meanwhile.
    ctx.shell.showLevel();
    // Copied before the version is put back, so the line carries the version that saveMission()
    // wrote, while the document built further down carries the opened one.
    ctx.engine.platform().clipboard().setText(sourceLine(level, array));
    array[1] = version;
    const bool developerDesktop = ctx.mode.debug && !ctx.mode.testServer;
    // Shift with E keeps the level local, as does debug mode without the test server.
    if (keepLocal || developerDesktop) return;
    const std::string document = levelsDocument(levels::Levels::builtIn(), ctx.handOver.levelEdited);
    platform::trace("levels document: {}", document);
    upload.send(document);
}

// Drops the handlers that capture this scene before its parts are cleared. The time scale belongs
// to the engine and would stay slow if the editor were left with S held, so it returns to 1 once
// the tween is gone.
void EditorScene::dispose() {
    keyListener_.reset();
    pointerListener_.reset();
    frame_.reset();
    slow_.reset();
    if (all_) all_->off(engine::EventType::Touch);
    if (view_) view_->clear();
    if (setUp_) ctx_.engine.setTimeScale(1);
    core::Scene::dispose();
}

}  // namespace editor
