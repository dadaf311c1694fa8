/*
 * Ties one running game together: it builds the services, shares them with the scenes through one
 * context, and moves between maps, levels and the editor. The makers build a scene and showScene
 * puts it up, with sound, music and top bar to match. A modal holds and dims the scene with fade
 * and gives it back with unfade, which the shop uses too. The constructor reads the stored options
 * and, in developer runs, replaces the identity before the online services start; addedHandler
 * then attaches their display.
 */
#include "game/App.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "game/Layout.h"
#include "game/MapWiring.h"
#include "game/PlaceholderScene.h"
#include "game/levels/CompressURL.h"
#include "platform/Log.h"

namespace game {

namespace {

// Set and cleared by SoleInstance, and cleared earlier by ~App; null while no application stands.
App* theApp = nullptr;

constexpr int mostLevelMax = 10000;
constexpr int developerLevelLast = 16;
constexpr double shopFlip = 1.1;
// The shop starts turned this far around its vertical axis, and the tween in openShop brings it
// back to 0.
constexpr float shopTurn = 0.9f;
constexpr float blurSize = 2;  // the plain fade's blur, in pixels each way

// The darkening matrix of popups and the sepia one of a plain fade on Android, row by row.
// clang-format off
constexpr engine::ColorMatrixFilter::Matrix darkMatrix = {
    0.57f, 0,     0.88f, 0, -250,
    0.16f, 0.34f, 0,     0, -86,
    0.21f, 0.25f, 0,     0, -33,
    0,     0,     0,     1, 0};
// The rows sum to 1.351, 1.203 and 0.937, so a grey pixel comes out with red highest and blue
// lowest: the brown tint.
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

}  // namespace

// As a base of App it is built before App's members, so a second App throws before it builds a
// service, and the parts can already reach instance() while they are built. The pointer still
// names the first App after the throw.
SoleInstance::SoleInstance(App* app) : app_(app) {
    if (theApp) throw std::logic_error("App already created");
    theApp = app;
}

// Also runs when a later part of App's construction throws, where ~App does not, so a failed start
// leaves no dangling pointer.
SoleInstance::~SoleInstance() {
    if (theApp == app_) theApp = nullptr;
}

App* App::instance() {
    return theApp;
}

// Members take earlier ones as input: mode reads settings and parameters, options reads
// mode.appId, language reads mode and parameters. They are initialised in the order in which the
// class declares them, not in the order of this list, so moving a declaration can hand on a value
// that is not built yet. The loaders keep a reference to the engine, which must outlive the
// application.
App::App(platform::Platform& platform_, engine::Engine& engine_, const core::Settings& settings_,
         const CommandLine& line, core::Factories factories_, LoadingScreen& loading_)
    : SoleInstance(this),
      platform(platform_),
      engine(engine_),
      settings(OnlineServices::settingsOfRun(settings_, line, platform_.device(), standIns)),
      parameters(line.parameters),
      mode(core::RunMode::derive(platform_.device(), settings, parameters)),
      options(platform_.store(), mode.appId),
      ratings(core::Ratings::withSamples(settings)),
      language([&engine_](std::string_view name) { return engine_.assets().text(name); },
               forcedLanguage(mode, parameters),
               platform_.device().languages.empty() ? "en_US" : platform_.device().languages.front()),
      sprites([&engine_](std::string_view name) { return engine_.assets().font(name); }, language),
      music(engine_.clock(), [&engine_](std::string_view name) { return engine_.assets().sound(name); }),
      particles(engine_.clock()),
      factories(std::move(factories_)),
      context{*this,    engine,  settings, mode,      parameters, options,  player, shop,     ratings,
              language, sprites, music,    particles, handOver,   overlays, view,   isOffline},
      nextLife(options, player, platform_.clock()),
      online(*this, standIns, line),
      root(std::make_shared<engine::Container>()),
      scenes(*root, engine_.timers()),
      messageBar(engine_.stage(), engine_.clock(), sprites, language, mode.isMobile),
      startup(*this, line.sizeGiven),
      levelStarts(*this),
      banners(*this),
      loading(loading_),
      rewardsButton(engine_.clock()),
      animations_(engine_.clock()) {
    platform.window().setFrameRate(mode.isSoftware ? softwareFrameRate : frameRate);
    // A later name overrides an earlier one: with both "ref" and "fb_source" given, the referrer
    // is the value of "fb_source".
    for (const char* name : {"referrer", "ref", "fb_source"}) {
        if (auto given = parameters.find(name); given != parameters.end()) referrer = given->second;
    }
    if (auto edit = parameters.find("edit"); edit != parameters.end())
        handOver.editLevel = levels::levelValue(edit->second);
    holyday = core::knownTheme(parameters.contains("holyday") ? parameters.at("holyday") : "");
    if (parameters.contains("holyday") && holyday.empty())
        platform::logWarning("holyday={}: no such theme, playing without one", parameters.at("holyday"));
    if (auto given = parameters.find("gift"); given != parameters.end()) gift = given->second;
    // Made once and used again by each fade of a scene; effects that stay on get filters of their
    // own in fade.
    darkFilter_ = newFadeFilter(FadeKind::Dark);
    bwFilter_ = newFadeFilter(FadeKind::Sepia);
    pixelFilter_ = newFadeFilter(FadeKind::Blur);
    // Comes before startDeveloperRun, which overwrites the identity, name and token read here.
    readStoredOptions();
    if (mode.debug) {
        startDeveloperRun();
    } else if (auto& page = platform.page(); page.available()) {
        if (mode.enableConsole) page.console("-create-");
        // A call without arguments shows an empty message instead of reading past the end of the
        // list.
        page.on("showError", [this](const std::vector<std::string>& args) { showError(args.empty() ? "" : args[0]); });
    }
    // By now the player holds the identity and token of this run, stored or developer.
    online.start();
    // Done after the start and not in startDeveloperRun, because the stored progress is read by
    // the online services and could replace a level set before.
    if (mode.debug) {
        // The developer identity plays from level 16 whatever its stored progress says.
        player.progress.levelLast = developerLevelLast;
        // language was built from the same function, so whoever reads the parameters from here on
        // finds the language in use.
        parameters["language"] = forcedLanguage(mode, parameters);
    }
}

// This body runs while the members still stand, so the effects go before the parts they show in.
// The pointer is cleared here because the base's destructor runs after the members are gone, too
// late to keep their destructors from reaching a half-destroyed application.
App::~App() {
    particles.removeParticles();
    // Nothing reaches the application while its parts go.
    if (theApp == this) theApp = nullptr;
}

void App::readStoredOptions() {
    enableSound = options.get("enableSound", "1") == "1";
    music.enableMusic = options.get("enableMusic", "1") == "1";
    player.fb_id = options.get(options.appKey("_fb_id"), "").value_or("");
    const std::string levelMaxKey = options.appKey("_levelMax");
    options.get(levelMaxKey, std::to_string(mode.levelMax));
    player.levelMax = options.integer(levelMaxKey, mode.levelMax, mostLevelMax);
    // The token and name are stored per user, so fb_id has to be read before their keys can be
    // built.
    const std::string& id = player.fb_id;
    player.serverToken = options.get(options.userKey(id, "_token"), "").value_or("");
    player.playerName = options.get(options.userKey(id, "_name"), "").value_or("");
    // The queued results and the local progress are the online services' to read.
}

// Replaces the stored identity with the one from the settings. The order matters: the avatar's key
// and the picture address are both built from the new fb_id.
void App::startDeveloperRun() {
    player.playerName = settings.text("developer_name");
    player.fb_id = settings.text("developer_social_id");
    options.set(options.appKey("_fb_id"), player.fb_id);
    player.avatarUrl = options.get(options.userKey(player.fb_id, "_avatar"), "").value_or("");
    // An avatar already stored for this user wins. Otherwise the address comes from the settings,
    // with its first "{id}" (four characters) replaced by the encoded id; an address without that
    // mark is used as it stands.
    if (player.avatarUrl.empty() && !player.fb_id.empty()) {
        std::string address = settings.text("picture_address");
        if (const size_t at = address.find("{id}"); at != std::string::npos)
            address.replace(at, 4, platform::urlEncode(player.fb_id));
        player.avatarUrl = address;
    }
    player.serverToken = settings.text(mode.testServer ? "developer_test_server_token" : "developer_server_token");
    mode.enableKeys = true;
    // Each developer run starts again with ten of this booster and two stored lifes, whatever the
    // last run left.
    player.setBooster("destroy1", 10);
    options.set(options.userKey(player.fb_id, "_lifes"), "2");
}

void App::addedHandler() {
    online.attachDisplay();
    startup.addedHandler();
}

bool App::shopOpen() const {
    return overlays.shopBar && overlays.shopBar->visible();
}

// currentMapN is set when a map is shown and keeps its value under a level, so the page counts
// only together with isMap(). A visible splash screen also makes the answer false.
bool App::effectsStayOnUnderModals() const {
    const auto& scene = currentScene();
    const int page = startup.currentMapN;
    const bool splashHidden = !overlays.splashScreen || !overlays.splashScreen->visible();
    return scene && scene->isMap() && (page == 1 || page == 2 || page == 4) && splashHidden;
}

}  // namespace game

namespace game {

// A factory given at construction builds the scene from the context; without one a titled
// placeholder takes its place, so the flow between scenes still works. makeLevel and makeEditor do
// the same with handOver.level, which has to be set before they are called.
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
    // The argument has been handed on, so the new scene is read back from scenes; with none there
    // is nothing to set up.
    const auto& current = scenes.current();
    if (!current) return;
    current->enableSound = enableSound;
    if (current->isLevel()) {
        if (overlays.topBar) overlays.topBar->showLevel();
        music.switchTo(core::Music::levelLoop);
    } else {
        // Maps and the editor drop the flags, so what was handed over for one level does not reach
        // the next. The scene is already built here, so its maker could still read them.
        handOver.clearFlags();
        if (overlays.topBar) overlays.topBar->hideLevel();
        music.switchTo(core::Music::mapLoop);
        if (current->isMap()) startup.currentMapN = current->mapPage();
        online.sceneShown();
    }
    // Called last, when the sound setting, top bar, music and current map page already match the
    // scene.
    current->onShown();
}

void App::showLevel() {
    showScene(makeLevel());
}

void App::showMap(int page) {
    // A page of 0 or less stands for the page that holds the player's last level.
    showScene(makeMap(page > 0 ? page : core::mapPageOf(player.levelLast())));
}

void App::showEditor(int level) {
    // Set first, because makeEditor takes the level from handOver.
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
    platform::logInfo("level {} {} with score {} and {} stars{}", result.level, result.win ? "won" : "lost",
                      result.score, result.stars, result.replay ? ", replayed" : "");
    online.connection().results.finishLevel(result);
    // The result is on disk before the end screen shows it: a crash or a kill from here on loses nothing.
    platform.store().flush();
}

void App::showError(const std::string& message, bool hide) {
    messageBar.showError(message, hide);
}

void App::hideError(double delay) {
    messageBar.hideError(delay);
}

// Touches are held even where nothing is drawn over: software rendering leaves before the filter,
// and without a scene the top bar is still held and the particles paused. unfade is the
// counterpart.
void App::fade(core::FadeLook look) {
    const auto& scene = currentScene();
    if (scene && scene->isMap()) scene->onFade();
    if (scene) scene->setTouchable(false);
    if (overlays.topBar) overlays.topBar->setTouchable(false);
    // Kept in a variable because two steps must agree on it: effects that are not paused here are
    // the ones dimmed below.
    const bool effectsStayOn = effectsStayOnUnderModals();
    if (!effectsStayOn) particles.pauseParticles();
    if (!scene || mode.isSoftware) return;
    // The dark look is the same everywhere; the plain one is sepia on Android and a blur
    // elsewhere.
    const FadeKind kind = look == core::FadeLook::Dark ? FadeKind::Dark
                          : mode.isAndroid             ? FadeKind::Sepia
                                                       : FadeKind::Blur;
    const std::shared_ptr<engine::Filter>& filter = fadeFilter(kind);
    scene->setFilter(filter);
    // The dimmed scene is one still picture until it is released.
    filter->cache();
    // Effects that keep falling over the page under the modal are dimmed with it, each by a filter of its
    // own that is drawn anew every frame.
    if (effectsStayOn) {
        for (const auto& effect : particles.effects()) {
            const engine::DisplayPtr shown = effect->display();
            // An effect inside the scene is already dimmed by the scene's filter; one of its own
            // would dim it twice.
            if (shown && !scene->contains(shown.get())) shown->setFilter(newFadeFilter(kind));
        }
    }
}

const std::shared_ptr<engine::Filter>& App::fadeFilter(FadeKind kind) const {
    // The function returns a reference, so the fallback has to outlive the call.
    static const std::shared_ptr<engine::Filter> none;
    switch (kind) {
        case FadeKind::Dark: return darkFilter_;
        case FadeKind::Sepia: return bwFilter_;
        case FadeKind::Blur: return pixelFilter_;
    }
    return none;
}

// Makes a new filter at each call, unlike fadeFilter, which hands out the shared ones.
std::shared_ptr<engine::Filter> App::newFadeFilter(FadeKind kind) {
    switch (kind) {
        case FadeKind::Dark: return std::make_shared<engine::ColorMatrixFilter>(darkMatrix);
        case FadeKind::Sepia: return std::make_shared<engine::ColorMatrixFilter>(sepiaMatrix);
        case FadeKind::Blur: return std::make_shared<engine::BlurFilter>(blurSize, blurSize);
    }
    return nullptr;
}

void App::unfade() {
    const auto& scene = currentScene();
    if (!scene) return;
    // The splash screen dims and holds the map for as long as it shows: a pop-up that closes above it gives
    // the map back the splash's dimming, not the touches.
    if (overlays.splashScreen && overlays.splashScreen->visible()) {
        fade();
        return;
    }
    scene->setTouchable(true);
    if (overlays.topBar) overlays.topBar->setTouchable(true);
    // The filter object serves later fades too, so its still picture is dropped before it is taken
    // off the scene.
    if (auto filter = scene->filter()) filter->clearCache();
    scene->setFilter(nullptr);
    for (const auto& effect : particles.effects()) {
        // The same test as in fade, so the effects that got a filter of their own lose it again.
        if (const engine::DisplayPtr shown = effect->display(); shown && !scene->contains(shown.get()))
            shown->setFilter(nullptr);
    }
    particles.resumeParticles();
}

// Opens, closes and turns the shop. While it shows, tab 0 closes it and another tab switches to
// that one; while it is hidden it opens, on the given tab unless that is 0. Without a server token
// it does not open: the player sees a message, and then the login, or on mobile the splash screen
// over a map.
void App::openShop(int tab) {
    const auto& scene = currentScene();
    if (scene && scene->isMap()) scene->onShopAsked();
    if (player.serverToken.empty()) {
        showError(language.languageTexts("connectForShop"));
        if (!mode.isMobile) {
            if (connection::Facade* facade = online.facade()) facade->doLogin();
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
            online.connection().rewards.hideDailyButton();
            rewardsButton.hide();
            // A level was told to wait when the shop opened and goes on now. Outside a level, a
            // player who closes the shop with no lifes left gets the games banner.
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
    // A tween left from an earlier opening would go on turning the bar against the new one.
    animations_.stopTweensOf(shopBar.get());
    shopBar->setPosition(engine.stage().stageWidth() / 2, engine.stage().stageHeight() / 2);
    shopBar->setRotationY(shopTurn);
    shopBar->setVisible(true);
    animations_.tween(shopBar, shopFlip, engine::animation::Easing::EaseOutElastic)->to(engine::Property::RotationY, 0);
    fade();
    if (tab != 0) shopBar->changeTab(tab);
    // The level waits while the shop is open, until closing it calls setWaitShop(false).
    if (scene && scene->isLevel()) {
        scene->setWaitShop(true);
    } else {
        if (rewardsButton.exists()) online.connection().rewards.showGiftizButton();
        online.connection().rewards.showDailyButton();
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

// Does nothing where there is no page, like trackPageview, so callers need not ask first.
void App::trackEvent(const std::string& category, const std::string& action, const std::string& label) {
    if (platform.page().available()) platform.page().call("trackEvent", {category, action, label});
}

}  // namespace game

namespace game {

void App::onResize() {
    const float w = engine.stage().stageWidth(), h = engine.stage().stageHeight();
    // Set before the parts are told: view is shared through the context, and a part reading it in
    // its onResize would otherwise get the old scale.
    view.iScale = layout::iScale(w, h);
    if (overlays.topBar) overlays.topBar->onResize();
    messageBar.onResize();
    if (auto& shopBar = overlays.shopBar) {
        const layout::Placed placed = layout::shop(w, h, mode.isMobile || mode.debug);
        shopBar->setScale(placed.scale);
        shopBar->setPosition(placed.x, placed.y);
        shopBar->onResize();
    }
    // The start screen is cast to the base type so that both fit in one list. An absent or hidden
    // screen is skipped.
    for (const std::shared_ptr<core::Overlay>& screen :
         {std::static_pointer_cast<core::Overlay>(overlays.startScreen), overlays.endScreen}) {
        if (screen && screen->visible()) screen->onResize();
    }
    if (const auto& scene = currentScene()) {
        // Comes before the picture is taken again below, so the still picture has the new layout.
        scene->onResize();
        // A dimmed scene is one still picture: taken again, or it would show the old size under the modal.
        if (auto filter = scene->filter(); filter && filter->cached()) {
            filter->clearCache();
            filter->cache();
        }
    }
    rewardsButton.layout(w, h);
    online.onResize();
    if (overlays.splashScreen) overlays.splashScreen->onResize();
    if (auto& daily = overlays.bonusButton) {
        const layout::Placed placed = layout::dailyButton(w, h);
        daily->setScale(placed.scale);
        daily->setPosition(placed.x, placed.y);
    }
    relayoutMapPopups();
}

void App::contextLost() {
    platform::logInfo("the display's context is lost: drawing waits for it");
    // The scenes are hidden and not removed, so contextRestored can show them again as they were.
    root->setVisible(false);
    loading.setProgress("Loading");
    loading.putLogoBack();
}

void App::contextRestored() {
    platform::logInfo("the display's context is back with every picture");
    root->setVisible(true);
    // With no scene yet the game is still loading, and the logo has to stay.
    if (currentScene()) loading.removeLogoAndButtons();
}

}  // namespace game
