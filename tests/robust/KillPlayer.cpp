// The game played on its own data folder, to be killed at any moment by tests/robust/kill-at-random.sh:
//   test-kill-player play DATA    starts the whole game there (the local server inside it) and wins level after
//                                 level with the level bot's moves, printing "won N" once the end screen shows a win
//   test-kill-player check DATA   starts the game there, lets it log in, and prints "open N", the highest open
//                                 level as the game sees it after a restart
#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/display/Stage.h"
#include "game/App.h"
#include "game/CommandLine.h"
#include "game/Factories.h"
#include "game/TobrelloGame.h"
#include "game/play/GameScene.h"
#include "game/screens/EndScreen.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tools/levels/Bot.h"

namespace {

constexpr double frame = 1.0 / 60;
constexpr double startLimit = 60, settleSeconds = 3, levelLimit = 600;
constexpr int dragParts = 4;

struct Game {
    explicit Game(const std::string& data) {
        platform::PlatformConfig config;
        config.device = platform::deviceFactsFor("android", {"en-US"});
        config.assetFolder = ASSETS_DIR;
        config.dataFolder = data;
        platform = std::make_unique<platform::HeadlessPlatform>(config);
        std::vector<const char*> args = {"tobrello", "--data", data.c_str(), "language=en_US"};
        const auto parsed = game::parseCommandLine(static_cast<int>(args.size()), args.data());
        game = std::make_unique<game::TobrelloGame>(*platform, settings, *parsed.line, game::gameFactories());
        for (double t = 0; t < startLimit && !app().startup.started(); t += 0.1) platform->advance(0.1);
        if (!app().startup.started()) throw std::runtime_error("the game did not start");
        platform->advance(settleSeconds);
    }
    game::App& app() { return *game->app(); }
    play::GameScene* level() { return dynamic_cast<play::GameScene*>(app().currentScene().get()); }

    core::Settings settings = core::Settings::defaults();
    std::unique_ptr<platform::HeadlessPlatform> platform;
    std::unique_ptr<game::TobrelloGame> game;
};

void drag(Game& g, play::GameScene& scene, int row, int column, int direction) {
    static constexpr int steps[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    auto cell = [&](int c, int r) {
        return scene.all()->localToGlobal({static_cast<float>(c * board::Size), static_cast<float>(r * board::Size)});
    };
    const engine::Point from = cell(column, row);
    const engine::Point to = cell(column + steps[direction][0], row + steps[direction][1]);
    g.platform->touch({0, platform::TouchPhase::Began, from.x, from.y, false});
    for (int i = 1; i <= dragParts; ++i) {
        g.platform->frame(frame);
        const float f = static_cast<float>(i) / dragParts;
        g.platform->touch(
            {0, platform::TouchPhase::Moved, from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f, false});
    }
    g.platform->frame(frame);
    g.platform->touch({0, platform::TouchPhase::Ended, to.x, to.y, false});
}

// Plays level `number` with the level bot's moves; true once its end screen shows a win (a level played again
// counts too: its result is kept as well).
bool win(Game& g, int number) {
    game::App& app = g.app();
    levelstool::Bot bot(static_cast<uint32_t>(number));
    if (!app.startLevel(number, false)) return false;
    app.showLevel();
    for (double t = 0; t < levelLimit; t += frame) {
        play::GameScene* scene = g.level();
        if (!scene) return false;
        const bool shown = app.overlays.endScreen && app.overlays.endScreen->visible();
        if (shown) {
            auto* end = dynamic_cast<screens::EndScreen*>(app.overlays.endScreen.get());
            return end && end->result().win;
        }
        const board::Board& b = scene->board();
        if (b.waitChance) return false;  // out of moves: this play is lost
        if (!b.locked && !b.swapping && b.touchable && !b.waitExit) {
            if (const auto move = bot.choose(b)) {
                drag(g, *scene, move->row, move->column, move->direction);
                continue;
            }
        }
        g.platform->frame(frame);
    }
    return false;
}

int playOn(const std::string& data) {
    Game g(data);
    for (;;) {
        // As the map lets a player: the highest open level, at most the last level the game offers.
        const core::Player& player = g.app().player;
        const int number = std::min(player.levelLast(), player.levelMax);
        if (win(g, number)) {
            std::printf("won %d\n", number);
            std::fflush(stdout);
        }
        // The end screen is closed as its close button does; a play that did not end leaves for the map.
        g.platform->advance(1);
        if (auto* end = dynamic_cast<screens::EndScreen*>(g.app().overlays.endScreen.get()); end && end->visible())
            end->onCloseHandler();
        else
            g.app().showMap(1);
        g.platform->advance(2);
    }
}

int checkOn(const std::string& data) {
    Game g(data);
    std::printf("open %d\n", g.app().player.levelLast());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: test-kill-player play|check DATA\n");
        return 2;
    }
    const std::string mode = argv[1];
    try {
        if (mode == "play") return playOn(argv[2]);
        if (mode == "check") return checkOn(argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "test-kill-player: %s\n", error.what());
        return 1;
    }
    std::fprintf(stderr, "test-kill-player: no mode %s\n", argv[1]);
    return 2;
}
