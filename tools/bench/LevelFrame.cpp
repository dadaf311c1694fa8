/*
 * Starts the whole game on a headless window, steps it until its startup is done, swaps the bench
 * level in and hands the level scene's board to measurePlay. A stage that fails returns early with
 * the report's error set and its figures still zero.
 */
#include "tools/bench/LevelFrame.h"

#include <cstdio>

#include "game/Factories.h"
#include "game/TobrelloGame.h"
#include "game/core/Settings.h"
#include "game/play/GameScene.h"
#include "platform/Log.h"
#include "platform/native/Paths.h"

namespace bench {

namespace {

constexpr double Step = 1.0 / 60;
constexpr double MostStartSeconds = 30;
// The developer run opens the early levels; the bench level stands in for this one.
constexpr int BenchLevelNumber = 2;

}  // namespace

FrameCostReport measureLevelFrame() {
    // The game's running commentary stays out of the report; what goes wrong still shows.
    platform::setLogSink([](platform::LogLevel level, std::string_view line) {
        if (level >= platform::LogLevel::Warning) std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    });
    // Resets the log sink on each return below. As it is declared before the window and the game,
    // it is destroyed after them, so what they log while closing still passes the filter.
    struct Restore {
        ~Restore() { platform::setLogSink(nullptr); }
    } restore;
    FrameCostReport report;
    platform::PlatformConfig config;
    config.device = platform::deviceFactsFor("developer", {"en-US"});
    config.assetFolder = platform::assetFolderFor(platform::executablePath());
    platform::HeadlessPlatform window(config);
    game::CommandLine line;
    line.device = "developer";
    line.offline = true;
    line.parameters["language"] = "en_US";
    const core::Settings settings = core::Settings::defaults();
    game::TobrelloGame game(window, settings, line, game::gameFactories());
    game::App& app = *game.app();
    // The limit is simulated time, not wall time: 30 seconds in steps of 1/60 are about 1800
    // frames.
    for (double t = 0; t < MostStartSeconds && !app.startup.started() && app.startup.failure().empty(); t += Step)
        window.frame(Step);
    if (!app.startup.started()) {
        report.error = app.startup.failure().empty() ? "the game did not start" : app.startup.failure();
        return report;
    }
    app.handOver.levelEdited[BenchLevelNumber] = benchLevel();
    if (!app.startLevel(BenchLevelNumber, false)) {
        report.error = "the level was refused";
        return report;
    }
    app.showLevel();
    auto* scene = dynamic_cast<play::GameScene*>(app.currentScene().get());
    if (!scene) {
        report.error = "no level scene";
        return report;
    }
    // The play keeps a reference to the scene's board, so the scene must outlive the measurement.
    ScriptedPlay play(scene->board());
    return measurePlay(window, game.engine(), play);
}

}  // namespace bench
