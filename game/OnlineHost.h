// The application's side of the online services (connection::Host): the state of start-up, the scene, and the
// screens, buttons and popups that other folders draw, answered from App.
#pragma once

#include "connection/Host.h"

namespace game {

class App;

// Keeps no copy of App's state, so an answer holds only for the moment of the call and should be
// asked for again rather than stored.
class OnlineHost : public connection::Host {
public:
    // Only binds the reference, which lets OnlineServices build the host in its own initializer
    // list. App must outlive it.
    explicit OnlineHost(App& app) : app_(app) {}

    bool gameLoaded() const override;
    bool userPlaceLoaded() const override;
    void setUserPlaceLoaded() override;
    void startLocal() override;
    void startGame() override;
    bool gameStarted() const override;
    void markFirstRun() override;
    bool offline() const override;
    void setOffline(bool offline) override;
    // Taken from the clock's now(), not from wallMillis() as in NextLife, so the two must not be
    // mixed.
    long long nowMillis() const override;

    // Null when no scene is up; the scene stays owned by App.
    core::Scene* currentScene() const override;
    // 0 also when there is no map state.
    int transitionLevel() const override;
    bool levelEnded() const override;
    // This and placeAvatar act only while a MapScene is the current scene; otherwise the call is
    // lost, not kept for later.
    void showLock() override;
    void placeAvatar() override;

    void setShopTouchable(bool touchable) override;
    bool shopOpen() const override;
    void closeShop() override;
    bool startScreenVisible() const override;
    void hideStartScreen() override;
    void ratingsArrived(int level) override;
    void resultAnswered() override;
    bool endScreenVisible() const override;
    void hideEndScreen() override;
    void showEndScreen() override;
    bool splashVisible() const override;
    void showSplash() override;
    void hideSplash() override;
    void splashShowConnect() override;
    void splashShowAvatar() override;
    bool topBarVisible() const override;
    void hideTimerPanel() override;
    void topBarLeave() override;
    bool messageBarVisible() const override;
    bool bannerUp() const override;
    bool fullScreen() const override;
    void leaveFullScreen() override;
    void stopMusic() override;
    void startMusic() override;
    void playClick() override;

    // Passes on what the shop's addButton returns, or 0 when there is no Shop.
    int addShopRow(int tab, const std::string& picture, const std::string& text,
                   std::function<void()> callBack) override;
    void removeShopRow(int tab, int index) override;

    void openDailyPrize(const std::string& id, const std::string& name) override;
    void showDailyButton() override;
    void hideDailyButton() override;
    void showRewardsButton() override;
    void hideRewardsButton() override;
    void openVideoAward(int coins) override;
    void openInviteAward(int coins) override;
    void openGiftAward(int coins) override;

private:
    App& app_;
};

}  // namespace game
