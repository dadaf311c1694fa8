/*
 * Drives the game on the headless platform by simulated touches and frames, and gathers the
 * warnings that show a missing asset. The log sink set by the constructor feeds faults_, tagging
 * each line with the step last given to doing(), so a step must be named before it runs. start()
 * has to come before anything that uses the game or the platform. Playing a level is then a cycle:
 * settle() runs frames until the board awaits a move, the board's own search lists the moves, and
 * drag() performs one as a finger would.
 */
#include "GameTour.h"

#include <array>
#include <random>
#include <stdexcept>
#include <string_view>

#include "game/Factories.h"
#include "game/board/CardUtil.h"
#include "game/levels/Levels.h"
#include "game/play/GameScene.h"
#include "platform/Log.h"

namespace {

// What the game logs when it asks for something the bake lacks.
constexpr std::array<std::string_view, 6> faultMarks = {"no picture", "has no glyph", "no text",
                                                        "no font",    "not loaded",   "Cannot load"};

constexpr double settleMost = 30;  // seconds for the board to come to rest after a move
constexpr int movesMost = 200;     // a level lasts no longer than this

// The match is case-sensitive and may lie anywhere in the line, so a change to the wording of the
// game's log messages must be made in faultMarks too, or the fault goes unseen.
bool isFault(std::string_view line) {
    for (std::string_view mark : faultMarks) {
        if (line.find(mark) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace

// The sink is set before the game exists, so faults during startup are kept as well. The step is
// part of the text: a message repeated within one step is stored once, but again under another
// step.
GameTour::GameTour() {
    platform::setLogSink([this](platform::LogLevel level, std::string_view line) {
        if (level >= platform::LogLevel::Warning && isFault(line))
            faults_.insert(std::string(line) + " (" + doing_ + ")");
    });
}

GameTour::~GameTour() {
    // The game refers to the platform and to settings_, so it goes first. Left to the members' own
    // order, faults_, doing_ and settings_ would be destroyed before it, while the sink could
    // still write to them. The sink holds `this` and is removed last.
    game_.reset();
    platform_.reset();
    platform::setLogSink(nullptr);
}

void GameTour::start(const Launch& launch) {
    platform::PlatformConfig config;
    config.device = platform::deviceFactsFor(launch.device, {"en-US"});
    config.assetFolder = launch.assets;
    config.width = launch.width;
    config.height = launch.height;
    config.dataFolder = data_.path().string();
    platform_ = std::make_unique<platform::HeadlessPlatform>(config);
    const std::string language = "language=" + launch.language;
    const std::string folder = data_.path().string();
    // The list holds bare pointers into `folder`, `language` and the launch's parameters, so those
    // strings must live until the command line is parsed.
    std::vector<const char*> args = {"tobrello", "--data", folder.c_str(), language.c_str()};
    for (const std::string& parameter : launch.parameters) args.push_back(parameter.c_str());
    const auto parsed = game::parseCommandLine(static_cast<int>(args.size()), args.data());
    if (!parsed.line) throw std::runtime_error(parsed.output);
    doing("starting in " + launch.language + " on " + launch.device);
    game_ = std::make_unique<game::TobrelloGame>(*platform_, settings_, *parsed.line, game::gameFactories());
    // Up to about 20 simulated seconds in steps of 0.1. A failure the game reports ends the wait
    // early with its own message.
    for (double t = 0; t < 20 && !app().startup.started(); t += 0.1) {
        if (!app().startup.failure().empty()) throw std::runtime_error(app().startup.failure());
        platform_->advance(0.1);
    }
    if (!app().startup.started()) throw std::runtime_error("the game did not start");
    if (launch.levelLast > 1) app().player.setLevelLast(launch.levelLast);
    frames(2);
}

std::string GameTour::report() const {
    std::string lines;
    for (const std::string& fault : faults_) lines += fault + "\n";
    return lines;
}

void GameTour::frames(double seconds) {
    // The small margin absorbs rounding in the sum of frame times: one second is 60 frames, not 61
    // when the sum falls just short of 1.
    for (double t = 0; t < seconds - 1e-9; t += frameTime) platform_->frame(frameTime);
}

void GameTour::tapAt(float x, float y) {
    platform_->touch({0, platform::TouchPhase::Began, x, y, true});
    // A frame runs between press and release so that the game handles them in separate frames.
    platform_->frame(frameTime);
    platform_->touch({0, platform::TouchPhase::Ended, x, y, true});
    platform_->frame(frameTime);
}

void GameTour::tap(const engine::DisplayObject& object) {
    const engine::Rect r = object.bounds(nullptr);
    tapAt(r.x + r.width / 2, r.y + r.height / 2);
}

// Null whenever another scene is shown, so callers must check it or have just had true from
// settle().
play::GameScene* GameTour::level() {
    return dynamic_cast<play::GameScene*>(app().currentScene().get());
}

bool GameTour::settle(double seconds) {
    for (double t = 0; t < seconds; t += frameTime) {
        // Fetched anew each time, because a frame may replace the scene. The test comes before the
        // frame, so a board already at rest costs none.
        play::GameScene* shown = level();
        if (!shown) return false;
        if (shown->board().awaitsMove()) return true;
        platform_->frame(frameTime);
    }
    return false;
}

// Needs a level on screen and a direction from 0 to 3: right, down, left, up. drag(1, 3, 0) moves
// from column 1 to column 2 on row 3. Nothing here checks that the target is on the board.
void GameTour::drag(int column, int row, int direction) {
    static constexpr int steps[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const auto& all = level()->all();
    auto cell = [&](int c, int r) {
        return all->localToGlobal({static_cast<float>(c * board::Size), static_cast<float>(r * board::Size)});
    };
    const engine::Point from = cell(column, row);
    const engine::Point to = cell(column + steps[direction][0], row + steps[direction][1]);
    platform_->touch({0, platform::TouchPhase::Began, from.x, from.y, true});
    platform_->frame(frameTime);
    platform_->touch({0, platform::TouchPhase::Moved, to.x, to.y, true});
    platform_->frame(frameTime);
    platform_->touch({0, platform::TouchPhase::Ended, to.x, to.y, true});
    platform_->frame(frameTime);
}

void GameTour::playLevel(int number, int moves, int seed) {
    doing("playing level " + std::to_string(number));
    if (number != 1) {
        // The catalogue's array is copied, given the seed and handed over as an edited level,
        // which leaves the catalogue unchanged. Level 1 is played as it stands.
        levels::LevelArray array = *levels::Levels::builtIn().find(number);
        array[3] = seed;
        app().handOver.levelEdited[number] = array;
    }
    if (!app().startLevel(number, false)) throw std::runtime_error("level " + std::to_string(number) + " was refused");
    app().showLevel();
    std::mt19937 pick(static_cast<unsigned>(seed));
    // settle() is false when the level has left the screen or the time is up, so the body can rely
    // on level() not being null.
    for (int move = 0; move < moves && settle(settleMost); ++move) {
        const board::Board& b = level()->board();
        const auto found = board::CardUtil::cardSearchMoves(b.items, b.level.width, b.level.height);
        if (found.empty()) break;
        // Drawn on every move, even when the longest replaces it, so the sequence of picks depends
        // only on the seed and the moves found.
        auto chosen = found.begin() + static_cast<long>(pick() % found.size());
        if (move % 2 == 0) {
            // A move lists the cells it lines up, so a longer entry means a longer line: four in a
            // row has 10 numbers against 8 for three.
            chosen = std::max_element(found.begin(), found.end(),
                                      [](const auto& a, const auto& b) { return a.size() < b.size(); });
        }
        drag((*chosen)[3], (*chosen)[2], (*chosen)[1] % 10);
    }
    settle(settleMost);
}

void GameTour::playToEnd() {
    doing("playing a level to its end");
    for (int move = 0; move < movesMost && level() && !level()->over(); ++move) {
        if (level()->offer().shown()) {
            doing("turning the continue offer down");
            frames(2);
            tap(*level()->offer().chance2Button);
            break;
        }
        // Not coming to rest is no reason to stop: the loop's head looks again whether the level
        // is gone, over or showing the offer. Such rounds count towards movesMost, which bounds
        // the loop.
        if (!settle(settleMost)) continue;
        const board::Board& b = level()->board();
        const auto found = board::CardUtil::cardSearchMoves(b.items, b.level.width, b.level.height);
        if (found.empty()) break;
        // Some moves of the search cannot be dragged (a pair of specials): another one each time.
        const auto& chosen = found[static_cast<size_t>(move) % found.size()];
        // With three moves found, rounds 0 to 3 try entries 0, 1, 2 and 0, so a move that does
        // nothing is not repeated at once unless it is the only one.
        drag(chosen[3], chosen[2], chosen[1] % 10);
    }
    doing("the end screen");
    frames(5);
}
