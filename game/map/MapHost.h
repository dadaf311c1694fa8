// What a map page needs of the application beyond the shell and the shared context: the map's own share of
// the application's state, the overlays it looks at or closes, and the services it calls. The application
// implements it; the map never includes the application.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/DisplayObject.h"
#include "game/core/Scene.h"

namespace map {

// The state that outlives one page: the walk, the slides and where the player left the view.
struct MapState {
    int transitionLevel = 0;               // the level the avatar walks to after a win; 0 for none
    float mapStartX0 = 0, mapStartY0 = 0;  // the view's place when a level was last started; 0, 0 for none
};

// What the Back key may close, top-most first; the order is the routing order.
enum class Closable {
    VideoOffer,
    Shop,
    StartScreen,
    InviteAward,
    GiftAward,
    FriendPicker,
    DailyPrize,
    Banner,
    Help,
    Promotion
};

class MapHost {
public:
    virtual ~MapHost() = default;

    virtual MapState& mapState() = 0;
    // A page slide (or the top bar's slide) runs: level starts are refused meanwhile.
    virtual bool transitionScene() const = 0;
    virtual void setTransitionScene(bool on) = 0;
    // Set at start: the next forward slide centres its page on the avatar once.
    virtual bool& transitionInfo() = 0;
    // The page the application takes as current.
    virtual int currentMapN() const = 0;
    virtual void setCurrentMapN(int page) = 0;
    // Both asset queues have loaded.
    virtual bool gameLoaded() const = 0;
    // The player's record (or the stored values) is in.
    virtual bool userStatLoaded() const = 0;
    // The top bar's visible height in stage pixels; 0 without a top bar.
    virtual float topBarPadding() const = 0;
    virtual bool topBarExists() const = 0;
    virtual bool splashShown() const = 0;
    // The build has a splash screen (phones and installed builds), the place a hidden top bar leads to.
    virtual bool splashExists() const = 0;
    virtual bool shopShown() const = 0;
    virtual bool startScreenShown() const = 0;

    // Scenes: a new page, and showing it in place of the current one.
    virtual std::shared_ptr<core::Scene> makeMap(int page) = 0;
    virtual void showScene(std::shared_ptr<core::Scene> scene) = 0;

    // Slides the top bar away in `seconds`, then shows the splash screen.
    static constexpr double hideTopBarSeconds = 0.6;
    virtual void hideTopBar(double seconds) = 0;
    // The start screen's level before (-1) or after (1), and its Play.
    virtual void stepStartScreen(int direction) = 0;
    virtual void pressPlay() = 0;
    virtual void hideSplash() = 0;
    // A self-loading square picture of a person, 50 × 50 centred on its origin; blank until it loads.
    // `loaded` runs once when the load ends, loaded or failed.
    virtual engine::DisplayPtr getAvatar(const std::string& socialId, std::function<void()> loaded) = 0;
    virtual void showProfile(const std::string& socialId) = 0;
    virtual void showInviteBonus(int coins) = 0;
    // The page's snapshot call of a web page's bridge, when the bridge offers it.
    virtual void showSnapshot() = 0;

    // The Back routing.
    virtual bool isOpen(Closable what) const = 0;
    // The name of the text field that has the keyboard, "" when none has it.
    virtual std::string keyboardFocus() const = 0;
    virtual void close(Closable what) = 0;
    // The hidden reset: the player's stored values, the Connect button again, and the social logout.
    virtual void hiddenReset() = 0;
    virtual void logOut() = 0;
    virtual void leaveKeyToSystem() = 0;

    // Developer and window aids.
    virtual void showVersion() = 0;
    virtual void toggleAntiAliasing() = 0;
    virtual void showFrameStatistics() = 0;
    virtual void toggleFullScreen(bool keyboard) = 0;
    virtual void rearmVideoOffer() = 0;
    virtual void clearOptions() = 0;
};

}  // namespace map
