#include "game/OnlineServices.h"

#include "game/App.h"
#include "platform/Log.h"

namespace game {

namespace {

constexpr const char* hostKeys[] = {"game_host", "test_game_host"};

}  // namespace

std::string OnlineServices::gameHost(const core::Settings& settings, const core::RunMode& mode) {
    return settings.text(mode.testServer ? "test_game_host" : "game_host");
}

core::Settings OnlineServices::settingsOfRun(const core::Settings& given, const CommandLine& line,
                                             const platform::DeviceFacts& device, StandIns& standIns) {
    core::Settings settings = given;
    const core::RunMode mode = core::RunMode::derive(device, settings, line.parameters);
    if (!gameHost(settings, mode).empty()) return settings;
    if (line.offline) {
        platform::logInfo("no game server in this run: playing offline");
        return settings;
    }
    if (const std::string error = standIns.startServer(settings, line.dataDir); !error.empty()) {
        platform::logWarning("the local server cannot start: {}; playing offline", error);
        return settings;
    }
    // The local server is the game, level and time server of this run wherever no other is named.
    for (const char* key : hostKeys) {
        if (settings.text(key).empty()) settings.set(key, standIns.address());
    }
    if (settings.text("level_host").empty()) {
        std::string address = standIns.address();
        address.pop_back();  // the level host is named without its closing "/"
        settings.set("level_host", address);
    }
    if (settings.text("picture_address").empty()) settings.set("picture_address", standIns.pictureAddress());
    return settings;
}

OnlineServices::OnlineServices(App& app, StandIns& standIns, const CommandLine& line) : app_(app), host_(app) {
    connection::Context context{app.platform,   app,          host_,        app.settings,       app.mode,
                                app.parameters, app.options,  app.handOver, app.player,         app.shop,
                                app.ratings,    app.language, app.overlays, app.engine.timers()};
    platform::PhoneServices services = phoneServices(standIns, line.demoServices);
    loyaltyOffered_ = static_cast<bool>(services.makeLoyalty);
    online_ = std::make_unique<connection::Online>(context, gameHost(app.settings, app.mode), std::move(services));
    // Friends who arrive with a record stand on the map page shown now, not only on the next one.
    friends_ = app.player.friendsChanged.listen([this] {
        if (app_.startup.userStatLoaded) host_.placeAvatar();
    });
}

OnlineServices::~OnlineServices() = default;

platform::PhoneServices OnlineServices::phoneServices(StandIns& standIns, bool demo) {
    if (demo) {
        // A panel dims the game as its pop-ups do (with software rendering a fade sets no filter, and only
        // the lost touches tell).
        auto dim = [this] {
            const auto& scene = app_.currentScene();
            if (!scene || scene->filter() || (app_.mode.isSoftware && !scene->touchable())) return false;
            app_.fade();
            return true;
        };
        if (auto services = standIns.demoServices(
                app_.engine, [this] { return app_.player.serverToken; }, dim, [this] { app_.unfade(); }))
            return *services;
        platform::logWarning("this build has no demonstration services");
    }
    return platform::PhoneServices::withoutAccount();
}

void OnlineServices::start() {
    online_->start();
}

void OnlineServices::attachDisplay() {
    if (online_->videoOffer) return;
    online_->attachDisplay(connection::Display{app_.engine, app_.sprites, app_.view, *app_.root});
}

void OnlineServices::onResize() {
    if (online_->videoOffer) online_->videoOffer->onResize();
    if (online_->invite) online_->invite->onResize();
    if (connection::Facade* facade = online_->facade()) facade->onResize();
}

void OnlineServices::sceneShown() {
    connection::Facade* facade = online_->facade();
    if (videoOfferUp()) {
        // The new scene stays dimmed under the strip.
        app_.fade();
    } else if (facade && app_.platform.page().available() && !app_.mode.debug) {
        if (!facade->dealSpotLoaded && online_->random() < dealSpotChance) facade->loadDealSpot();
        if (!facade->brandConnectLoaded && online_->random() < brandConnectChance) facade->loadBrandConnect();
        if (!facade->vidcoinLoaded && online_->random() < vidcoinChance) facade->loadVidcoin();
    }
    if (!facade) return;
    if (app_.startup.gameLoaded() && !online_->videoBannerClosed && videoReady())
        offer_ = app_.engine.timers().after(offerDelay, [this] { online_->showVideoBanner(); });
    // An iOS player out of lives is asked once for notifications, which tell when lives are back.
    if (app_.mode.isIOS && app_.player.lifes() == 0 && !facade->pushesLoaded) facade->initPushes();
}

bool OnlineServices::videoReady() const {
    const connection::Facade* facade = online_->facade();
    return facade && (facade->adBuddizVideoReady || facade->brandConnectReady || facade->vidcoinReady);
}

bool OnlineServices::videoOfferUp() const {
    return online_->videoOffer && online_->videoOffer->stripUp();
}

bool OnlineServices::pickerOpen() const {
    return online_->invite && online_->invite->open();
}

}  // namespace game
