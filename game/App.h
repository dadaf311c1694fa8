// The application: the one object that holds what the whole game shares, builds the parts on start-up,
// switches the scenes and lays everything out. Scenes and overlays reach it only through core::Shell and
// the core::GameContext it hands them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/display/BlurFilter.h"
#include "engine/display/ColorMatrixFilter.h"
#include "game/Banners.h"
#include "game/CommandLine.h"
#include "game/LevelStarts.h"
#include "game/LoadingScreen.h"
#include "game/MessageBar.h"
#include "game/NextLife.h"
#include "game/OnlineServices.h"
#include "game/RewardsButton.h"
#include "game/SceneHolder.h"
#include "game/StandIns.h"
#include "game/Startup.h"
#include "game/core/GameContext.h"

namespace game {

class App;

// The claim to be the one application, made before any of its parts, so that a second one is refused
// before it starts a server or reads a stored value.
class SoleInstance {
protected:
    explicit SoleInstance(App* app);
    ~SoleInstance();

private:
    App* app_;
};

class App : private SoleInstance, public core::Shell {
public:
    static constexpr int offlineRegenerationTime = 1797;
    static constexpr int frameRate = 48, softwareFrameRate = 24;

    // The second one is refused with "App already created".
    App(platform::Platform& platform, engine::Engine& engine, const core::Settings& settings, const CommandLine& line,
        core::Factories factories, LoadingScreen& loading);
    ~App() override;
    // The one application, or null before it is made and after it is gone.
    static App* instance();

    // The application's display is on the stage: start-up begins.
    void addedHandler();
    // Lays out every overlay for the stage's size, then the scene.
    void onResize();
    // The GPU context was lost, and every texture is back.
    void contextLost();
    void contextRestored();

    // Shell.
    bool startLevel(int level, bool screen) override;
    void showLevel() override;
    void showMap(int page) override;
    void showEditor(int level) override;
    void finishLevel(const core::LevelResult& result) override;
    void openShop(int tab) override;
    void showError(const std::string& message, bool hide = true) override;
    void hideError(double delay = MessageBar::hideDelay) override;
    void showNoLives() override;
    void showGamesBanner(const std::string& text = "") override;
    void startReplay(const std::string& code) override;
    void startPosition(const std::string& code) override;
    void fade(core::FadeLook look = core::FadeLook::Default) override;
    void unfade() override;
    void trackPageview(const std::string& page) override;
    void trackEvent(const std::string& category, const std::string& action, const std::string& label) override;

    void showScene(std::shared_ptr<core::Scene> scene);
    void bannerClose();

    // The shared state and the services, by part.
    platform::Platform& platform;
    engine::Engine& engine;
    // What stands in for the outside: made first, so that the local server's address is in the settings.
    StandIns standIns;
    core::Settings settings;  // as this run has them
    core::LaunchParameters parameters;
    core::RunMode mode;
    core::Options options;
    core::Player player;
    core::ShopCatalogue shop;
    core::Ratings ratings;
    core::LevelHandOver handOver;
    core::Language language;
    core::TextSprites sprites;
    core::Music music;
    core::PageEffects particles;
    core::Overlays overlays;
    core::ViewScale view;
    core::Factories factories;
    core::GameContext context;
    NextLife nextLife;
    OnlineServices online;

    bool enableSound = true;
    bool isOffline = false;
    std::string holyday, gift, referrer;
    bool transitionScene = false;

    // The display: the scene lies lowest, the overlays above it, the message bar on top.
    engine::ContainerPtr root;
    SceneHolder scenes;
    MessageBar messageBar;
    Startup startup;
    LevelStarts levelStarts;
    Banners banners;
    LoadingScreen& loading;
    RewardsButton rewardsButton;
    bool transitionInfo = false;

    const std::shared_ptr<core::Scene>& currentScene() const { return scenes.current(); }
    // The scene of that kind from its factory, or a placeholder where this build has none.
    std::shared_ptr<core::Scene> makeMap(int page);
    std::shared_ptr<core::Scene> makeLevel();
    std::shared_ptr<core::Scene> makeEditor();
    bool shopOpen() const;
    // The page effects keep moving under modal windows on these map pages while the splash screen is hidden.
    bool effectsStayOnUnderModals() const;

private:
    void readStoredOptions();
    void startDeveloperRun();

    // The looks of a fade: the popups' darkening, Android's sepia, the blur elsewhere.
    enum class FadeKind { Dark, Sepia, Blur };
    const std::shared_ptr<engine::Filter>& fadeFilter(FadeKind kind) const;
    static std::shared_ptr<engine::Filter> newFadeFilter(FadeKind kind);

    std::shared_ptr<engine::Filter> darkFilter_, bwFilter_, pixelFilter_;
    engine::animation::Group animations_;
};

}  // namespace game
