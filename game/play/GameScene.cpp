/*
 * Builds a playable level once the scene reaches the stage, then drives it from a frame callback
 * and from touch and key events. setUp() starts the board from the hand-over, builds the HUD
 * around it, lays everything out and only then subscribes to frames and touches. Each updateGame()
 * runs the numbers and the level timer, then the board, then the view, so the picture shows the
 * state of the same frame. createGameOver() asks the board to end, and the board reports the end
 * through onLevelOver(), where finish() hands over the result. The board's waitExit flag marks a
 * level that is over and is tested in several of these methods.
 */
#include "game/play/GameScene.h"

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/Touch.h"
#include "game/board/CardUtil.h"
#include "game/core/AssetQueues.h"
#include "game/levels/Levels.h"
#include "game/play/LevelEnd.h"
#include "platform/Log.h"

namespace play {

namespace {

using engine::animation::Easing;

// The bar waits 1.1 and then slides for 0.7, so it stands in place 1.8 after the call.
constexpr double topBarDelay = 1.1, topBarSlide = 0.7;
constexpr double offlineEndDelay = 0.01;
// A win raises the player's last level only below this number: winning 9999 can raise it to 10000,
// winning 10000 changes nothing.
constexpr int lastLevelRaised = 10000;
constexpr int slowFrameRate = 25;
constexpr double interstitialAfter = 3;

// Cuts a language code at its first underscore: "pt_BR" gives "pt", and "en" comes back whole.
// Hud::title() uses the result as the ending of a picture name.
std::string languagePrefix(const std::string& code) {
    const size_t cut = code.find('_');
    return cut == std::string::npos ? code : code.substr(0, cut);
}

}  // namespace

// Members are initialised in the order the class declares them, whatever this list says. The board
// takes the view's address, and the later parts take references to the board, the HUD and the
// services, so a member moved in the header can hand out something not yet built. The random
// generator is shared by the score bar and the boosters.
GameScene::GameScene(core::GameContext& context, Services services)
    : core::Scene(context.engine.clock()),
      ctx_(context),
      services_(std::move(services)),
      pictures_(context.engine.assets()),
      random_(std::random_device{}()),
      view_(context.engine.assets().atlas("items"), context.engine.clock()),
      board_(*this, &view_),
      hud_(*this, pictures_, animations),
      numbers_(*this, context.sprites, animations, hud_),
      scoreBar_(hud_, animations, [this] { return std::uniform_real_distribution<double>(0, 1)(random_); }),
      floats_(animations, context.mode.isSoftware),
      boosters_(*this, context, services_, board_, hud_, animations, random_),
      offer_(*this, context, services_, board_, pictures_, animations),
      banner_(context, pictures_, animations),
      tutorial_(context.sprites, pictures_, animations),
      keys_(*this) {
    drawN_ = ctx_.engine.platform().window().frameRate() < slowFrameRate ? 2 : 1;
    // The level hears every key from its making to its release, whatever lies over it.
    keyDown_ = ctx_.engine.stage().listen(engine::EventType::Key, [this](engine::Event& event) {
        if (!event.key) return;
        if (event.key->down)
            keys_.keyDown(*event.key);
        else
            keys_.keyUp(*event.key);
    });
    // The stage size is needed for the plan, and there is no stage yet in the constructor, so the
    // real building waits for this event.
    on(engine::EventType::AddedToStage, [this](engine::Event&) { setUp(); });
    banner_.onBooster = [this] { boosters_.arm(true); };
    banner_.shopOpen = [this] { return waitShop; };
    offer_.movesChanged = [this](bool pulse) { onMovesChanged(pulse); };
    // With no moves left when the offer closes, the level ends. Otherwise play goes on, and a
    // board on which the check finds no move is shuffled.
    offer_.closed = [this] {
        if (board_.level.movesCounter == 0) return createGameOver();
        if (!board::CardUtil::cardCheckMoves(board_.items, board_.level.width, board_.level.height))
            board_.shuffle.autoShuffle(true);
    };
}

GameScene::~GameScene() = default;

// Without `slide` the bar is just hidden. With it, a bar that is already visible is left alone, so
// the call from finish() slides it in only where setUp() had hidden it, as on level 1.
void GameScene::showTopBar(bool slide) {
    const auto& topBar = ctx_.overlays.topBar;
    if (!topBar) return;
    if (!slide) return topBar->setVisible(false);
    if (topBar->visible()) return;
    topBar->setVisible(true);
    animations.tween(topBar, topBarSlide, Easing::EaseOut)->delay(topBarDelay).to(engine::Property::PivotY, 0);
}

void GameScene::setUp() {
    // One scene is set up once, even if it is added to the stage again.
    if (setUp_) return;
    setUp_ = true;
    off(engine::EventType::AddedToStage);
    const int level = ctx_.handOver.level;
    // The map's page effects end with the map, whichever way the level was reached.
    ctx_.particles.removeParticles();
    showTopBar(level != 1);
    engine::Stage& stage = *this->stage();
    // A first plan from the stage size alone, to place the board's container. layOut() replaces it
    // when the level and the HUD's picture sizes are known.
    plan_ = setUpPlan(stage.stageWidth(), stage.stageHeight());
    hud_.buildBackground(level);
    all_ = std::make_shared<engine::Container>();
    all_->setPosition(static_cast<float>(plan_.sx), static_cast<float>(plan_.sy));
    all_->setScale(plan_.boardScale);
    addChild(all_);
    const levels::LevelArray* array = levels::Levels::builtIn().find(level, &ctx_.handOver.levelEdited);
    // A code may name a level that does not exist, or a position that does not fit its board.
    if (!array) return refuse("Wrong level", "the level does not exist");
    // The settings are filled before startBoard(), so the board starts with them in place.
    board::BoardSettings& settings = board_.settings;
    settings.sound = enableSound;
    settings.software = ctx_.mode.isSoftware;
    settings.offline = services_.isOffline();
    const auto theme = ctx_.parameters.find("holyday");
    settings.valentine = theme != ctx_.parameters.end() && core::knownTheme(theme->second) == "valentine";
    settings.showPlaceholders = ctx_.mode.debug;
    settings.mobile = ctx_.mode.isMobile;
    settings.iScale = plan_.unit;
    startMode_ = startBoard(board_, ctx_.handOver, *array);
    if (startMode_ == StartMode::Refused) return refuse("Wrong position", "the position does not fit its board");
    view_.build(board_);
    // Touches land on the board's cells whatever is drawn there.
    const float half = static_cast<float>(board::Size) / 2;
    // Cell centres lie at multiples of Size, so the board begins half a cell before the origin. A
    // board 8 cells wide spans from -0.5 to 7.5 times Size, and the area is moved by -half to
    // cover just that.
    auto area = std::make_shared<engine::Quad>(static_cast<float>(board_.level.width * board::Size),
                                               static_cast<float>(board_.level.height * board::Size));
    area->setPosition(-half, -half);
    area->setAlpha(0);
    all_->addChildAt(area, 0);
    all_->addChildAt(view_.root(), 1);
    view_.setCounterFont(ctx_.engine.assets().font("goldn"));
    HudLevel hudLevel;
    hudLevel.level = level;
    hudLevel.levelType = board_.level.levelType;
    for (size_t i = 0; i < 3; ++i) {
        hudLevel.goalTypes[i] = board_.level.goals[i].type;
        // Remembers the counts the HUD starts with, so that onGoalsChanged() flags a goal only
        // when its count differs from these.
        drawnGoals_[i] = board_.level.goals[i].counter;
    }
    hudLevel.valentine = settings.valentine;
    hudLevel.languagePrefix = languagePrefix(ctx_.language.language());
    // Comes after the background and the board's container were added, so the HUD's parts are
    // drawn over both.
    hud_.build(hudLevel);
    numbers_.prizeChanged = hudLevel.valentine;
    floats_.init(*all_, ctx_.engine.assets().font("goldn"));
    scoreBar_.fill.setStars(board_.level.stars);
    scoreBar_.fill.setScore(board_.level.score);
    numbers_.previousScore = board_.level.score;
    // The boosters keep a pointer to the member, not to one plan. layOut() assigns the new plan
    // into the same object, so they see it without being told.
    boosters_.setPlan(&plan_);
    // Needs the HUD's pictures: Hud::layout() uses them without checking that build() has run.
    layOut();
    for (const char* name : core::Player::boosterNames) ctx_.player.booster(name).n0 = -1;
    boosters_.update();
    if (startMode_ == StartMode::Replay) ctx_.engine.setTimeScale(1);
    if (level == 1) {
        board_.waitTutorial = true;
        tutorial_.build(*all_);
        // Laid out a second time now that the tutorial's parts are in the board's container.
        layOut();
    }
    // Frames and touches are taken only from here on, when all the parts they reach exist. A
    // refused level returns earlier and gets neither.
    frame_ = ctx_.engine.onFrame([this](double seconds) { updateGame(seconds); });
    all_->on(engine::EventType::Touch, [this](engine::Event& event) { onBoardTouch(event); });
    hud_.iconDestroy->onTriggered([this] { boosters_.arm(true); });
    hud_.iconSwap->onTriggered([this] { boosters_.arm(false); });
    if (startMode_ != StartMode::Replay) board_.hintCounter = 0;
    if (level == 1 && tutorial_.step() == 1) tutorial_.next(board_, plan_);
    // Brings the view up to the board's state before the first frame runs.
    view_.sync(board_);
}

// The player sees `message`, the log gets `why`. The hand-over's flags are cleared because that
// object belongs to the context and outlives this scene.
void GameScene::refuse(const std::string& message, const std::string& why) {
    platform::logWarning("level {}: {}", ctx_.handOver.level, why);
    ctx_.shell.showError(message);
    ctx_.handOver.clearFlags();
    // The map comes after this event: the scene is being shown now.
    animations.delay(0, [this] { ctx_.shell.showMap(0); });
}

// A snapshot by value. updateGame() takes one before the timer and a fresh one after it, so the
// second holds the move count as runTimer() left it.
HudCounts GameScene::counts() const {
    HudCounts c;
    for (size_t i = 0; i < 3; ++i) c.goals[i] = board_.level.goals[i].counter;
    c.moves = board_.level.movesCounter;
    c.score = board_.level.score;
    c.prize = board_.level.prizeCounter;
    c.scoreLevel = board_.level.scoreLevel();
    return c;
}

// Recomputes every place from the stage size and the current facts. It runs in setUp() and on each
// resize, and does nothing while there is no stage or no board container. The plan comes first,
// since all the later steps read it.
void GameScene::layOut() {
    engine::Stage* stage = this->stage();
    if (!stage || !all_) return;
    const float W = stage->stageWidth(), H = stage->stageHeight();
    HudFacts facts;
    facts.width = W;
    facts.height = H;
    facts.tutorial = ctx_.handOver.level == 1 || board_.level.level == 1;
    facts.leftItem = board_.bounds.leftItem;
    facts.targets = hud_.shownGoals();
    facts.scoreLevel = board_.level.scoreLevel();
    facts.branchWidth = hud_.branchWidth;
    facts.branchHeight = hud_.branchHeight;
    // The previous plan goes in as an input and is then overwritten by the result.
    plan_ = planHud(facts, &plan_);
    // The numbers were drawn for the old places, so all of them are flagged for drawing again.
    numbers_.flagAll();
    all_->setPosition(static_cast<float>(plan_.sx), static_cast<float>(plan_.sy));
    all_->setScale(plan_.boardScale);
    board_.settings.allBottom = plan_.allBottom;
    board_.settings.iScale = plan_.unit;
    hud_.layout(plan_, W, H);
    boosters_.layout(W, H);
    scoreBar_.crop();
    for (const auto& [count, button] :
         {std::pair{boosters_.destroyCount, plan_.iconDestroy}, std::pair{boosters_.swapCount, plan_.iconSwap}}) {
        // A count that has not been made yet is passed over; the first layout in setUp() runs
        // before boosters_.update().
        if (!count) continue;
        const Place on = plan_.countUnder(button);
        count->setPosition(on.x, on.y);
        count->setScale(on.scaleX);
    }
    if (const auto& prize = numbers_.prizeText) {
        prize->setPosition(plan_.prizeNumber.x, plan_.prizeNumber.y);
        prize->setScale(plan_.prizeNumber.scaleX);
    }
    offer_.layout(W, H);
    banner_.layout(ctx_.view.iScale, H);
    // A new size changes the cost of drawing, so the rate is measured afresh, except when the
    // level is over.
    if (!board_.waitExit) resetFps();
    // A scene that carries a filter has its fade taken off and put on again, after the new layout
    // is in place.
    if (filter()) {
        ctx_.shell.unfade();
        ctx_.shell.fade();
    }
}

void GameScene::onResize() {
    layOut();
}

// Gives the lowest edge, in stage coordinates, of the visible panels above the board, or 0 when
// there are none. With the board at 120, a panel ending at 100 counts and one ending at 300 does
// not.
float GameScene::topPanelsBottom() const {
    const engine::DisplayObject* space = stage();
    if (!space) return 0;
    float bottom = 0;
    for (const engine::DisplayPtr& panel : {engine::DisplayPtr(hud_.leftPanel), engine::DisplayPtr(hud_.rightPanel),
                                            engine::DisplayPtr(hud_.topPanel), engine::DisplayPtr(hud_.bottomPanel)}) {
        if (!panel || !panel->visible()) continue;
        // A panel wholly above the board stands along the top; the others stand beside the board.
        const engine::Rect r = panel->bounds(space);
        if (r.bottom() <= static_cast<float>(plan_.sy)) bottom = std::max(bottom, r.bottom());
    }
    return bottom;
}

// Goes back to drawing every frame at the full rate and starts the measurement again. The clock
// value must be scaled by 1000 here exactly as in updateGame(), or the probe would compare two
// different units.
void GameScene::resetFps() {
    drawN_ = 1;
    ctx_.engine.platform().window().setFrameRate(FrameRateProbe::fullRate);
    probe_.reset(ctx_.engine.platform().clock().now() * 1000);
}

void GameScene::setFrameRate(const FrameRateProbe::Decision& decision) {
    platform::logInfo("the level draws at {} frames a second ({:.1f} measured)", decision.frameRate,
                      decision.measuredRate);
    ctx_.engine.platform().window().setFrameRate(decision.frameRate);
    drawN_ = decision.drawN;
    fps_ = decision.fps();
    // Anti-aliasing is only ever switched off here; resetFps() does not bring it back.
    if (decision.antiAliasingOff) ctx_.engine.setAntiAliasing(0);
}

void GameScene::updateGame(double scaledSeconds) {
    if (paused || !setUp_ || !all_) return;
    if (const auto decision = probe_.frame(ctx_.engine.platform().clock().now() * 1000)) setFrameRate(*decision);
    const double scale = ctx_.engine.timeScale();
    // Takes the time scale back out, so the board gets real seconds and the scale separately. At
    // scale 4 a frame reported as 0.064 becomes 0.016. A scale of 0 is not divided by.
    const double seconds = scale > 0 ? scaledSeconds / scale : scaledSeconds;
    // Sound and connection can change during play, so both are read again on each frame.
    board_.settings.sound = enableSound;
    board_.settings.offline = services_.isOffline();
    if (!board_.waitExit) {
        // The order matters: goals first, then the timer, then the remaining numbers, so a second
        // that has just passed is shown in this frame and not in the next.
        numbers_.refreshGoals(counts(), plan_);
        runTimer();
        numbers_.refreshRest(counts(), plan_);
    }
    board_.drawN = static_cast<int>(drawN_);
    board_.frame(seconds, scale);
    view_.sync(board_);
    if (!board_.waitExit) scoreBar_.frame(plan_.unit);
    all_->setTouchable(board_.touchable && !board_.waitExit);
    tellWhenAwaitingMove();
}

// Tells the service on the change from not waiting to waiting, not on each frame of the wait. The
// last state is kept even when no service is set.
void GameScene::tellWhenAwaitingMove() {
    const bool awaiting = board_.awaitsMove();
    if (awaiting && !awaitingMove_ && services_.awaitingMove) services_.awaitingMove();
    awaitingMove_ = awaiting;
}

// On timed levels movesCounter holds the time left. The clock stands still under the offer, the
// help, the shop and the tea phase, and stops at 0, so an expired timer is not run again on later
// frames.
void GameScene::runTimer() {
    board::LevelState& level = board_.level;
    if (!level.timed() || board_.waitChance || waitHelp || waitShop || board_.waitTea || level.movesCounter <= 0)
        return;
    const LevelTimer::Tick tick = timer_.frame(level.movesCounter, drawN_, fps_);
    // The frames between two whole seconds end here; the numbers are flagged once a second.
    if (!tick.second) return;
    if (tick.warning) {
        const engine::ImagePtr& blink = hud_.timeBlink;
        // A blink still running from the last second would fade and hide this one, so it is
        // stopped first.
        animations.stopTweensOf(blink.get());
        blink->setVisible(true);
        // Fading from 3 to 0 keeps the value above 1 for the first two thirds of its range, so the
        // flash stays strong before it goes.
        blink->setAlpha(3);
        blink->setScale(0.3f);
        engine::Image* raw = blink.get();
        animations.tween(blink, 0.3, Easing::EaseOut)->scaleTo(1).fadeTo(0).onComplete([raw] {
            raw->setVisible(false);
        });
        playNamed("level_19_timer_10_seconds_1_sfx");
        numbers_.movesScale = true;
    }
    numbers_.movesChanged = true;
    if (tick.timeUp && !board_.locked) timeUp();
}

// A timed score level whose score has reached the order goes on to the tea phase. Any other level
// has run out: offline it ends, online the continue offer opens.
void GameScene::timeUp() {
    board::LevelState& level = board_.level;
    if (level.is(levels::LevelTypeCode::ScoreTimed) && level.score >= level.orderScore) {
        if (board_.waitTea) return;
        board_.locked = true;
        return board_.goals.startTea();
    }
    playNamed("level_19_timer_10_seconds_2_sfx");
    if (services_.isOffline()) {
        // The end is put off through the animations, so the level does not finish in the middle of
        // updateGame().
        animations.delay(offlineEndDelay, [this] { createGameOver(); });
        return;
    }
    offer_.show();
    board_.touchable = false;
    // Stops runTimer() while the player decides.
    board_.waitChance = true;
}

void GameScene::playNamed(const std::string& name) {
    if (!enableSound) return;
    if (const auto sound = ctx_.engine.assets().sound(name)) sound->play(false, 1);
}

// Has two meanings: in a running level it ends the board, and once the board waits for the exit it
// leaves for the map. exitLevel() relies on this to serve both cases.
void GameScene::createGameOver() {
    if (board_.waitExit) return showMapScene();
    board_.gameOver();
}

void GameScene::onLevelOver(bool noMoves) {
    finish(noMoves);
}

void GameScene::finish(bool /*noMoves*/) {
    // The board calls once; a level ends and reports its result once.
    if (finished_) return;
    finished_ = true;
    showTopBar(true);
    ctx_.engine.setTimeScale(1);
    core::LevelHandOver& handOver = ctx_.handOver;
    // A replay or a level opened from a position does not raise the player's progress; its stored
    // history is cleared instead.
    const bool replayOrPosition = handOver.flagReplay || handOver.flagPosition;
    core::LevelResult result = resultOf(board_, replayOrPosition);
    if (!replayOrPosition) {
        // The maximum keeps an older level from lowering progress: with 12 reached, winning level
        // 5 leaves 12, while winning level 12 gives 13.
        if (result.win && result.level < lastLevelRaised)
            ctx_.player.setLevelLast(std::max(ctx_.player.levelLast(), result.level + 1));
    } else {
        handOver.historyPlay.clear();
        handOver.historyPosition.clear();
    }
    ctx_.shell.trackPageview("/level " + std::to_string(result.level) + (result.win ? " complete" : " fail"));
    ctx_.shell.finishLevel(result);
    if (screens::EndScreen* end = endScreen()) end->show(result);
    if (ctx_.mode.isMobile && services_.showInterstitial) {
        animations.delay(interstitialAfter, [this] {
            // Only over the end screen of this level.
            const screens::EndScreen* end = endScreen();
            // The end screen is looked up again after the wait, because it may have been closed
            // meanwhile.
            if (!end || !end->visible()) return;
            services_.showInterstitial();
        });
    }
}

void GameScene::showMapScene(int page) {
    setTouchable(false);
    // Page 0 asks the service as well as -1 does. Without the service, the maximum below turns -1
    // into page 0.
    if (page <= 0 && services_.currentMapN) page = services_.currentMapN();
    ctx_.shell.showMap(std::max(page, 0));
    // The page places the picture itself once the player is known; the level does so in any case.
    if (services_.placeAvatar) services_.placeAvatar();
}

// Nothing is reset here: the shell shows a level again, and the new scene does its own setUp().
void GameScene::recreateGame() {
    ctx_.shell.showLevel();
}

// The frame and key handles go first, so that neither calls into parts being taken down. The
// container is checked because a scene may be disposed of before it was ever set up. The base
// class comes last.
void GameScene::dispose() {
    frame_ = {};
    keyDown_ = {};
    if (all_) all_->off(engine::EventType::Touch);
    touched_.clear();
    setFilter(nullptr);
    board_.timeline.clear();
    banner_.remove();
    core::Scene::dispose();
}

// The point is turned into the container's own units, so the board's scale and position drop out.
// at() takes the row first, hence y before x. Cells whose type is 0 or less count as no piece.
board::CardPtr GameScene::pieceAt(engine::Point stagePoint) const {
    if (!all_) return nullptr;
    const engine::Point local = all_->globalToLocal(stagePoint);
    const board::CardPtr card = board_.at(board::cellOf(local.y), board::cellOf(local.x));
    return card && card->type > 0 ? card : nullptr;
}

void GameScene::onBoardTouch(engine::Event& event) {
    if (!event.touches) return;
    for (const engine::Touch& touch : *event.touches) {
        // Touches off the board are skipped, but a hover is let through, so leaving the board is
        // noticed too.
        if (!touch.isOn(all_.get()) && touch.phase != engine::TouchPhase::Hover) continue;
        const engine::Point at = touch.location(*all_);
        board::Touch boardTouch;
        boardTouch.x = at.x;
        boardTouch.y = at.y;
        board::CardPtr card;
        switch (touch.phase) {
            case engine::TouchPhase::Hover:
                // The piece under the mouse takes a waiting booster's tint.
                keys_.setPointer(touch.global);
                card = pieceAt(touch.global);
                boardTouch.phase = board::TouchPhase::Hover;
                break;
            case engine::TouchPhase::Began:
                card = pieceAt(touch.global);
                touched_[touch.id] = card;
                boardTouch.phase = board::TouchPhase::Began;
                break;
            case engine::TouchPhase::Moved: boardTouch.phase = board::TouchPhase::Moved; break;
            case engine::TouchPhase::Ended: boardTouch.phase = board::TouchPhase::Ended; break;
            case engine::TouchPhase::Cancelled: boardTouch.phase = board::TouchPhase::Cancelled; break;
            // This continues the loop over the touches, not the switch: a finger at rest sends
            // nothing to the board.
            case engine::TouchPhase::Stationary: continue;
        }
        keys_.setPointer(touch.global);
        // Moves and ends belong to the piece the touch began on, even when the finger is now over
        // another one. `card` holds its own pointer, so the entry can be erased next.
        if (!card) card = touched_[touch.id];
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Cancelled)
            touched_.erase(touch.id);
        // An untouchable board still hears a touch end, so that a piece held from before is let go.
        if (!card) continue;
        const engine::Point moved = touch.movement(*all_);
        // The movement is given in the piece's own scale: 10 units on a piece drawn at 0.5 become
        // 20. A scale of 0 or less counts as 1.
        const double scale = card->scaleX > 0 ? card->scaleX : 1;
        boardTouch.moveX = moved.x / scale;
        boardTouch.moveY = moved.y / scale;
        // True within half a cell of the piece's centre on both axes, the edges included.
        boardTouch.stillOnPiece =
            std::abs(at.x - card->x) <= board::Size / 2 && std::abs(at.y - card->y) <= board::Size / 2;
        board_.swap.onTouch(card, boardTouch);
    }
}

}  // namespace play
