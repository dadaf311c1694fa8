/*
 * Puts up the message bar's banners and decides where their buttons and closes lead. Showing one
 * dims the scene and hands the bar its callbacks; each callback first closes the banner through
 * bannerClose(), then starts the next step, some of them after a delay on animations_. The dimming
 * ends when the bar reports the banner gone, not when the close is asked for.
 */
#include "game/Banners.h"

#include <fmt/format.h>

#include "game/App.h"

namespace game {

Banners::Banners(App& app) : app_(app), animations_(app.engine.clock()) {}

void Banners::askForLogin() {
    if (!app_.mode.isMobile) {
        if (connection::Facade* facade = app_.online.facade()) facade->doLogin();
        return;
    }
    animations_.delay(followUpDelay, [this] {
        app_.showError(app_.language.languageTexts("connectForShop"));
        // Looked up once the delay has run, so a scene changed in the meantime counts: the splash
        // screen opens only over a map.
        const auto& scene = app_.currentScene();
        if (app_.overlays.splashScreen && scene && scene->isMap()) app_.overlays.splashScreen->show();
    });
}

bool Banners::shopOpensForPlayer() const {
    return !app_.player.fb_id.empty() || !app_.player.serverToken.empty();
}

void Banners::showNoLives() {
    // Must come before fade(): a refused banner would otherwise leave the scene dimmed with no
    // close to release it.
    if (app_.messageBar.bannerUp() || app_.online.videoOfferUp()) return;
    app_.fade();
    // The texts that ask for a login go with the heart that leads to it.
    const bool guestTexts = !shopOpensForPlayer() && app_.language.texts().hasOwn("nomorelivesFB_title");
    const std::string text = guestTexts ? app_.language.languageTexts("nomorelivesFB_title") + "\n" +
                                              app_.language.languageTexts("nomorelivesFB_info")
                                        : app_.language.languageTexts("nomorelives_title") + "\n" +
                                              app_.language.languageTexts("nomorelives_info");
    app_.messageBar.showNoLivesBanner(
        text,
        [this] {
            bannerClose();
            // The shop the top bar's heart opens, for everybody it would take.
            if (shopOpensForPlayer()) {
                app_.openShop(core::ShopCatalogue::livesTab);
            } else {
                askForLogin();
            }
        },
        [this] {
            bannerClose();
            // On iOS the close ends the matter; elsewhere the other-games banner follows with its
            // default text.
            if (!app_.mode.isIOS) animations_.delay(nextBannerDelay, [this] { showGamesBanner(); });
        });
}

void Banners::showGamesBanner(const std::string& text) {
    if (app_.messageBar.bannerUp()) return;
    app_.fade();
    const std::vector<std::string> icons = {app_.settings.text("promoted_game1_icon"),
                                            app_.settings.text("promoted_game2_icon")};
    app_.messageBar.showGamesBanner(
        text.empty() ? app_.language.languageTexts("nomorelevels_info") : text, icons,
        [this](int game) {
            bannerClose();
            openGameLink(game);
        },
        [this] {
            bannerClose();
            afterGamesBanner();
        });
}

void Banners::afterGamesBanner() {
    connection::Online& online = app_.online.connection();
    const auto& scene = app_.currentScene();
    if (scene && scene->isMap() && !online.videoBannerClosed && app_.online.videoReady()) {
        animations_.delay(nextBannerDelay, [this] { app_.online.connection().showVideoBanner(); });
    } else if (!app_.player.fb_id.empty()) {
        online.loadInvite();
    } else {
        askForLogin();
    }
}

void Banners::bannerClose() {
    // Set before the close starts, and judged only when the bar calls it: the heart's callback
    // opens the shop after closing the banner, and an open shop keeps the dimming.
    app_.messageBar.onBannerGone = [this] {
        if (!app_.shopOpen() && !app_.online.pickerOpen()) app_.unfade();
    };
    app_.messageBar.bannerClose();
}

void Banners::openGameLink(int game) {
    // The banner counts games from 0, the settings from 1: game 0 on a phone reads
    // promoted_game1_phone_link.
    const std::string key = fmt::format("promoted_game{}_{}_link", game + 1, app_.mode.isMobile ? "phone" : "web");
    openAddress(app_.settings.text(key));
}

void Banners::openAddress(const std::string& address) {
    // A game without a link opens nothing; its banner is already closing by then.
    if (address.empty()) return;
    auto& page = app_.platform.page();
    if (page.available()) {
        page.call("openWindow", {address});
    } else {
        app_.platform.browser().open(address);
    }
}

}  // namespace game
