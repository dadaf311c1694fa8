// The real game on the headless platform with the level scene of this build: play a level, move time on
// frame by frame, and touch the board by cells.
#pragma once

#include <initializer_list>

#include "../app/GameFixture.h"
#include "game/play/GameScene.h"

class PlayFixture : public GameFixture {
public:
    PlayFixture();
    // Starts the game (in English) and runs it until play has started.
    void begin(Launch launch = {"developer"});
    // The level's own pictures from the baked assets in place of the small stand-ins, for sizes that come
    // from them; call before begin.
    void withLevelPictures();
    // These baked files in place of their stand-ins; call before begin.
    void withBaked(std::initializer_list<const char*> files);
    // Starts a level with a fixed seed (so that a failure can be played again) and returns its scene.
    play::GameScene& play(int level, int seed = 1234);
    // Begins the game, plays the level and settles it: how most tests open.
    play::GameScene& settledLevel(int level, Launch launch = {"developer"});
    // The level scene shown now, or null.
    play::GameScene* scene();

    // Frames of `frame` seconds each until `total` seconds have passed.
    void frames(double total, double frame = 1.0 / 60);
    // Runs until the board is still and takes touches; false when it never was within `seconds`.
    bool settle(double seconds = 30, double frame = 1.0 / 60);
    // Drags the piece at (column, row) one cell in `direction` (0 right, 1 down, 2 left, 3 up).
    void drag(int column, int row, int direction);
    void tap(int column, int row);
    engine::Point cellOnStage(int column, int row);
    // Plays one move of the board's search by hand; false when there is none.
    bool playAnyMove();
    // The text on the message bar.
    using GameFixture::messageText;

    // What the level tells the server, in order ("usePowerup 18", "buyItem 11 5moves").
    std::vector<std::string> serverCalls;
};
