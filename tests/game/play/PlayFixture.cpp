/*
 * Drives the real game from a test: starts it, puts a level on screen and feeds it touches and
 * frames. The constructor installs a level factory that notes two server calls in serverCalls
 * instead of sending them, so it is in place before begin starts the game. After begin, play shows
 * a level and settle brings its board to rest; drag, tap and playAnyMove then work on the scene
 * shown at that moment. Each touch is followed by a frame so that the game can act on it.
 */
#include "PlayFixture.h"

#include <filesystem>
#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>

#include "game/Factories.h"
#include "game/PlayWiring.h"
#include "game/board/CardUtil.h"
#include "game/levels/Levels.h"

PlayFixture::PlayFixture() {
    factories = game::gameFactories();
    // The level's services as the application gives them, with the server's calls written down.
    factories.level = [this](core::GameContext& context) {
        play::Services services = game::levelServices(context);
        services.usePowerup = [this](const std::string& id) { serverCalls.push_back("usePowerup " + id); };
        services.buyItem = [this](const std::string& id, const std::string& extra) {
            serverCalls.push_back("buyItem " + id + " " + extra);
        };
        return std::make_shared<play::GameScene>(context, services);
    };
}

void PlayFixture::begin(Launch launch) {
    launch.arguments.insert(launch.arguments.begin(), "language=en_US");
    start(launch);
    if (!runUntilStarted()) throw std::runtime_error("the game did not start");
    advance(2);
}

void PlayFixture::withBaked(std::initializer_list<const char*> files) {
    namespace fs = std::filesystem;
    for (const char* file : files)
        fs::copy_file(fs::path(ASSETS_DIR) / file, assets.folder() / file, fs::copy_options::overwrite_existing);
}

void PlayFixture::withLevelPictures() {
    withBaked({"items.xml", "items.png"});
}

play::GameScene& PlayFixture::settledLevel(int level, Launch launch) {
    begin(std::move(launch));
    play::GameScene& shown = play(level);
    // Recorded as a failure without stopping, since the caller is owed a reference to the scene
    // either way.
    if (!settle()) ADD_FAILURE() << "level " << level << " never came to wait for a move";
    return shown;
}

play::GameScene* PlayFixture::scene() {
    return dynamic_cast<play::GameScene*>(app().currentScene().get());
}

play::GameScene& PlayFixture::play(int level, int seed) {
    // Level 1 starts as it is built in. Any other level gets a copy of its built-in array with the
    // seed in slot 3, handed over as an edited level; the number must be one that find knows.
    if (level != 1) {
        levels::LevelArray array = *levels::Levels::builtIn().find(level);
        array[3] = seed;
        app().handOver.levelEdited[level] = array;
    }
    if (!app().startLevel(level, false)) throw std::runtime_error("the level was refused");
    app().showLevel();
    play::GameScene* shown = scene();
    if (!shown) throw std::runtime_error("no level scene");
    return *shown;
}

void PlayFixture::frames(double total, double frame) {
    // The 1e-9 absorbs rounding in the summed frame times: without it, a sum a hair below total
    // would add a frame to the 60 that one second needs.
    for (double t = 0; t < total - 1e-9; t += frame) platform->frame(frame);
}

bool PlayFixture::settle(double seconds, double frame) {
    for (double t = 0; t < seconds; t += frame) {
        play::GameScene* level = scene();
        if (!level) return false;
        if (level->board().awaitsMove()) return true;
        platform->frame(frame);
    }
    return false;
}

engine::Point PlayFixture::cellOnStage(int column, int row) {
    const auto& all = scene()->all();
    return all->localToGlobal({static_cast<float>(column * board::Size), static_cast<float>(row * board::Size)});
}

void PlayFixture::drag(int column, int row, int direction) {
    static constexpr int steps[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const engine::Point from = cellOnStage(column, row);
    const engine::Point to = cellOnStage(column + steps[direction][0], row + steps[direction][1]);
    platform->touch({0, platform::TouchPhase::Began, from.x, from.y, true});
    platform->frame(1.0 / 60);
    // Four quarter steps, each with its own frame, move the finger gradually; with the press and
    // the lift a drag takes six frames.
    for (int i = 1; i <= 4; ++i) {
        const float f = static_cast<float>(i) / 4;
        platform->touch(
            {0, platform::TouchPhase::Moved, from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f, true});
        platform->frame(1.0 / 60);
    }
    platform->touch({0, platform::TouchPhase::Ended, to.x, to.y, true});
    platform->frame(1.0 / 60);
}

void PlayFixture::tap(int column, int row) {
    const engine::Point at = cellOnStage(column, row);
    platform->touch({0, platform::TouchPhase::Began, at.x, at.y, true});
    platform->frame(1.0 / 60);
    platform->touch({0, platform::TouchPhase::Ended, at.x, at.y, true});
    platform->frame(1.0 / 60);
}

bool PlayFixture::playAnyMove() {
    const board::Board& b = scene()->board();
    const auto moves = board::CardUtil::cardSearchMoves(b.items, b.level.width, b.level.height);
    if (moves.empty()) return false;
    const auto& move = moves.front();
    // A move holds its row in slot 2, its column in slot 3 and its direction as the last digit of
    // slot 1, so 13 there would drag up.
    drag(move[3], move[2], move[1] % 10);
    return true;
}
