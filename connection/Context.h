// What every part of the online services works with: the application's shared state and services, by
// reference, and the host that draws the rest.
#pragma once

#include "connection/Host.h"
#include "engine/animation/Timers.h"
#include "game/core/Language.h"
#include "game/core/LevelHandOver.h"
#include "game/core/Options.h"
#include "game/core/Overlays.h"
#include "game/core/Player.h"
#include "game/core/Ratings.h"
#include "game/core/RunMode.h"
#include "game/core/Settings.h"
#include "game/core/Shell.h"
#include "game/core/ShopCatalogue.h"
#include "platform/Platform.h"

namespace connection {

struct Context {
    platform::Platform& platform;
    core::Shell& shell;
    Host& host;
    const core::Settings& settings;
    core::RunMode& mode;
    const core::LaunchParameters& parameters;
    core::Options& options;
    core::LevelHandOver& handOver;  // the level being played
    core::Player& player;
    core::ShopCatalogue& shop;
    core::Ratings& ratings;
    const core::Language& language;
    const core::Overlays& overlays;
    engine::animation::Timers& timers;  // real time: polls and the services' delays

    // The per-player option of the current player.
    std::string userKey(std::string_view suffix) const { return options.userKey(player.fb_id, suffix); }
    // A console line to the web page, when console lines are on; never with a token in it.
    void console(const std::string& line) const {
        if (mode.enableConsole && platform.page().available()) platform.page().console(line);
    }
};

}  // namespace connection
