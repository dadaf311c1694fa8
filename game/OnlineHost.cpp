/*
 * Answers the online services' questions and carries out their orders by passing each on to App:
 * its start-up state, current scene, overlays, message bar, music and window. The overlays are
 * held as core::Overlay pointers, so a call that needs more than showing or hiding first casts to
 * the concrete screen, and does nothing if that screen is missing or of another class. Nothing is
 * cached here. The prize and award popups report back through a callback into the connection's
 * rewards.
 */
#include "game/OnlineHost.h"

#include "game/App.h"
#include "game/MapWiring.h"
#include "game/map/DailyButton.h"
#include "game/map/MapScene.h"
#include "game/play/GameScene.h"
#include "game/screens/EndScreen.h"
#include "game/screens/Shop.h"
#include "game/screens/SplashScreen.h"
#include "game/screens/StartScreen.h"
#include "game/screens/TopBar.h"

namespace game {

namespace {

template <typename Screen, typename Overlay>
Screen* as(const std::shared_ptr<Overlay>& overlay) {
    // A null overlay casts to null too, so one test at the caller covers both a missing overlay
    // and one of another class. The pointer owns nothing.
    return dynamic_cast<Screen*>(overlay.get());
}

bool shown(const std::shared_ptr<core::Overlay>& overlay) {
    return overlay && overlay->visible();
}

// Null when no scene is up or the scene is of another class; a PlaceholderScene of Kind::Map fails
// this cast although its isMap() is true.
map::MapScene* mapPage(const App& app) {
    return dynamic_cast<map::MapScene*>(app.currentScene().get());
}

}  // namespace

bool OnlineHost::gameLoaded() const {
    return app_.startup.gameLoaded();
}

bool OnlineHost::userPlaceLoaded() const {
    return app_.startup.userPlaceLoaded;
}

void OnlineHost::setUserPlaceLoaded() {
    // Both flags must be set: the friends listener in OnlineServices places avatars only once
    // userStatLoaded is true.
    app_.startup.userPlaceLoaded = app_.startup.userStatLoaded = true;
}

void OnlineHost::startLocal() {
    app_.startup.startLocal();
}

void OnlineHost::startGame() {
    app_.startup.startGame();
}

bool OnlineHost::gameStarted() const {
    return app_.startup.started();
}

void OnlineHost::markFirstRun() {
    app_.startup.firstRun = true;
}

bool OnlineHost::offline() const {
    return app_.isOffline;
}

void OnlineHost::setOffline(bool offline) {
    app_.isOffline = offline;
}

long long OnlineHost::nowMillis() const {
    // The program's clock, which the top bar's unlimited lives are timed by.
    return static_cast<long long>(app_.platform.clock().now() * 1000);
}

core::Scene* OnlineHost::currentScene() const {
    return app_.currentScene().get();
}

int OnlineHost::transitionLevel() const {
    const map::MapState* state = appMapState();
    return state ? state->transitionLevel : 0;
}

bool OnlineHost::levelEnded() const {
    // Only a real GameScene can be over; with no scene, or a placeholder level, the answer is
    // false.
    const auto* level = dynamic_cast<const play::GameScene*>(app_.currentScene().get());
    return level && level->over();
}

void OnlineHost::showLock() {
    if (auto* page = mapPage(app_)) page->updateLocked();
}

void OnlineHost::placeAvatar() {
    if (auto* page = mapPage(app_)) page->placeAvatar();
}

void OnlineHost::setShopTouchable(bool touchable) {
    // setTouchable belongs to the base overlay, so no cast to Shop is needed.
    if (auto& shop = app_.overlays.shopBar) shop->setTouchable(touchable);
}

bool OnlineHost::shopOpen() const {
    return app_.shopOpen();
}

void OnlineHost::closeShop() {
    // Closing goes through openShop as well, so the check keeps the call away while no shop is
    // open.
    if (app_.shopOpen()) app_.openShop(0);
}

bool OnlineHost::startScreenVisible() const {
    return shown(app_.overlays.startScreen);
}

void OnlineHost::hideStartScreen() {
    if (auto* screen = as<screens::StartScreen>(app_.overlays.startScreen)) {
        screen->hide();
    } else if (auto& overlay = app_.overlays.startScreen) {
        // An overlay that is no StartScreen has no hide() of its own to call, so it is just made
        // invisible.
        overlay->setVisible(false);
    }
}

void OnlineHost::ratingsArrived(int /*level*/) {
    // The start screen waits for its own level's rows while it shows another level's.
    auto* screen = as<screens::StartScreen>(app_.overlays.startScreen);
    // With level 5 on show and the rows of level 4 in the list, the rating is updated; once the
    // list is already that of level 5, it is left alone.
    if (screen && screen->visible() && screen->currentListN() != screen->currentLevel()) screen->updateRating();
}

void OnlineHost::resultAnswered() {
    // The start screen comes first; the end screen is tried only when the start screen is missing
    // or hidden, so at most one of them is updated.
    if (auto* start = as<screens::StartScreen>(app_.overlays.startScreen); start && start->visible()) {
        start->updateRating();
    } else if (auto* end = as<screens::EndScreen>(app_.overlays.endScreen); end && end->visible()) {
        end->updateRating();
    }
}

bool OnlineHost::endScreenVisible() const {
    return shown(app_.overlays.endScreen);
}

void OnlineHost::hideEndScreen() {
    if (auto* screen = as<screens::EndScreen>(app_.overlays.endScreen)) screen->hide();
}

void OnlineHost::showEndScreen() {
    if (auto* screen = as<screens::EndScreen>(app_.overlays.endScreen)) screen->activate();
}

bool OnlineHost::splashVisible() const {
    return shown(app_.overlays.splashScreen);
}

void OnlineHost::showSplash() {
    if (auto& splash = app_.overlays.splashScreen) splash->show();
}

void OnlineHost::hideSplash() {
    // A splash that is already hidden is not told to hide again.
    if (auto* splash = as<screens::SplashScreen>(app_.overlays.splashScreen); splash && splash->visible())
        splash->hide();
}

void OnlineHost::splashShowConnect() {
    if (auto* splash = as<screens::SplashScreen>(app_.overlays.splashScreen)) splash->showConnect();
}

void OnlineHost::splashShowAvatar() {
    if (auto* splash = as<screens::SplashScreen>(app_.overlays.splashScreen)) splash->showAvatar();
}

bool OnlineHost::topBarVisible() const {
    return shown(app_.overlays.topBar);
}

void OnlineHost::hideTimerPanel() {
    if (auto* bar = as<screens::TopBar>(app_.overlays.topBar)) bar->hideTimerPanel();
}

void OnlineHost::topBarLeave() {
    if (auto* bar = as<screens::TopBar>(app_.overlays.topBar)) bar->onLeave();
}

bool OnlineHost::messageBarVisible() const {
    const auto& bar = app_.messageBar.bar();
    // The bar is null until MessageBar::create has run, which counts as not visible.
    return bar && bar->visible();
}

bool OnlineHost::bannerUp() const {
    return app_.messageBar.bannerUp();
}

bool OnlineHost::fullScreen() const {
    return app_.platform.window().fullScreen();
}

void OnlineHost::leaveFullScreen() {
    app_.platform.window().setFullScreen(false);
}

void OnlineHost::stopMusic() {
    app_.music.removeMusic();
}

void OnlineHost::startMusic() {
    // The playing() check makes repeated calls harmless: music that already runs is not started
    // over.
    if (app_.music.enableMusic && !app_.music.playing()) app_.music.startMusic();
}

void OnlineHost::playClick() {
    if (!app_.enableSound) return;
    if (auto click = app_.engine.assets().sound("click")) click->play(false, 1);
}

int OnlineHost::addShopRow(int tab, const std::string& picture, const std::string& text,
                           std::function<void()> callBack) {
    auto* shop = as<screens::Shop>(app_.overlays.shopBar);
    // Without a Shop no row is added, callBack is dropped and 0 is returned.
    return shop ? shop->addButton(tab, picture, text, "", std::move(callBack)) : 0;
}

void OnlineHost::removeShopRow(int tab, int index) {
    if (auto* shop = as<screens::Shop>(app_.overlays.shopBar)) shop->removeButton(tab, index);
}

void OnlineHost::openDailyPrize(const std::string& id, const std::string& name) {
    // The connection is looked up when the popup calls back, not now. The lambda holds a bare
    // this, so the host must outlive the popup.
    openMapDailyPrize(id, name, [this] { app_.online.connection().rewards.onDailyClose(); });
}

void OnlineHost::showDailyButton() {
    // A real DailyButton shows itself in its own way; any other overlay in its place is only made
    // visible.
    if (auto* button = as<map::DailyButton>(app_.overlays.bonusButton)) {
        button->show();
    } else if (auto& overlay = app_.overlays.bonusButton) {
        overlay->setVisible(true);
    }
}

void OnlineHost::hideDailyButton() {
    if (auto* button = as<map::DailyButton>(app_.overlays.bonusButton)) {
        button->hide();
    } else if (auto& overlay = app_.overlays.bonusButton) {
        overlay->setVisible(false);
    }
}

void OnlineHost::showRewardsButton() {
    app_.rewardsButton.show();
}

void OnlineHost::hideRewardsButton() {
    app_.rewardsButton.hide();
}

void OnlineHost::openVideoAward(int coins) {
    openMapCoinAward(map::CoinBonus::Kind::Video, coins, [this] { app_.online.connection().rewards.onVideoClose(); });
}

void OnlineHost::openInviteAward(int coins) {
    openMapCoinAward(map::CoinBonus::Kind::Invite, coins, [this] { app_.online.connection().rewards.onInviteClose(); });
}

void OnlineHost::openGiftAward(int coins) {
    openMapCoinAward(map::CoinBonus::Kind::Gift, coins, [this] { app_.online.connection().rewards.onGiftClose(); });
    // The whole application is laid out again after the gift popup is opened, a step the video and
    // invite awards do without.
    app_.onResize();
}

}  // namespace game
