/*
 * Plays the whole game without a window, with random input drawn from a seed, and looks after each
 * step for a logged error, an impossible value or a screen that nothing leads out of. The game and
 * its platform are started first, then each step performs one weighted action, lets game time pass
 * and is checked. Time moves through one helper that also keeps the monkey's clock, which the test
 * for a standing screen relies on. That test compares a text describing the visible state, so what
 * the text contains decides what counts as a change. The run ends at the first fault, reported
 * with the seed and the last actions.
 */
#include "Monkey.h"

#include <algorithm>
#include <sstream>
#include <typeinfo>

#include <fmt/format.h>

#include "engine/display/Button.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "game/App.h"
#include "game/CommandLine.h"
#include "game/Factories.h"
#include "game/board/Card.h"
#include "game/board/CardUtil.h"
#include "game/editor/EditorScene.h"
#include "game/levels/LevelArray.h"
#include "game/map/MapScene.h"
#include "game/play/GameScene.h"
#include "platform/Log.h"

namespace robust {

namespace {

constexpr double frame = 1.0 / 48;
constexpr double startLimit = 30;
// The fault report lists at most this many actions, the oldest dropped first.
constexpr size_t trailLength = 12;
constexpr int mostLives = 1000;
// The letter keys are taken to have consecutive codes, so E is four after A.
constexpr int editorPlayKey = platform::keys::A + ('E' - 'A');

struct Size {
    int width, height;
    float ratio;
};
constexpr Size sizes[] = {{1280, 720, 1},  {720, 1280, 1},  {1024, 768, 1}, {768, 1024, 2},
                          {1920, 1080, 1}, {2560, 1440, 1}, {800, 480, 1},  {480, 800, 2},
                          {375, 667, 2},   {320, 240, 1},   {1366, 768, 1}};

constexpr int keyCodes[] = {platform::keys::Back,   platform::keys::Escape, platform::keys::Backspace,
                            platform::keys::Menu,   platform::keys::Search, platform::keys::Enter,
                            platform::keys::Space,  platform::keys::Left,   platform::keys::Right,
                            platform::keys::Up,     platform::keys::Down,   platform::keys::Delete,
                            platform::keys::Equals, platform::keys::Minus};

// Texts a player might paste on the map: a real position, a replay, half a code, garbage, nothing.
const char* const pastes[] = {
    ("rnyqJlOiYthlBkxv552QRJGglNAz6M8RPy0UGwkfMPCJRHhPdmZCFPtH85mkDiIrmJWPrq7x68mkJZJd3K7uuEb89jQCufKkTMRBUXlyN3y"
     "fXKb8aEQvsHiJvNo1AaEf"),  // one code, too long for a line
    "digmWLwExMdNUH6v1RupvLOPG0aJmi",
    "rnyqJlOiYthlBkxv552QRJ",
    "<script>alert(1)</script>",
    "",
    "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz",
};

// The dynamic type's name, read from a reference: typeid(*pointer) would call the smart pointer's operator.
template <class T>
const char* typeName(const T& object) {
    // The name is whatever the compiler gives the type, so it serves for reports and for telling
    // types apart, not for matching against a fixed text.
    return typeid(object).name();
}

// Walks up the parents from what was hit. The target itself counts as inside, and a null hit gives
// false.
bool inside(const engine::DisplayObject* hit, const engine::DisplayObject* target) {
    for (const engine::DisplayObject* at = hit; at; at = at->parentObject())
        if (at == target) return true;
    return false;
}

// A button is judged by its enabled state alone, even if it has listeners; any other object needs
// a listener for touches or triggers.
bool interactive(const engine::DisplayObject& object) {
    if (auto* button = dynamic_cast<const engine::Button*>(&object)) return button->enabled();
    return object.hasListener(engine::EventType::Touch) || object.hasListener(engine::EventType::Triggered);
}

// A hidden or untouchable object cuts off its whole subtree. Parents come before their children,
// and a parent that is interactive does not stop the search below it.
void collect(const engine::DisplayPtr& object, std::vector<engine::DisplayPtr>& out) {
    if (!object->visible() || !object->touchable()) return;
    if (interactive(*object)) out.push_back(object);
    if (auto* container = dynamic_cast<engine::Container*>(object.get()))
        for (const engine::DisplayPtr& child : container->children()) collect(child, out);
}

// The texts shown in a popup, which tell its state ("3 lives", "Continue?").
std::string texts(const engine::DisplayObject& object) {
    if (!object.visible()) return "";
    if (auto* field = dynamic_cast<const engine::TextField*>(&object)) return " \"" + field->text() + "\"";
    std::string out;
    if (auto* container = dynamic_cast<const engine::Container*>(&object))
        for (const engine::DisplayPtr& child : container->children()) out += texts(*child);
    return out;
}

// Prints the tree down to depth 4, five levels with the root, two spaces of indent for each. A
// hidden object gets its own line but its children are left out; a star marks what interactive()
// accepts.
void dump(const engine::DisplayPtr& object, int depth) {
    if (depth > 4) return;
    const engine::Rect r = object->bounds(nullptr);
    fmt::print(stderr, "{:{}}{} {} {} [{:.0f},{:.0f} {:.0f}x{:.0f}]{}\n", "", depth * 2, typeName(*object),
               object->visible() ? "shown" : "hidden", object->touchable() ? "touch" : "-", r.x, r.y, r.width, r.height,
               interactive(*object) ? " *" : "");
    if (!object->visible()) return;
    if (auto* container = dynamic_cast<engine::Container*>(object.get()))
        for (const engine::DisplayPtr& child : container->children()) dump(child, depth + 1);
}

// Each cell shows the card's type, then F if it falls, H if it is held and a star if it does not
// rest in its cell, so a board that stays busy shows which card it waits for.
void dumpBoard(const board::Board& b) {
    fmt::print(stderr, "board: locked {} swapping {} touchable {} tea {} fish {} bombs {} belts {} tutorial {}\n",
               b.locked, b.swapping, b.touchable, b.waitTea, b.waitFish, b.waitTimebomb, b.waitConveyer,
               b.waitTutorial);
    fmt::print(stderr, "  queues: destroyed {} saws {} armed {} activated {} fragments {} tweens {}; history {}\n",
               b.destroyed.size(), b.saws.size(), b.armed.size(), b.activated.size(), b.halfs.size(), b.timeline.size(),
               b.historyCurrent);
    for (int r = 0; r < b.level.height; ++r) {
        std::string row;
        for (int c = 0; c < b.level.width; ++c) {
            const board::Card& k = *b.items.at(r, c);
            row += fmt::format(" {:3}{}{}{}", k.type, k.fall ? "F" : "", k.hold ? "H" : "", k.restsInCell() ? "" : "*");
        }
        fmt::print(stderr, "  {}\n", row);
    }
}

// The direction of a move that the board offers, as an index of the four steps.
template <class Move>
int moveDirection(const Move& move) {
    // A value from 100 up carries the direction above 100, a smaller one in its last digit: 102
    // gives 2, and 13 gives 3. The result indexes the four steps of dragCells(), so it has to lie
    // between 0 and 3.
    return move[1] >= 100 ? move[1] - 100 : move[1] % 10;
}

engine::Point centre(const engine::DisplayObject& object) {
    const engine::Rect r = object.bounds(nullptr);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

}  // namespace

// The network has its own generator, seeded with another number (seed 1 gives 38), so the number
// of requests does not shift the monkey's choice of actions.
Monkey::Monkey(const MonkeyRun& run) : run_(run), random_(run.seed), network_(run.seed * 31u + 7u) {}

Monkey::~Monkey() {
    // The game was built on a reference to the platform, so it goes first. The log sink is removed
    // last and still receives what the two log while they are torn down.
    game_.reset();
    platform_.reset();
    platform::setLogSink(nullptr);
}

void Monkey::start() {
    auto faults = faults_;
    const bool verbose = run_.verbose;
    // The sink is set before the platform and the game exist, so errors from their construction
    // are caught too. It captures copies rather than the monkey itself.
    platform::setLogSink([faults, verbose](platform::LogLevel level, std::string_view line) {
        if (verbose && level != platform::LogLevel::Trace) fmt::print(stderr, "  log: {}\n", line);
        if (level == platform::LogLevel::Error) faults->emplace_back(line);
    });
    platform::PlatformConfig config;
    config.device = platform::deviceFactsFor(run_.device, {"en-US"});
    config.assetFolder = run_.assets;
    config.dataFolder = data_.path().string();
    config.width = width_;
    config.height = height_;
    platform_ = std::make_unique<platform::HeadlessPlatform>(config);
    // Each request the game makes through the platform is answered by network_, which therefore
    // has to outlive platform_; the destructor sees to that by resetting the platform in its body.
    platform_->fakeHttp([this](const platform::HttpRequest& request) { return network_.answer(request); });
    // args holds a pointer into this string, so it must stay alive and unchanged while the command
    // line is parsed.
    const std::string data = data_.path().string();
    std::vector<const char*> args = {"tobrello", "--data", data.c_str()};
    const auto parsed = game::parseCommandLine(static_cast<int>(args.size()), args.data());
    game_ = std::make_unique<game::TobrelloGame>(*platform_, settings_, *parsed.line, game::gameFactories());
}

// Returns an empty text when all steps pass, else the description of the first fault.
std::string Monkey::play() {
    start();
    game::App& app = *game_->app();
    // Game time advances in tenths of a second until the game has started. A failure that the
    // startup reports ends the wait at once.
    for (double t = 0; t < startLimit && !app.startup.started(); t += 0.1) {
        frames(0.1);
        if (!app.startup.failure().empty()) return "the game did not start: " + app.startup.failure();
    }
    // The 30 in this text is written out, so it has to change together with startLimit.
    if (!app.startup.started()) return "the game did not start within 30 s";
    // The wait for a standing screen counts from here, not from the time spent starting.
    lastSignature_ = signature();
    stillSince_ = clock_;
    // The counter is a member because step() and summary() print it. After a fault it holds the
    // index of the failing step, after a full run the number of steps.
    for (stepsDone_ = 0; stepsDone_ < run_.steps; ++stepsDone_) {
        step();
        std::string fault = checkFault();
        // Looking for a way out sends input of its own, so it is left out once a fault is known
        // and the state stays as the fault left it.
        if (fault.empty()) fault = checkWayOut();
        if (!fault.empty()) {
            std::string trail;
            for (const std::string& action : trail_) trail += "\n    " + action;
            return fmt::format("{} (device {}, seed {}, step {}); the last actions:{}", fault, run_.device, run_.seed,
                               stepsDone_, trail);
        }
    }
    return "";
}

void Monkey::step() {
    struct Weighted {
        Action action;
        int weight;
        const char* name;
    };
    // The weights add up to 98, so a tap on a target comes up in about 35 of 100 steps. Changing a
    // weight or the order changes what an existing seed plays.
    static constexpr Weighted table[] = {
        {&Monkey::tapTarget, 34, "tap a target"},
        {&Monkey::tapAnywhere, 7, "tap anywhere"},
        {&Monkey::drag, 7, "drag"},
        {&Monkey::dragOnBoard, 16, "drag on the board"},
        {&Monkey::pressKey, 8, "key"},
        {&Monkey::paste, 2, "paste"},
        {&Monkey::resize, 3, "resize"},
        {&Monkey::pause, 12, "pause"},
        {&Monkey::longPause, 1, "long pause"},
        {&Monkey::switchAway, 2, "switch away"},
        {&Monkey::loseContext, 1, "lose the context"},
        {&Monkey::secondFinger, 2, "two fingers"},
        {&Monkey::changeWeather, 3, "network"},
    };
    int total = 0;
    for (const Weighted& w : table) total += w.weight;
    // The roll is reduced by each weight it passes: 45 less 34 is 11, less 7 is 4, and 4 is below
    // the next 7, so the drag is chosen.
    int roll = below(total);
    for (const Weighted& w : table) {
        if (roll >= w.weight) {
            roll -= w.weight;
            continue;
        }
        // The entry is written before the action runs, so that note() can add details to it and
        // the time is that of the action's start.
        trail_.push_back(fmt::format("{:.1f} s: {}", clock_, w.name));
        if (trail_.size() > trailLength) trail_.erase(trail_.begin());
        (this->*w.action)();
        break;
    }
    // Actions that take no time themselves, such as a key or a resize, still get one frame before
    // the checks look at the game.
    frames(frame);
    if (run_.verbose && !trail_.empty())
        fmt::print(stderr, "step {}: {} -> {}\n", stepsDone_, trail_.back(), signature());
    // Only the address is kept for comparison and it is not followed, so the previous scene may be
    // gone by now.
    const void* scene = game_->app()->currentScene().get();
    if (scene != lastScene_) {
        lastScene_ = scene;
        ++scenesSeen_;
        if (game_->app()->currentScene() && game_->app()->currentScene()->isLevel()) ++levelsPlayed_;
    }
}

// The clock counts game time, not real time. Advancing the platform directly would leave clock_
// behind and delay the test for a standing screen.
void Monkey::frames(double seconds) {
    platform_->advance(seconds);
    clock_ += seconds;
}

std::string Monkey::checkFault() {
    // The first error is the one reported, since later ones may follow from it.
    if (!faults_->empty()) return "an error was logged: " + faults_->front();
    const game::App& app = *game_->app();
    const core::Player& player = app.player;
    // The upper bound catches a count that has run away; exactly 1000 lives still pass.
    if (player.lifes() < 0 || player.lifes() > mostLives) return fmt::format("{} lives", player.lifes());
    if (player.coins() < 0) return fmt::format("{} coins", player.coins());
    if (player.levelLast() < 1) return fmt::format("level {} is the last open", player.levelLast());
    if (!app.currentScene()) return "no scene is shown";
    return "";
}

// Two equal texts mean that nothing the player can notice has changed. A detail that changes by
// itself, such as a running animation, would hide a dead end if it were added here; progress left
// out would make a working screen look stuck.
std::string Monkey::signature() {
    game::App& app = *game_->app();
    std::ostringstream out;
    const auto& scene = app.currentScene();
    // The address tells a new scene from the old one of the same type, so restarting a level
    // counts as a change.
    out << "scene " << (scene ? typeName(*scene) : "none") << "@" << scene.get();
    if (scene) out << (scene->touchable() ? " takes touches" : " takes no touches");
    const core::Overlays& o = app.overlays;
    auto shown = [&out](const char* name, const auto& overlay) {
        if (overlay && overlay->visible()) out << "; " << name;
    };
    shown("top bar", o.topBar);
    shown("start screen", o.startScreen);
    shown("end screen", o.endScreen);
    shown("shop", o.shopBar);
    shown("splash", o.splashScreen);
    if (app.messageBar.bar() && app.messageBar.bar()->visible()) out << "; message bar";
    // Popups: what takes touches directly on the stage, above it and on the application's root.
    for (engine::Container* layer : {static_cast<engine::Container*>(&app.engine.stage()),
                                     static_cast<engine::Container*>(&app.engine.layerAbove()), app.root.get()})
        for (const engine::DisplayPtr& child : layer->children())
            if (child->visible() && child->touchable() && child != scene && child != app.overlays.topBar &&
                child != app.root)
                out << "; " << typeName(*child) << "@" << child.get() << texts(*child);
    // Scrolling and zooming the map count as changes, but only as far as the rounding shows: whole
    // units of position and hundredths of scale.
    if (auto* map = dynamic_cast<map::MapScene*>(scene.get()); map && map->map)
        out << fmt::format("; page {} view {:.0f},{:.0f} x{:.2f}", map->mapN, map->map->x(), map->map->y(),
                           map->map->scaleX());
    if (dynamic_cast<editor::EditorScene*>(scene.get())) {
        // Looked up with find() so that describing the state does not add an entry for the level.
        const auto edited = app.handOver.levelEdited.find(app.handOver.level);
        if (edited != app.handOver.levelEdited.end()) out << "; level " << levels::formatLevelArray(edited->second);
    }
    if (auto* level = dynamic_cast<play::GameScene*>(scene.get())) {
        // Moves and score show progress in a level, while the flags tell why a board may be taking
        // no input.
        const board::Board& b = level->board();
        out << "; moves " << b.level.movesCounter << " score " << b.level.score << (b.waitExit ? " over" : "")
            << (b.locked ? " locked" : "") << (b.touchable ? "" : " board takes no touches")
            << (b.waitChance ? " offer" : "") << (level->paused ? " paused" : "");
    }
    return out.str();
}

// Home is the map taking touches with none of these four overlays open. A screen that stands still
// there is no dead end, so checkWayOut() accepts it.
bool Monkey::atHome() {
    game::App& app = *game_->app();
    const auto& scene = app.currentScene();
    if (!scene || !scene->isMap() || !scene->touchable()) return false;
    const core::Overlays& o = app.overlays;
    for (const bool open : {o.startScreen && o.startScreen->visible(), o.endScreen && o.endScreen->visible(),
                            o.shopBar && o.shopBar->visible(), o.splashScreen && o.splashScreen->visible()})
        if (open) return false;
    return true;
}

// Does nothing until the signature has stayed the same for stillWindow seconds. Then it tries a
// visible move, the keys and finally each reachable button, and reports a fault only if the
// signature is still the same and the game is not at home.
std::string Monkey::checkWayOut() {
    const std::string now = signature();
    if (now != lastSignature_) {
        lastSignature_ = now;
        stillSince_ = clock_;
        return "";
    }
    if (clock_ - stillSince_ < stillWindow) return "";
    // Each attempt is counted, whether or not it finds a way out.
    ++wayOuts_;
    const bool phone = run_.device == "android" || run_.device == "ios";
    // The way back: Back, and in the editor its key to play the level.
    std::vector<int> wayOut(backPresses, phone ? platform::keys::Back : platform::keys::Escape);
    if (dynamic_cast<editor::EditorScene*>(game_->app()->currentScene().get())) wayOut.push_back(editorPlayKey);
    // In a level the way on is first a move the player sees: the tutorial offers no other, and a phone without
    // a Back key none at all.
    if (playSeenMove()) frames(1.5);
    for (const int key : wayOut) {
        // Stops at the first change, so that the remaining presses do not act on the screen that
        // follows.
        if (signature() != now) break;
        platform_->key(key);
        // Gives a closing popup or a change of scene time to show in the signature before it is
        // compared.
        frames(1.5);
    }
    // Random input may simply have missed the one button that leads on (the splash screen's Play, where Back
    // leaves the game for the system): each button a finger reaches is tried once.
    if (signature() == now && !atHome()) {
        // The list is made once, before the first tap, but each centre is read just before its own
        // tap, so a button that has moved meanwhile is still met.
        for (const engine::DisplayPtr& target : targets()) {
            const engine::Point at = centre(*target);
            tap(at.x, at.y);
            frames(1.5);
            if (signature() != now) break;
        }
    }
    // The attempt took game time and may have changed the screen, so the next wait starts from the
    // state it left.
    lastSignature_ = signature();
    stillSince_ = clock_;
    if (lastSignature_ != now || atHome()) return "";
    if (run_.verbose) {
        if (auto* level = dynamic_cast<play::GameScene*>(game_->app()->currentScene().get())) dumpBoard(level->board());
        dump(game_->app()->engine.stagePtr(), 0);
        dump(game_->app()->engine.layerAbove().shared_from_this(), 0);
        std::vector<engine::DisplayPtr> all;
        collect(game_->app()->engine.stagePtr(), all);
        for (const auto& t : all) {
            const engine::Point at = centre(*t);
            // Both layers are asked, so the output shows which object lies over a target and takes
            // its touches.
            const auto above = game_->app()->engine.layerAbove().hitTest(at);
            const auto hit = game_->app()->engine.stage().hitTest(at);
            fmt::print(stderr, "target {} at {:.0f},{:.0f}: above {} stage {}\n", typeName(*t), at.x, at.y,
                       above ? typeName(*above) : "-", hit ? typeName(*hit) : "-");
        }
    }
    // The list is built anew, since the attempts above may have changed what can be reached.
    std::string reachable;
    for (const engine::DisplayPtr& target : targets()) {
        const engine::Point at = centre(*target);
        reachable += fmt::format(" {}@{:.0f},{:.0f}", typeName(*target), at.x, at.y);
    }
    return fmt::format(
        "a screen with no way out: {} s of input, {} presses of Back and a tap on each button changed nothing on "
        "\"{}\" "
        "(stage {}x{}; what a finger reaches:{})",
        stillWindow, backPresses, now, width_, height_, reachable.empty() ? " nothing" : reachable);
}

// Gathers candidates from the layer above, the stage and the map's icons, then keeps those that a
// touch at their centre would hit. The icons are added whether or not they pass interactive(), so
// one may be listed twice and is then likelier to be drawn by tapTarget().
std::vector<engine::DisplayPtr> Monkey::targets() {
    game::App& app = *game_->app();
    std::vector<engine::DisplayPtr> found;
    collect(app.engine.layerAbove().shared_from_this(), found);
    collect(app.engine.stagePtr(), found);
    if (auto* map = dynamic_cast<map::MapScene*>(app.currentScene().get()))
        for (const engine::DisplayPtr& icon : map->icons)
            if (icon && icon->visible()) found.push_back(icon);
    // Only what a finger can reach: its centre is on the stage, and nothing lies over it.
    std::erase_if(found, [&app, this](const engine::DisplayPtr& target) {
        const engine::Point at = centre(*target);
        // The right and bottom edges are already outside: on a width of 1280 the last column is
        // 1279.
        if (at.x < 0 || at.y < 0 || at.x >= static_cast<float>(width_) || at.y >= static_cast<float>(height_))
            return true;
        // The layer above answers with itself where nothing of it lies.
        const auto above = app.engine.layerAbove().hitTest(at);
        // Something hit in the layer above hides the stage, so the target stays only if it is that
        // object or one of its parents.
        if (above && above.get() != &app.engine.layerAbove()) return !inside(above.get(), target.get());
        const auto hit = app.engine.stage().hitTest(at);
        return !hit || !inside(hit.get(), target.get());
    });
    return found;
}

void Monkey::note(const std::string& detail) {
    // Adds to the newest entry of the trail, the one step() wrote for the running action.
    if (!trail_.empty()) trail_.back() += " (" + detail + ")";
}

void Monkey::tap(float x, float y) {
    // On these two devices a tap is marked as coming from a mouse; the drags are sent as fingers
    // on any device.
    const bool mouse = run_.device == "web" || run_.device == "developer";
    platform_->touch({0, platform::TouchPhase::Began, x, y, mouse});
    // Holds for 0 to 3 frames. With 0 the press and the release arrive with no frame between them,
    // as a very quick tap may.
    frames(frame * below(4));
    platform_->touch({0, platform::TouchPhase::Ended, x, y, mouse});
}

void Monkey::tapTarget() {
    const auto found = targets();
    // During a transition there may be nothing to reach, and an empty list has no element to draw.
    if (found.empty()) return tapAnywhere();
    const engine::DisplayPtr& target = found[static_cast<size_t>(below(static_cast<int>(found.size())))];
    const engine::Point at = centre(*target);
    std::string chain;
    if (run_.verbose)
        for (const engine::DisplayObject* up = target->parentObject(); up; up = up->parentObject())
            chain += std::string(" in ") + typeName(*up);
    note(fmt::format("{} at {:.0f},{:.0f}{}", typeName(*target), at.x, at.y, chain));
    tap(at.x, at.y);
}

void Monkey::tapAnywhere() {
    tap(within(0, static_cast<float>(width_)), within(0, static_cast<float>(height_)));
}

void Monkey::drag() {
    float x = within(0, static_cast<float>(width_)), y = within(0, static_cast<float>(height_));
    const float dx = within(-300, 300), dy = within(-300, 300);
    // Between 2 and 7 moves, spread evenly, the last of them at the end point where the finger is
    // then lifted.
    const int moves = 2 + below(6);
    platform_->touch({0, platform::TouchPhase::Began, x, y, false});
    for (int i = 1; i <= moves; ++i) {
        frames(frame);
        platform_->touch({0, platform::TouchPhase::Moved, x + dx * i / moves, y + dy * i / moves, false});
    }
    frames(frame);
    platform_->touch({0, platform::TouchPhase::Ended, x + dx, y + dy, false});
}

void Monkey::dragOnBoard() {
    auto* level = dynamic_cast<play::GameScene*>(game_->app()->currentScene().get());
    if (!level || !level->all()) return drag();
    const board::Board& b = level->board();
    // A board without columns or rows still gives a range of one, so below() is not asked for a
    // number out of none.
    int column = below(std::max(1, b.level.width)), row = below(std::max(1, b.level.height));
    int direction = below(4);
    // Half the time as a player who sees a move would.
    const auto moves = board::CardUtil::cardSearchMoves(b.items, b.level.width, b.level.height);
    // The second draw happens only when the board offers a move.
    if (!moves.empty() && below(2) == 0) {
        const auto& move = moves[static_cast<size_t>(below(static_cast<int>(moves.size())))];
        // A move holds its row at index 2 and its column at index 3.
        row = move[2], column = move[3], direction = moveDirection(move);
    }
    dragCells(*level, row, column, direction);
}

// Returns whether a move was dragged, not whether the board accepted it; the caller sees that from
// the signature.
bool Monkey::playSeenMove() {
    auto* level = dynamic_cast<play::GameScene*>(game_->app()->currentScene().get());
    if (!level || !level->all()) return false;
    const board::Board& b = level->board();
    const auto moves = board::CardUtil::cardSearchMoves(b.items, b.level.width, b.level.height);
    if (moves.empty()) return false;
    // The first one, drawing nothing from the run's random numbers, so that a seed plays as it did before.
    dragCells(*level, moves[0][2], moves[0][3], moveDirection(moves[0]));
    return true;
}

void Monkey::dragCells(play::GameScene& level, int row, int column, int direction) {
    // Steps are column then row: 0 leads to the next column, 1 to the next row, 2 to the previous
    // column and 3 to the previous row. From row 2, column 3, direction 1 ends at row 3, column 3.
    // At the border the drag may end outside the board.
    static constexpr int steps[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    auto cell = [&](float c, float r) {
        // Cells are measured in the board's own coordinates and converted to the stage, so the
        // drag still fits after a resize has moved or scaled the board.
        return level.all()->localToGlobal({c * static_cast<float>(board::Size), r * static_cast<float>(board::Size)});
    };
    const engine::Point from = cell(static_cast<float>(column), static_cast<float>(row));
    const engine::Point to =
        cell(static_cast<float>(column + steps[direction][0]), static_cast<float>(row + steps[direction][1]));
    platform_->touch({0, platform::TouchPhase::Began, from.x, from.y, false});
    // Four moves, a quarter of the way each with a frame before it, so the game sees a finger
    // travelling and not a jump.
    for (int i = 1; i <= 4; ++i) {
        frames(frame);
        const float f = static_cast<float>(i) / 4;
        platform_->touch(
            {0, platform::TouchPhase::Moved, from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f, false});
    }
    frames(frame);
    platform_->touch({0, platform::TouchPhase::Ended, to.x, to.y, false});
}

void Monkey::pressKey() {
    // One time in three each: a key from the list, a letter, or a digit or function key from F1 to
    // F11. The draw from the list is made in all three cases and replaced in the last two.
    const int roll = below(3);
    int code = keyCodes[below(std::size(keyCodes))];
    if (roll == 1) code = platform::keys::A + below(26);
    if (roll == 2) code = below(2) ? platform::keys::Digit0 + below(10) : platform::keys::F1 + below(11);
    const bool shift = below(4) == 0, ctrl = below(6) == 0, alt = below(8) == 0;
    note(fmt::format("code {}{}{}{}", code, shift ? " shift" : "", ctrl ? " ctrl" : "", alt ? " alt" : ""));
    platform_->key(code, shift, ctrl, alt);
}

void Monkey::paste() {
    // The text has to be on the clipboard before Ctrl+V is pressed, since the key is what asks for
    // it.
    platform_->clipboard().setText(pastes[below(std::size(pastes))]);
    platform_->key(platform::keys::A + ('V' - 'A'), false, true);
}

void Monkey::resize() {
    const Size& size = sizes[below(std::size(sizes))];
    // The new size is kept here as well, because random points and the bounds test in targets()
    // are taken from it.
    width_ = size.width;
    height_ = size.height;
    platform_->resize(size.width, size.height, size.ratio);
}

void Monkey::pause() {
    frames(within(0.2f, 3));
}

void Monkey::longPause() {
    frames(within(10, 30));
}

void Monkey::switchAway() {
    platform_->setActive(false);
    // Time goes on while the game is inactive, so its timers and requests meet that state; it is
    // active again before the step ends.
    frames(within(0.5f, 8));
    platform_->setActive(true);
}

void Monkey::loseContext() {
    platform_->loseContext();
}

void Monkey::secondFinger() {
    const float x = within(100, static_cast<float>(width_) - 100), y = within(100, static_cast<float>(height_) - 100);
    // The fingers start 80 apart and end 80 plus twice the spread apart: 40 gives 160, a pinch
    // outwards. A negative spread brings them together, and below -40 they pass each other.
    const float spread = within(-80, 80);
    platform_->touch({0, platform::TouchPhase::Began, x - 40, y, false});
    platform_->touch({1, platform::TouchPhase::Began, x + 40, y, false});
    for (int i = 1; i <= 4; ++i) {
        frames(frame);
        platform_->touch({0, platform::TouchPhase::Moved, x - 40 - spread * i / 4, y, false});
        platform_->touch({1, platform::TouchPhase::Moved, x + 40 + spread * i / 4, y, false});
    }
    frames(frame);
    // The second finger is lifted first, so for a moment the first is down alone.
    platform_->touch({1, platform::TouchPhase::Ended, x + 40 + spread, y, false});
    platform_->touch({0, platform::TouchPhase::Ended, x - 40 - spread, y, false});
}

void Monkey::changeWeather() {
    // Of 20 equal rolls, 0 to 9 give calm, 10 to 16 flaky and 17 to 19 down. The weather then
    // holds until this action is drawn again.
    const int roll = below(20);
    network_.weather = roll < 10   ? FlakyServer::Weather::Calm
                       : roll < 17 ? FlakyServer::Weather::Flaky
                                   : FlakyServer::Weather::Down;
}

// Meant for after play(); the counts cover the run up to its end or its first fault.
std::string Monkey::summary() const {
    return fmt::format(
        "{}: {} steps, {:.0f} s of game time, {} scenes ({} levels), {} quiet spells left by Back or a tap, "
        "{} requests answered, {} failed on purpose",
        run_.device, stepsDone_, clock_, scenesSeen_, levelsPlayed_, wayOuts_, network_.passed, network_.failed);
}

}  // namespace robust
