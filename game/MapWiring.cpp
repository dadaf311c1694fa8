/*
 * Answers the map's questions to the application from App, its overlays, its start-up state and
 * its online connection, and builds the map pages and the daily button. addMapFactories() makes
 * one host, which the factories own; their pages share it, so the map's state and the open prize
 * popups outlast a change of page. The free functions reach the host made last through a weak
 * pointer, and have no effect or give null once it is gone. An open popup fills a slot in the
 * host, and a filled slot refuses a second one.
 */
#include "game/MapWiring.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/display/Quad.h"
#include "game/App.h"
#include "game/CommandLine.h"
#include "game/ScreensWiring.h"
#include "game/map/CoinBonus.h"
#include "game/map/DailyBonus.h"
#include "game/map/DailyButton.h"
#include "game/map/MapHost.h"
#include "game/map/MapScene.h"
#include "game/screens/Avatar.h"
#include "game/screens/SplashScreen.h"
#include "game/screens/StartScreen.h"
#include "game/screens/TopBar.h"
#include "platform/Log.h"

namespace game {

namespace {

// The blank picture a person has until a picture service loads one.
constexpr float portraitSize = 50;
// The blank reports itself loaded after this delay on the engine's clock rather than inside
// getAvatar(), so the caller already holds the picture when its callback runs.
constexpr double blankLoadDelay = 0.1;

// App keeps its overlays under a general type. Calls that need a screen's own methods cast first,
// and take a failed cast to mean that the screen is absent or that a plain overlay stands in its
// place.
class AppMapHost : public map::MapHost {
public:
    // Looked up at each call and dereferenced unchecked, so App must exist whenever the host is
    // asked something.
    App& app() const { return *App::instance(); }

    map::MapState& mapState() override { return state_; }
    bool transitionScene() const override { return app().transitionScene; }
    void setTransitionScene(bool on) override { app().transitionScene = on; }
    bool& transitionInfo() override { return app().transitionInfo; }
    int currentMapN() const override { return app().startup.currentMapN; }
    void setCurrentMapN(int page) override { app().startup.currentMapN = page; }
    bool gameLoaded() const override { return app().startup.gameLoaded(); }
    bool userStatLoaded() const override { return app().startup.userStatLoaded; }
    float topBarPadding() const override {
        auto bar = topBar();
        if (!bar || !bar->visible()) return 0;
        // A negative padding counts as none: -12 gives 0, while 30 stays 30.
        return std::max(0.0f, bar->paddingTop());
    }
    bool topBarExists() const override { return app().overlays.topBar != nullptr; }
    // True for whatever visible overlay fills the splash slot; splashExists() wants a real
    // SplashScreen there, visible or not.
    bool splashShown() const override { return shown(app().overlays.splashScreen.get()); }
    bool splashExists() const override {
        return std::dynamic_pointer_cast<screens::SplashScreen>(app().overlays.splashScreen) != nullptr;
    }
    bool shopShown() const override { return shown(app().overlays.shopBar.get()); }
    bool startScreenShown() const override { return shown(app().overlays.startScreen.get()); }

    std::shared_ptr<core::Scene> makeMap(int page) override { return app().makeMap(page); }
    void showScene(std::shared_ptr<core::Scene> scene) override { app().showScene(std::move(scene)); }

    void hideTopBar(double time) override {
        if (auto bar = topBar()) bar->hideTopBar(time);
    }
    void stepStartScreen(int direction) override {
        auto screen = startScreen();
        if (!screen || !screen->visible()) return;
        // Zero counts as forward, like a positive direction.
        if (direction < 0) {
            screen->onPrevLevel();
        } else {
            screen->onNextLevel();
        }
    }
    void pressPlay() override {
        auto screen = startScreen();
        if (screen && screen->visible()) screen->onPlayHandler();
    }
    void hideSplash() override {
        if (!splashShown()) return;
        // A real splash screen runs its own hide(). Another overlay in the slot is just made
        // invisible, and the fade behind it has to be lifted here.
        if (auto splash = std::dynamic_pointer_cast<screens::SplashScreen>(app().overlays.splashScreen)) {
            splash->hide();
        } else {
            app().overlays.splashScreen->setVisible(false);
            app().unfade();
        }
    }
    // Either way `loaded` is handed on to run later: by the avatar's load event, or by the clock
    // when there is no screen kit yet.
    engine::DisplayPtr getAvatar(const std::string& socialId, std::function<void()> loaded) override {
        if (const screens::ScreenKit* kit = screenKit()) {
            auto picture = screens::getAvatar(*kit, socialId);
            picture->onLoad([loaded = std::move(loaded)](screens::Avatar&) { loaded(); });
            return picture;
        }
        auto blank = std::make_shared<engine::Quad>(portraitSize, portraitSize);
        // The pivot is the middle of the 50-unit square, at 25, 25; with alpha 0 the square holds
        // the place without being seen.
        blank->setPivot(portraitSize / 2, portraitSize / 2);
        blank->setAlpha(0);
        app().engine.clock().delay(blankLoadDelay, std::move(loaded));
        return blank;
    }
    void showProfile(const std::string& id) override {
        if (connection::Facade* facade = online().facade()) facade->showProfile(id);
    }
    void showSnapshot() override {
        connection::Facade* facade = online().facade();
        if (facade && facade->has(connection::Facade::Member::ShowSnapshot)) facade->showSnapshot();
    }
    void showInviteBonus(int coins) override {
        // While an invite award is up the request is dropped here, before the rewards service
        // hears of it.
        if (!awards_[awardIndex(map::CoinBonus::Kind::Invite)]) online().rewards.showInviteBonus(coins);
    }

    // The test to make before close(): parts that may not exist yet, such as the video offer or
    // the invite, count as closed.
    bool isOpen(map::Closable what) const override {
        switch (what) {
            case map::Closable::Shop: return shopShown();
            case map::Closable::StartScreen: return startScreenShown();
            // The video offer has two closable parts, its strip here and its promotion below, and
            // they are asked and closed separately.
            case map::Closable::VideoOffer: return online().videoOffer && online().videoOffer->stripUp();
            case map::Closable::InviteAward: return award(map::CoinBonus::Kind::Invite) != nullptr;
            case map::Closable::GiftAward: return award(map::CoinBonus::Kind::Gift) != nullptr;
            case map::Closable::FriendPicker: return online().invite && online().invite->open();
            case map::Closable::DailyPrize: return daily_ != nullptr;
            case map::Closable::Banner: return app().messageBar.bannerUp();
            case map::Closable::Help: return topBar() && topBar()->help()->visible();
            case map::Closable::Promotion: return online().videoOffer && online().videoOffer->promoUp();
        }
        return false;
    }
    std::string keyboardFocus() const override {
        const auto* invite = online().invite.get();
        return invite && invite->picker() ? invite->picker()->focusName() : "";
    }
    // Call it just for something isOpen() has reported open: the award, daily prize, picker and
    // video branches use their object without a null check.
    void close(map::Closable what) override {
        switch (what) {
            // The shop has no closing call of its own here; openShop(0) does it.
            case map::Closable::Shop: app().openShop(0); break;
            case map::Closable::StartScreen:
                if (auto screen = startScreen()) {
                    // As with the splash, a real start screen hides itself, while a plain overlay
                    // is made invisible and its fade lifted by hand.
                    screen->hide();
                } else {
                    app().overlays.startScreen->setVisible(false);
                    app().unfade();
                }
                break;
            case map::Closable::Help:
                if (auto bar = topBar()) {
                    bar->hideHelp();
                    app().unfade();
                }
                break;
            case map::Closable::VideoOffer: online().videoOffer->hideVideoBanner(); break;
            // finish() alone is enough for an award: its slot is emptied by the callback that
            // openAward() gave it.
            case map::Closable::InviteAward: award(map::CoinBonus::Kind::Invite)->finish(); break;
            case map::Closable::GiftAward: award(map::CoinBonus::Kind::Gift)->finish(); break;
            case map::Closable::FriendPicker: online().invite->closeInvite(); break;
            case map::Closable::DailyPrize:
                daily_->finish();
                // Unlike an award's, this slot is emptied at once, so isOpen() stops reporting the
                // prize as soon as close() returns.
                daily_.reset();
                break;
            case map::Closable::Banner: app().bannerClose(); break;
            case map::Closable::Promotion: online().videoOffer->hidePromo(); break;
        }
    }
    void hiddenReset() override {
        clearOptions();
        if (auto splash = std::dynamic_pointer_cast<screens::SplashScreen>(app().overlays.splashScreen))
            splash->showConnect();
        logOut();
    }
    void logOut() override {
        if (connection::Facade* facade = online().facade()) facade->closeSession();
    }
    void leaveKeyToSystem() override {}
    void showVersion() override { app().showError(versionText()); }
    void toggleAntiAliasing() override {
        // Switches between 0 and 2, starting from 0, so the first call turns smoothing on.
        antiAliasing_ = antiAliasing_ == 0 ? 2 : 0;
        app().engine.setAntiAliasing(antiAliasing_);
    }
    void showFrameStatistics() override { app().engine.showStatistics(true); }
    // The argument is not read; the window's present state decides which way to switch.
    void toggleFullScreen(bool) override {
        auto& window = app().platform.window();
        window.setFullScreen(!window.fullScreen());
    }
    void rearmVideoOffer() override { online().videoBannerClosed = false; }
    void clearOptions() override { app().options.clear(app().player.fb_id); }

    // The daily prize popup for the waiting prize; `closed` runs once when it has gone.
    void openDailyPrize(const std::string& id, const std::string& name, std::function<void()> closed) {
        // A refused request, for an open prize or an empty id, drops `closed` without running it.
        if (daily_ || id.empty()) return;
        std::string prize = name;
        // A given name wins. With an empty one the player's boosters are searched for the id, and
        // the first match is kept because `prize` is then no longer empty: id "7" takes the name
        // of the booster whose entry has id "7". If none matches, the id itself serves as the
        // name.
        for (const auto& [booster, entry] : app().player.boosters) {
            if (prize.empty() && entry.id == id) prize = booster;
        }
        auto popup = std::make_shared<map::DailyBonus>(app().context, id, prize.empty() ? id : prize, app().enableSound,
                                                       [this, closed = std::move(closed)] {
                                                           // The slot is emptied before `closed` runs, so that
                                                           // `closed` may open the next prize; in the other
                                                           // order openDailyPrize() would refuse it.
                                                           daily_.reset();
                                                           if (closed) closed();
                                                       });
        popup->setScale(app().view.iScale);
        daily_ = popup;
        app().engine.stage().addChild(popup);
    }
    // A coin award, one of each kind at a time; `closed` runs once when it has gone.
    void openAward(map::CoinBonus::Kind kind, int coins, std::function<void()> closed) {
        // A reference to the slot, so the assignment at the end fills the array itself. As with
        // the daily prize, a refused request does not run `closed`.
        auto& open = awards_[awardIndex(kind)];
        if (open) return;
        auto popup = std::make_shared<map::CoinBonus>(app().context, kind, coins, app().enableSound,
                                                      [this, kind, closed = std::move(closed)] {
                                                          // The slot is found again by kind, since the
                                                          // reference above is gone when this runs. Emptying
                                                          // it first lets `closed` open another award of the
                                                          // same kind.
                                                          awards_[awardIndex(kind)].reset();
                                                          if (closed) closed();
                                                      });
        auto& stage = app().engine.stage();
        // An award's scale depends on its kind and the stage's size as well as the view's scale;
        // the daily prize takes the view's scale alone.
        popup->setScale(map::CoinBonus::scaleFor(kind, stage.stageWidth(), stage.stageHeight(), app().view.iScale));
        stage.addChild(popup);
        open = popup;
    }

    // The stage changed size: the open prize popups fit themselves to it.
    void relayoutPopups() {
        for (const auto& award : awards_)
            if (award) award->relayout();
        if (daily_) daily_->relayout();
    }

private:
    // A missing overlay counts as not shown, so callers may pass null.
    static bool shown(const engine::DisplayObject* overlay) { return overlay && overlay->visible(); }
    std::shared_ptr<screens::TopBar> topBar() const {
        return std::dynamic_pointer_cast<screens::TopBar>(app().overlays.topBar);
    }
    std::shared_ptr<screens::StartScreen> startScreen() const {
        return std::dynamic_pointer_cast<screens::StartScreen>(app().overlays.startScreen);
    }

    connection::Online& online() const { return app().online.connection(); }
    // The kind's numeric value is the index, so the values must stay within 0 to 2; a further kind
    // needs a longer array.
    static size_t awardIndex(map::CoinBonus::Kind kind) { return static_cast<size_t>(kind); }
    map::CoinBonus* award(map::CoinBonus::Kind kind) const { return awards_[awardIndex(kind)].get(); }

    map::MapState state_;
    std::array<std::shared_ptr<map::CoinBonus>, 3> awards_;  // by kind
    std::shared_ptr<map::DailyBonus> daily_;
    int antiAliasing_ = 0;
};

// Weak, so that this static does not keep the host alive after its factories. It returns a
// reference because addMapFactories() assigns through it.
std::weak_ptr<AppMapHost>& lastHost() {
    static std::weak_ptr<AppMapHost> host;
    return host;
}

}  // namespace

// Without a living host nothing opens and `closed` does not run, so a caller must not count on it
// to go on.
void openMapDailyPrize(const std::string& id, const std::string& name, std::function<void()> closed) {
    if (auto host = lastHost().lock()) host->openDailyPrize(id, name, std::move(closed));
}

void openMapCoinAward(map::CoinBonus::Kind kind, int coins, std::function<void()> closed) {
    if (auto host = lastHost().lock()) host->openAward(kind, coins, std::move(closed));
}

void relayoutMapPopups() {
    if (auto host = lastHost().lock()) host->relayoutPopups();
}

// The state lies inside the host: the pointer is good only while the host lives, so ask again
// rather than store it.
map::MapState* appMapState() {
    auto host = lastHost().lock();
    return host ? &host->mapState() : nullptr;
}

void addMapFactories(core::Factories& factories) {
    auto host = std::make_shared<AppMapHost>();
    // A later call replaces the host that the free functions reach; an earlier one lives on as
    // long as its own factories do.
    lastHost() = host;
    factories.map = [host](core::GameContext& context, int page) {
        // The page gets the host by dereference, not a share in its ownership, so the factories
        // must outlive the pages they make.
        return std::make_shared<map::MapScene>(context, *host, page);
    };
    factories.dailyButton = [host](core::GameContext& context) {
        // App is looked up when the button is pressed, not when it is made.
        return std::make_shared<map::DailyButton>(
            context, [] { App::instance()->online.connection().rewards.onDailyHandler(); });
    };
}

}  // namespace game
