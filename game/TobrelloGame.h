// The program's outermost object: it makes the engine, shows the loading screen until the application has
// its assets, makes the application, and for the whole run hands it the stage's size changes and the
// application's activation and deactivation.
#pragma once

#include <memory>

#include "engine/Engine.h"
#include "game/App.h"
#include "game/CommandLine.h"
#include "game/LoadingScreen.h"
#include "game/core/GameContext.h"
#include "game/core/Settings.h"

namespace game {

class TobrelloGame {
public:
    static constexpr uint32_t stageColor = 0x14bff7;
    // Resizes wait for a stage with a width; a stage narrower than this is not laid out.
    static constexpr double resizeRetry = 0.1, firstResize = 0.01;
    static constexpr float narrowestStage = 100;

    TobrelloGame(platform::Platform& platform, const core::Settings& settings, const CommandLine& line,
                 core::Factories factories);
    ~TobrelloGame();

    engine::Engine& engine() { return *engine_; }
    App* app() { return app_.get(); }
    LoadingScreen& loading() { return *loading_; }

private:
    void onContextCreated();
    void activeHandler();
    void deactiveHandler();
    void onResize();
    void fetchAdvert();

    platform::Platform& platform_;
    const core::Settings& settings_;
    CommandLine line_;
    core::Factories factories_;
    bool phone_ = false, installed_ = false;
    bool musicWasOn_ = false;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<LoadingScreen> loading_;
    std::unique_ptr<App> app_;
    platform::Handle resizeListener_, activation_, context_, retry_, advertRequest_;
};

}  // namespace game
