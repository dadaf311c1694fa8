#include "game/MapWiring.h"

#include <algorithm>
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
constexpr double blankLoadDelay = 0.1;

class AppMapHost : public map::MapHost {
public:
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
        return std::max(0.0f, bar->paddingTop());
    }
    bool topBarExists() const override { return app().overlays.topBar != nullptr; }
    bool splashShown() const override { return shown(app().overlays.splashScreen.get()); }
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
        if (auto splash = std::dynamic_pointer_cast<screens::SplashScreen>(app().overlays.splashScreen)) {
            splash->hide();
        } else {
            app().overlays.splashScreen->setVisible(false);
            app().unfade();
        }
    }
    engine::DisplayPtr getAvatar(const std::string& socialId, std::function<void()> loaded) override {
        if (const screens::ScreenKit* kit = screenKit()) {
            auto picture = screens::getAvatar(*kit, socialId);
            picture->onLoad([loaded = std::move(loaded)](screens::Avatar&) { loaded(); });
            return picture;
        }
        auto blank = std::make_shared<engine::Quad>(portraitSize, portraitSize);
        blank->setPivot(portraitSize / 2, portraitSize / 2);
        blank->setAlpha(0);
        app().engine.clock().delay(blankLoadDelay, std::move(loaded));
        return blank;
    }
    void showProfile(const std::string& id) override { platform::logInfo("profile of {}", id); }
    void showInviteBonus(int coins) override {
        if (invite_) return;
        invite_ = open(map::CoinBonus::Kind::Invite, coins, [this] { invite_.reset(); });
    }

    bool isOpen(map::Closable what) const override {
        switch (what) {
            case map::Closable::Shop: return shopShown();
            case map::Closable::StartScreen: return startScreenShown();
            case map::Closable::InviteAward: return invite_ != nullptr;
            case map::Closable::GiftAward: return gift_ != nullptr;
            case map::Closable::DailyPrize: return daily_ != nullptr;
            case map::Closable::Banner: return app().messageBar.bannerUp();
            case map::Closable::Help: return topBar() && topBar()->help()->visible();
            default: return false;
        }
    }
    void close(map::Closable what) override {
        switch (what) {
            case map::Closable::Shop: app().openShop(0); break;
            case map::Closable::StartScreen:
                if (auto screen = startScreen()) {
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
            case map::Closable::InviteAward: invite_->finish(); break;
            case map::Closable::GiftAward: gift_->finish(); break;
            case map::Closable::DailyPrize:
                daily_->finish();
                daily_.reset();
                break;
            case map::Closable::Banner: app().bannerClose(); break;
            default: break;
        }
    }
    void hiddenReset() override { clearOptions(); }
    void logOut() override {}
    void leaveKeyToSystem() override {}
    void showVersion() override { app().showError(versionText()); }
    void toggleAntiAliasing() override {
        antiAliasing_ = antiAliasing_ == 0 ? 2 : 0;
        app().engine.setAntiAliasing(antiAliasing_);
    }
    void showFrameStatistics() override { app().engine.showStatistics(true); }
    void toggleFullScreen(bool) override {
        auto& window = app().platform.window();
        window.setFullScreen(!window.fullScreen());
    }
    void rearmVideoOffer() override { app().videoBannerClosed = false; }
    void clearOptions() override { app().options.clear(app().player.fb_id); }

    // The daily prize button was pressed: the prize popup opens for the waiting prize, over the map
    // rather than over the splash screen.
    void openDailyPrize() {
        auto& a = app();
        auto& player = a.player;
        if (shopShown()) close(map::Closable::Shop);
        if (auto& button = a.overlays.bonusButton) button->setVisible(false);
        if (daily_ || player.dailyBonusId.empty()) return;
        if (a.overlays.splashScreen) a.overlays.splashScreen->setVisible(false);
        if (auto bar = topBar()) bar->hideTimerPanel();
        std::string name = player.dailyBonusId;
        for (const auto& [booster, entry] : player.boosters)
            if (entry.id == player.dailyBonusId) name = booster;
        auto popup = std::make_shared<map::DailyBonus>(a.context, player.dailyBonusId, name, a.enableSound,
                                                       [this] { dailyClosed(); });
        popup->setScale(a.view.iScale);
        daily_ = popup;
        a.engine.stage().addChild(popup);
    }

private:
    static bool shown(const engine::DisplayObject* overlay) { return overlay && overlay->visible(); }
    // Where the top bar has gone, the splash screen comes back over the dimmed page, as before the prize.
    void dailyClosed() {
        auto& a = app();
        daily_.reset();
        a.player.dailyBonusId.clear();
        const bool barHidden = !a.overlays.topBar || !a.overlays.topBar->visible();
        // The splash screen dims the page itself.
        if ((a.mode.isMobile || a.mode.debug) && barHidden && a.overlays.splashScreen) a.overlays.splashScreen->show();
    }
    std::shared_ptr<screens::TopBar> topBar() const {
        return std::dynamic_pointer_cast<screens::TopBar>(app().overlays.topBar);
    }
    std::shared_ptr<screens::StartScreen> startScreen() const {
        return std::dynamic_pointer_cast<screens::StartScreen>(app().overlays.startScreen);
    }

    std::shared_ptr<map::CoinBonus> open(map::CoinBonus::Kind kind, int coins, std::function<void()> closed) {
        auto popup = std::make_shared<map::CoinBonus>(app().context, kind, coins, app().enableSound, std::move(closed));
        popup->setScale(app().view.iScale);
        app().engine.stage().addChild(popup);
        return popup;
    }

    map::MapState state_;
    std::shared_ptr<map::CoinBonus> invite_, gift_;
    std::shared_ptr<map::DailyBonus> daily_;
    int antiAliasing_ = 0;
};

std::weak_ptr<AppMapHost>& lastHost() {
    static std::weak_ptr<AppMapHost> host;
    return host;
}

}  // namespace

map::MapState* appMapState() {
    auto host = lastHost().lock();
    return host ? &host->mapState() : nullptr;
}

void addMapFactories(core::Factories& factories) {
    auto host = std::make_shared<AppMapHost>();
    lastHost() = host;
    factories.map = [host](core::GameContext& context, int page) {
        return std::make_shared<map::MapScene>(context, *host, page);
    };
    factories.dailyButton = [host](core::GameContext& context) {
        return std::make_shared<map::DailyButton>(context, [host] { host->openDailyPrize(); });
    };
}

}  // namespace game
