// A monkey at the whole game: the real application on the headless platform, with its local server behind
// an unreliable network, fed random taps (mostly on what can be tapped), drags, keys, pastes, resizes, a
// second finger, pauses and lost GPU contexts. It stops at the first fault:
//  - an error or an exception in the log (handlers log what they throw);
//  - a player's number out of its bounds;
//  - a screen that offers no way out: when `stillWindow` seconds of random input changed nothing that the
//    player sees (scene, overlays, popups, the map's view, the level's moves and score), a move the board
//    offers is played in a level, the Back key is pressed a few times (then, in the editor, its key to play the
//    level), then each button a finger reaches is tapped once, and the screen must then change, or be the bare
//    map, which must take touches.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "FlakyServer.h"
#include "engine/display/DisplayObject.h"
#include "game/TobrelloGame.h"
#include "platform/headless/HeadlessPlatform.h"

namespace play {
class GameScene;
}

namespace robust {

struct MonkeyRun {
    std::string device = "android";
    uint32_t seed = 1;
    int steps = 500;
    std::string assets;  // the baked asset folder
    bool verbose = false;
};

class Monkey {
public:
    static constexpr double stillWindow = 45;  // seconds of game time
    static constexpr int backPresses = 4;

    explicit Monkey(const MonkeyRun& run);
    ~Monkey();

    // Plays the steps; returns the first fault ("" when none), with the step it happened at.
    std::string play();
    // What the run went through, for the report.
    std::string summary() const;

private:
    using Action = void (Monkey::*)();
    void start();
    void step();
    void frames(double seconds);
    std::string checkFault();
    std::string checkWayOut();
    std::string signature();
    std::vector<engine::DisplayPtr> targets();

    void tapTarget();
    void tapAnywhere();
    void drag();
    void dragOnBoard();
    // Drags a move that the board offers, as a player who sees it would; false when none is offered.
    bool playSeenMove();
    void dragCells(play::GameScene& level, int row, int column, int direction);
    void pressKey();
    void paste();
    void resize();
    void pause();
    void longPause();
    void switchAway();
    void loseContext();
    void secondFinger();
    void changeWeather();

    int below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<>(0, n - 1)(random_); }
    float within(float from, float to) { return std::uniform_real_distribution<float>(from, to)(random_); }
    void tap(float x, float y);
    // Adds a detail to the action just taken, for the trail.
    void note(const std::string& detail);
    bool atHome();

    MonkeyRun run_;
    std::mt19937 random_;
    TempFolder data_;
    FlakyServer network_;
    core::Settings settings_ = core::Settings::defaults();
    std::unique_ptr<platform::HeadlessPlatform> platform_;
    std::unique_ptr<game::TobrelloGame> game_;
    std::shared_ptr<std::vector<std::string>> faults_ = std::make_shared<std::vector<std::string>>();
    int width_ = 1280, height_ = 720;
    double clock_ = 0, stillSince_ = 0;
    std::string lastSignature_;
    int stepsDone_ = 0, scenesSeen_ = 0, levelsPlayed_ = 0, wayOuts_ = 0;
    const void* lastScene_ = nullptr;
    std::vector<std::string> trail_;  // the last actions, to tell with a fault
};

}  // namespace robust
