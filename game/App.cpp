#include "game/App.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "game/Layout.h"
#include "game/PlaceholderScene.h"
#include "game/levels/CompressURL.h"
#include "platform/Log.h"

namespace game {

namespace {

App* theApp = nullptr;

constexpr int mostLevelMax = 10000;
constexpr double shopFlip = 1.1;
constexpr float shopTurn = 0.9f;
constexpr float giftizPressed = 0.9f;

// The darkening matrix of popups and the sepia one of a plain fade on Android, row by row.
// clang-format off
constexpr engine::ColorMatrixFilter::Matrix darkMatrix = {
    0.57f, 0,     0.88f, 0, -250,
    0.16f, 0.34f, 0,     0, -86,
    0.21f, 0.25f, 0,     0, -33,
    0,     0,     0,     1, 0};
constexpr engine::ColorMatrixFilter::Matrix sepiaMatrix = {
    0.393f, 0.769f, 0.189f, 0, 0,
    0.349f, 0.686f, 0.168f, 0, 0,
    0.272f, 0.534f, 0.131f, 0, 0,
    0,      0,      0,      1, 0};
// clang-format on

std::string forcedLanguage(const core::RunMode& mode, const core::LaunchParameters& parameters) {
    if (auto given = parameters.find("language"); given != parameters.end()) return given->second;
    // Developer runs speak German unless told otherwise.
    return mode.debug ? "de_DE" : "";
}

std::vector<std::string> splitGames(std::string_view text) {
    std::vector<std::string> games;
    while (!text.empty()) {
        const size_t at = text.find("||");
        if (at != 0) games.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 2);
    }
    return games;
}

}  // namespace

App* App::instance() {
    return theApp;
}

App::App(platform::Platform& platform_, engine::Engine& engine_, const core::Settings& settings_,
         const CommandLine& line, core::Factories factories_, LoadingScreen& loading_)
    : platform(platform_),
      engine(engine_),
      settings(settings_),
      parameters(line.parameters),
      mode(core::RunMode::derive(platform_.device(), settings_, parameters)),
      options(platform_.store(), mode.appId),
      ratings(core::Ratings::withSamples(settings_)),
      language([&engine_](std::string_view name) { return engine_.assets().text(name); },
               forcedLanguage(mode, parameters),
               platform_.device().languages.empty() ? "en_US" : platform_.device().languages.front()),
      sprites([&engine_](std::string_view name) { return engine_.assets().font(name); }, language),
      music(engine_.clock(), [&engine_](std::string_view name) { return engine_.assets().sound(name); }),
      particles(engine_.clock()),
      factories(std::move(factories_)),
      context{*this,   engine,   settings, mode,  parameters, options,  player,   shop,
              ratings, language, sprites,  music, particles,  handOver, overlays, view},
      offlineRun(line.offline),
      root(std::make_shared<engine::Container>()),
      scenes(*root, engine_.timers()),
      messageBar(engine_.stage(), engine_.clock(), sprites, language, mode.isMobile),
      startup(*this),
      levelStarts(*this),
      banners(*this),
      loading(loading_),
      animations_(engine_.clock()) {
    platform.window().setFrameRate(mode.isSoftware ? softwareFrameRate : frameRate);
    for (const char* name : {"referrer", "ref", "fb_source"}) {
        if (auto given = parameters.find(name); given != parameters.end()) referrer = given->second;
    }
    if (auto edit = parameters.find("edit"); edit != parameters.end())
        handOver.editLevel = levels::levelValue(edit->second);
    if (theApp) throw std::logic_error("App already created");
    theApp = this;
    holyday = core::knownTheme(parameters.contains("holyday") ? parameters.at("holyday") : "");
    if (parameters.contains("holyday") && holyday.empty())
        platform::logWarning("holyday={}: no such theme, playing without one", parameters.at("holyday"));
    if (auto given = parameters.find("gift"); given != parameters.end()) gift = given->second;
    darkFilter_ = std::make_shared<engine::ColorMatrixFilter>(darkMatrix);
    bwFilter_ = std::make_shared<engine::ColorMatrixFilter>(sepiaMatrix);
    pixelFilter_ = std::make_shared<engine::BlurFilter>(2, 2);
    readStoredOptions();
    if (mode.debug) {
        startDeveloperRun();
    } else {
        startGuest();
    }
    if (mode.debug) parameters["language"] = forcedLanguage(mode, parameters);
}

App::~App() {
    particles.removeParticles();
    if (theApp == this) theApp = nullptr;
}

void App::readStoredOptions() {
    enableSound = options.get("enableSound", "1") == "1";
    music.enableMusic = options.get("enableMusic", "1") == "1";
    player.fb_id = options.get(options.appKey("_fb_id"), "").value_or("");
    const std::string levelMaxKey = options.appKey("_levelMax");
    options.get(levelMaxKey, std::to_string(mode.levelMax));
    player.levelMax = options.integer(levelMaxKey, mode.levelMax, mostLevelMax);
    const std::string& id = player.fb_id;
    player.serverToken = options.get(options.userKey(id, "_token"), "").value_or("");
    player.playerName = options.get(options.userKey(id, "_name"), "").value_or("");
    offlineGames = splitGames(options.get(options.userKey(id, "_games"), "").value_or(""));
    const std::string progress =
        options.get(options.userKey(id, "_levels"), core::Progress::empty).value_or(std::string(core::Progress::empty));
    player.progress = core::Progress::read(progress, player.levelMax);
}

void App::startDeveloperRun() {
    player.playerName = settings.text("developer_name");
    player.fb_id = settings.text("developer_social_id");
    options.set(options.appKey("_fb_id"), player.fb_id);
    player.avatarUrl = options.get(options.userKey(player.fb_id, "_avatar"), "").value_or("");
    if (player.avatarUrl.empty() && !player.fb_id.empty()) {
        std::string address = settings.text("picture_address");
        if (const size_t at = address.find("{id}"); at != std::string::npos)
            address.replace(at, 4, platform::urlEncode(player.fb_id));
        player.avatarUrl = address;
    }
    player.progress.levelLast = 16;
    player.serverToken = settings.text(mode.testServer ? "developer_test_server_token" : "developer_server_token");
    mode.enableKeys = true;
    player.setBooster("destroy1", 10);
    options.set(options.userKey(player.fb_id, "_lifes"), "2");
    loginFailed();
}

void App::startGuest() {
    auto& page = platform.page();
    if (page.available()) {
        if (mode.enableConsole) page.console("-create-");
        page.on("showError", [this](const std::vector<std::string>& args) { showError(args.empty() ? "" : args[0]); });
    }
    // No social client in this build reports a logged-in player, so the game goes on as the guest.
    if (!player.fb_id.empty()) {
        player.serverId.clear();
        player.serverToken.clear();
    }
    player.fb_id.clear();
    player.playerName = options.get(options.userKey("", "_name"), "").value_or("");
    player.avatarUrl = options.get(options.userKey("", "_avatar"), "").value_or("");
    player.serverToken = options.get(options.userKey("", "_token"), "").value_or("");
    offlineGames = splitGames(options.get(options.userKey("", "_games"), "").value_or(""));
    const std::string progress =
        options.get(options.userKey("", "_levels"), core::Progress::empty).value_or(std::string(core::Progress::empty));
    player.progress = core::Progress::read(progress, player.levelMax);
    loginFailed();
}

void App::loginFailed() {
    // This build carries no game-server client: the login cannot happen, and play goes on from the values
    // stored on the device, as after a failed login.
    if (!offlineRun) platform::logInfo("no game server in this build: playing offline");
    isOffline = true;
    if (startup.gameLoaded()) startup.startLocal();
}

void App::addedHandler() {
    startup.addedHandler();
}

bool App::shopOpen() const {
    return overlays.shopBar && overlays.shopBar->visible();
}

bool App::effectsStayOnUnderModals() const {
    const auto& scene = currentScene();
    const int page = startup.currentMapN;
    const bool splashHidden = !overlays.splashScreen || !overlays.splashScreen->visible();
    return scene && scene->isMap() && (page == 1 || page == 2 || page == 4) && splashHidden;
}

}  // namespace game

namespace game {

std::shared_ptr<core::Scene> App::makeMap(int page) {
    if (factories.map) return factories.map(context, page);
    const std::string title = language.languageTexts("level") + " " + std::to_string(player.levelLast());
    return std::make_shared<PlaceholderScene>(engine.clock(), engine.assets(), sprites, PlaceholderScene::Kind::Map,
                                              page, title);
}

std::shared_ptr<core::Scene> App::makeLevel() {
    if (factories.level) return factories.level(context);
    const std::string title = language.languageTexts("level") + " " + std::to_string(handOver.level);
    return std::make_shared<PlaceholderScene>(engine.clock(), engine.assets(), sprites, PlaceholderScene::Kind::Level,
                                              handOver.level, title);
}

std::shared_ptr<core::Scene> App::makeEditor() {
    if (factories.editor) return factories.editor(context);
    const std::string title = "Editor: " + language.languageTexts("level") + " " + std::to_string(handOver.level);
    return std::make_shared<PlaceholderScene>(engine.clock(), engine.assets(), sprites, PlaceholderScene::Kind::Editor,
                                              handOver.level, title);
}

void App::showScene(std::shared_ptr<core::Scene> scene) {
    scenes.replace(std::move(scene));
    const auto& current = scenes.current();
    if (!current) return;
    current->enableSound = enableSound;
    if (current->isLevel()) {
        if (overlays.topBar) overlays.topBar->showLevel();
        music.switchTo(core::Music::levelLoop);
    } else {
        handOver.clearFlags();
        if (overlays.topBar) overlays.topBar->hideLevel();
        music.switchTo(core::Music::mapLoop);
        if (current->isMap()) startup.currentMapN = current->mapPage();
    }
    current->onShown();
}

void App::showLevel() {
    showScene(makeLevel());
}

void App::showMap(int page) {
    showScene(makeMap(page > 0 ? page : core::mapPageOf(player.levelLast())));
}

void App::showEditor(int level) {
    handOver.level = level;
    showScene(makeEditor());
}

bool App::startLevel(int level, bool screen) {
    return levelStarts.startLevel(level, screen);
}

void App::startReplay(const std::string& code) {
    levelStarts.startReplay(code);
}

void App::startPosition(const std::string& code) {
    levelStarts.startPosition(code);
}

void App::finishLevel(const core::LevelResult& result) {
    if (result.replay || player.levelLast1 != 0) return;
    // The local part of a result: a first play, or a won play with a higher score, is the level's new best,
    // kept on the device and queued for the server (this build has no client to send it).
    core::LevelProgress& best = player.progress.at(result.level);
    if (!best.played || (result.win && result.score > best.score)) {
        best.played = true;
        best.score = result.score;
        best.stars = result.stars;
        best.replay = levels::CompressURL::pack(result.history);
        options.set(options.userKey(player.fb_id, "_levels"), player.progress.text());
        offlineGames.push_back(fmt::format("{}|{}|{}|{}", result.level, result.score, result.stars, best.replay));
        std::string queue;
        for (const std::string& game : offlineGames) queue += (queue.empty() ? "" : "||") + game;
        options.set(options.userKey(player.fb_id, "_games"), queue);
    }
    if (result.win && !mode.debug) {
        if (overlays.topBar) {
            overlays.topBar->updateLifes(1);
        } else {
            player.setLifes(player.lifes() + 1);
            options.set(options.userKey(player.fb_id, "_lifes"), std::to_string(player.lifes()));
        }
    }
    auto& topBar = overlays.topBar;
    if (isOffline && topBar && player.lifes() < core::Player::fullLives && !topBar->countingDown())
        topBar->setRegeneration(offlineRegenerationTime, player.lifes());
}

void App::showError(const std::string& message, bool hide) {
    messageBar.showError(message, hide);
}

void App::hideError(double delay) {
    messageBar.hideError(delay);
}

void App::fade(core::FadeLook look) {
    const auto& scene = currentScene();
    if (scene && scene->isMap()) scene->onFade();
    if (scene) scene->setTouchable(false);
    if (overlays.topBar) overlays.topBar->setTouchable(false);
    if (!effectsStayOnUnderModals()) particles.pauseParticles();
    if (!scene || mode.isSoftware) return;
    std::shared_ptr<engine::Filter> filter;
    if (look == core::FadeLook::Dark) {
        filter = darkFilter_;
    } else if (mode.isAndroid) {
        filter = bwFilter_;
    } else {
        filter = pixelFilter_;
    }
    scene->setFilter(filter);
    // The dimmed scene is one still picture until it is released.
    filter->cache();
}

void App::unfade() {
    const auto& scene = currentScene();
    if (!scene) return;
    scene->setTouchable(true);
    if (overlays.topBar) overlays.topBar->setTouchable(true);
    if (auto filter = scene->filter()) filter->clearCache();
    scene->setFilter(nullptr);
    particles.resumeParticles();
}

void App::openShop(int tab) {
    const auto& scene = currentScene();
    if (scene && scene->isMap()) scene->onShopAsked();
    if (player.serverToken.empty()) {
        showError(language.languageTexts("connectForShop"));
        if (!mode.isMobile) {
            if (platform.page().available()) platform.page().call("doLogin", {});
        } else if (overlays.splashScreen && !overlays.splashScreen->visible() && scene && scene->isMap()) {
            overlays.splashScreen->show();
        }
        return;
    }
    auto& shopBar = overlays.shopBar;
    if (!shopBar) return;
    if (shopBar->visible()) {
        if (tab != 0) {
            shopBar->changeTab(tab);
        } else {
            shopBar->setVisible(false);
            unfade();
            if (overlays.bonusButton) overlays.bonusButton->setVisible(false);
            if (giftizButton) giftizButton->setVisible(false);
            if (scene && scene->isLevel()) {
                scene->setWaitShop(false);
            } else if (player.lifes() <= 0) {
                showGamesBanner();
            }
        }
        if (overlays.topBar) overlays.topBar->hideCoins();
        return;
    }
    if (overlays.startScreen) overlays.startScreen->setVisible(false);
    if (overlays.topBar) overlays.topBar->hideHelp();
    animations_.stopTweensOf(shopBar.get());
    shopBar->setPosition(engine.stage().stageWidth() / 2, engine.stage().stageHeight() / 2);
    shopBar->setRotationY(shopTurn);
    shopBar->setVisible(true);
    animations_.tween(shopBar, shopFlip, engine::animation::Easing::EaseOutElastic)->to(engine::Property::RotationY, 0);
    fade();
    if (tab != 0) shopBar->changeTab(tab);
    if (scene && scene->isLevel()) {
        scene->setWaitShop(true);
    } else if (overlays.bonusButton && !player.dailyBonusId.empty()) {
        overlays.bonusButton->setVisible(true);
    }
    if (overlays.topBar) overlays.topBar->showCoins();
}

void App::showNoLives() {
    banners.showNoLives();
}

void App::showGamesBanner(const std::string& text) {
    banners.showGamesBanner(text);
}

void App::bannerClose() {
    banners.bannerClose();
}

void App::trackPageview(const std::string& page) {
    // The page's own glue pushes the record onto its analytics queue; the values cross as data.
    if (platform.page().available()) platform.page().call("trackPageview", {page});
}

void App::trackEvent(const std::string& category, const std::string& action, const std::string& label) {
    if (platform.page().available()) platform.page().call("trackEvent", {category, action, label});
}

}  // namespace game

namespace game {

void App::onResize() {
    const float w = engine.stage().stageWidth(), h = engine.stage().stageHeight();
    view.iScale = layout::iScale(w, h);
    if (overlays.topBar) overlays.topBar->onResize();
    messageBar.layout();
    if (auto& shopBar = overlays.shopBar) {
        const layout::Placed placed = layout::shop(w, h, mode.isMobile || mode.debug);
        shopBar->setScale(placed.scale);
        shopBar->setPosition(placed.x, placed.y);
    }
    for (const std::shared_ptr<core::Overlay>& screen :
         {std::static_pointer_cast<core::Overlay>(overlays.startScreen), overlays.endScreen}) {
        if (screen && screen->visible()) screen->onResize();
    }
    if (const auto& scene = currentScene()) scene->onResize();
    if (giftizButton) {
        const layout::Placed placed = layout::rewardsButton(w, h);
        giftizButton->setScale(placed.scale);
        giftizButton->setPosition(placed.x, placed.y);
    }
    if (overlays.splashScreen) overlays.splashScreen->onResize();
    if (auto& daily = overlays.bonusButton) {
        const layout::Placed placed = layout::dailyButton(w, h);
        daily->setScale(placed.scale);
        daily->setPosition(placed.x, placed.y);
    }
}

void App::makeRewardsButton(engine::Container& parent) {
    if (!(mode.isAndroid || mode.isLocal) || !startup.menuAtlas) return;
    engine::Texture picture = startup.menuAtlas->texture("giftiz_logo");
    if (!picture) return;
    giftizButton = std::make_shared<engine::Button>(picture);
    giftizButton->setVisible(false);
    giftizButton->setPivotY(giftizButton->height());
    giftizButton->setScaleWhenDown(giftizPressed);
    // The loyalty-rewards service that this button opens is not part of this build.
    giftizButton->onTriggered([this] { giftizButton->setVisible(false); });
    parent.addChild(giftizButton);
}

void App::contextLost() {
    root->setVisible(false);
    loading.setProgress("Loading");
    loading.putLogoBack();
}

void App::contextRestored() {
    root->setVisible(true);
    if (currentScene()) loading.removeLogoAndButtons();
}

}  // namespace game
