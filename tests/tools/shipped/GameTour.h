// The whole game on the headless platform over the baked asset folder of the build, driven through its screens
// as a player would, with every warning that names a picture, a glyph, a font or a text the bake lacks kept
// as a fault.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../../platform/TempFolder.h"
#include "game/TobrelloGame.h"
#include "platform/headless/HeadlessPlatform.h"

namespace play {
class GameScene;
}

class GameTour {
public:
    struct Launch {
        std::string language = "en_US";
        std::string device = "android";
        int width = 1280, height = 720;
        int levelLast = 1;                    // the highest open level, set once play has started
        std::vector<std::string> parameters;  // name=value launch parameters
        std::string assets = ASSETS_DIR;      // the baked folder
    };

    GameTour();
    ~GameTour();
    GameTour(const GameTour&) = delete;
    GameTour& operator=(const GameTour&) = delete;

    // Starts the game and runs it until play has started; throws when it does not.
    void start(const Launch& launch);
    game::App& app() { return *game_->app(); }
    platform::HeadlessPlatform& platform() { return *platform_; }

    static constexpr double frameTime = 1.0 / 60;
    void frames(double seconds);
    void tapAt(float x, float y);
    // Taps the middle of a display object.
    void tap(const engine::DisplayObject& object);

    // Plays a catalogue level with a fixed seed: up to `moves` moves, the board's longest move every other time
    // (so that specials are made and set off) and one picked by the seed in between, then lets the board settle.
    void playLevel(int level, int moves, int seed = 7);
    // Plays the level that is shown until it ends, turning the continue offer down, and shows the end screen.
    void playToEnd();
    play::GameScene* level();

    // The faults logged so far, each once, with what the tour was doing when it was logged.
    const std::set<std::string>& faults() const { return faults_; }
    // The faults one a line, for a failure's message (a matcher shortens long lists).
    std::string report() const;
    // Says what the tour does now, for the faults.
    void doing(std::string what) { doing_ = std::move(what); }

private:
    bool settle(double seconds);
    void drag(int column, int row, int direction);

    TempFolder data_;
    std::unique_ptr<platform::HeadlessPlatform> platform_;
    std::unique_ptr<game::TobrelloGame> game_;
    core::Settings settings_ = core::Settings::defaults();
    std::set<std::string> faults_;
    std::string doing_ = "starting";
};
