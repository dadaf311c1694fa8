// The real game on the headless platform, over a small asset folder: make it for a device, move time on,
// and read what it shows.
#pragma once

#include <memory>
#include <string>

#include "../../platform/TempFolder.h"
#include "AssetFixture.h"
#include "game/TobrelloGame.h"
#include "platform/headless/HeadlessPlatform.h"

class GameFixture {
public:
    struct Launch {
        std::string device = "android";
        int width = 1280, height = 720;
        std::vector<std::string> arguments;  // name=value launch parameters and options
        std::string data;                    // --data: the options and the local server's players; none by default
        bool sizeGiven = false;              // the size comes as --size, as the device's own screen
    };

    GameFixture();
    // Makes the platform and the game; stored values set before stay.
    void start(const Launch& launch);
    // Runs until play has started (or `seconds` have passed).
    bool runUntilStarted(double seconds = 10);
    void advance(double seconds) { platform->advance(seconds); }

    game::App& app() { return *game->app(); }
    // The text on the message bar, or "" while it shows none.
    std::string messageText();
    bool messageShown();

    TempFolder folder;
    AssetFixture assets{folder.path()};
    core::Settings settings = core::Settings::defaults();
    std::unique_ptr<platform::HeadlessPlatform> platform;
    std::unique_ptr<game::TobrelloGame> game;
    // Values to store before the game starts.
    std::vector<std::pair<std::string, std::string>> stored;
    // The scenes and overlays the game makes; none by default, so that placeholders stand in.
    core::Factories factories;
    // Answers every request in place of the network, from the game's first request on; none by default.
    platform::HeadlessPlatform::HttpFake http;
};
