// What the online services ask of the application that holds them: the state of start-up, the scene, and
// the screens and popups that other parts of the game draw. `App` implements it; every member that a build
// may lack has a default that does nothing.
#pragma once

#include <functional>
#include <string>

#include "game/core/Scene.h"

namespace connection {

class Host {
public:
    virtual ~Host() = default;

    // Start-up.
    virtual bool gameLoaded() const = 0;       // both asset queues are in
    virtual bool userPlaceLoaded() const = 0;  // the player's data is ready
    virtual void setUserPlaceLoaded() = 0;     // ...and now it is (with userStatLoaded)
    virtual void startLocal() = 0;             // plays from the values stored on the device
    virtual void startGame() = 0;              // builds the overlays and starts play, once
    virtual bool gameStarted() const = 0;      // the overlays exist
    virtual void markFirstRun() {}             // the server has just linked a new social player
    virtual bool offline() const = 0;
    virtual void setOffline(bool offline) = 0;
    // The app clock in milliseconds.
    virtual long long nowMillis() const = 0;

    // The scene and the map.
    virtual core::Scene* currentScene() const = 0;
    virtual int transitionLevel() const { return 0; }
    virtual bool levelEnded() const { return false; }  // the current level scene has ended (waitExit)
    virtual void showLock() {}                         // a map page shows the lock of lockedLevel
    virtual void placeAvatar() {}                      // a map page places the player's avatar again

    // Screens.
    virtual void setShopTouchable(bool /*touchable*/) {}
    virtual bool shopOpen() const { return false; }
    virtual void closeShop() {}
    virtual bool startScreenVisible() const { return false; }
    virtual void hideStartScreen() {}
    // A level's leaderboard arrived: the start screen redraws it when it shows another list than its level's.
    virtual void ratingsArrived(int /*level*/) {}
    // A result was answered: the visible start screen, else the visible end screen, redraws its ranking.
    virtual void resultAnswered() {}
    virtual bool endScreenVisible() const { return false; }
    virtual void hideEndScreen() {}
    virtual void showEndScreen() {}
    virtual bool splashVisible() const { return false; }
    virtual void showSplash() {}
    virtual void hideSplash() {}
    virtual void splashShowConnect() {}  // the splash screen offers Connect again
    virtual void splashShowAvatar() {}   // the splash screen shows the player's picture and name
    virtual bool topBarVisible() const { return true; }
    virtual void hideTimerPanel() {}
    virtual void topBarLeave() {}  // drops the top bar's hover highlights
    virtual bool messageBarVisible() const { return false; }
    virtual bool bannerUp() const { return false; }
    virtual bool fullScreen() const { return false; }
    virtual void leaveFullScreen() {}
    virtual void stopMusic() {}
    virtual void startMusic() {}
    virtual void playClick() {}

    // The shop's extra rows: a row on a tab with a picture, a text and a callback; returns its number, 0 for none.
    virtual int addShopRow(int /*tab*/, const std::string& /*picture*/, const std::string& /*text*/,
                           std::function<void()> /*callBack*/) {
        return 0;
    }
    virtual void removeShopRow(int /*tab*/, int /*index*/) {}

    // Popups that other parts draw; each calls back when it closes (see Rewards).
    virtual void openDailyPrize(const std::string& /*id*/, const std::string& /*name*/) {}
    virtual void showDailyButton() {}
    virtual void hideDailyButton() {}
    virtual void showRewardsButton() {}  // slides the loyalty-rewards button in
    virtual void hideRewardsButton() {}
    virtual void openVideoAward(int /*coins*/) {}
    virtual void openInviteAward(int /*coins*/) {}
    virtual void openGiftAward(int /*coins*/) {}
};

}  // namespace connection
