// What a scene or an overlay gets from the application when it is made: the shared state and services,
// by reference. Nothing below the application includes the application itself.
#pragma once

#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "game/core/Language.h"
#include "game/core/LevelHandOver.h"
#include "game/core/Music.h"
#include "game/core/Options.h"
#include "game/core/Overlays.h"
#include "game/core/PageEffects.h"
#include "game/core/Player.h"
#include "game/core/Ratings.h"
#include "game/core/RunMode.h"
#include "game/core/Scene.h"
#include "game/core/Settings.h"
#include "game/core/Shell.h"
#include "game/core/ShopCatalogue.h"
#include "game/core/TextSprites.h"

namespace core {

// The layout unit: stage width / 730, recomputed on every resize before anything is laid out.
struct ViewScale {
    float iScale = 1;
};

struct GameContext {
    Shell& shell;
    engine::Engine& engine;
    const Settings& settings;
    const RunMode& mode;
    const LaunchParameters& parameters;
    Options& options;
    Player& player;
    ShopCatalogue& shop;
    Ratings& ratings;
    const Language& language;
    const TextSprites& sprites;
    Music& music;
    PageEffects& particles;
    LevelHandOver& handOver;
    const Overlays& overlays;
    const ViewScale& view;
    // The game plays from stored values without its server (no connection, a failed login, or nobody to log
    // in as): a level then ends without the continue offer, and the start and end screens keep the ranking
    // they show instead of asking for one. It changes while the game runs, so read it when it matters.
    const bool& isOffline;
};

// How the application makes the scenes and overlays that other parts of the game build. A factory left
// empty means the part is not there: scenes fall back to a placeholder, overlays stay absent.
struct Factories {
    std::function<std::shared_ptr<Scene>(GameContext&, int page)> map;
    std::function<std::shared_ptr<Scene>(GameContext&)> level;
    std::function<std::shared_ptr<Scene>(GameContext&)> editor;
    std::function<std::shared_ptr<TopBarRole>(GameContext&)> topBar;
    std::function<std::shared_ptr<StartScreenRole>(GameContext&)> startScreen;
    std::function<std::shared_ptr<Overlay>(GameContext&)> endScreen;
    std::function<std::shared_ptr<ShopRole>(GameContext&)> shop;
    std::function<std::shared_ptr<SplashRole>(GameContext&)> splashScreen;
    std::function<std::shared_ptr<Overlay>(GameContext&)> dailyButton;
};

}  // namespace core
