#include "game/PlayWiring.h"

#include "game/App.h"
#include "game/play/GameScene.h"

namespace game {

namespace {

connection::Online& online() {
    return App::instance()->online.connection();
}

// What the level asks of the online services. The scene lives no longer than the application that made it.
play::Services levelServices(const core::GameContext& context) {
    play::Services services;
    services.offline = [&isOffline = context.isOffline] { return isOffline; };
    services.usePowerup = [](const std::string& powerUp) { online().calls.soap_usePowerup(powerUp); };
    services.buyItem = [](const std::string& itemId, const std::string& extra) {
        // The continue offer's extra is reported as used once the purchase is confirmed.
        online().calls.waitExtraFive = extra == "5moves";
        online().calls.waitExtraTime = extra == "time60";
        online().calls.soap_buyItem(itemId);
    };
    services.showInterstitial = [] {
        connection::Facade* facade = online().facade();
        if (!facade) return false;
        if (facade->readyAdBuddiz()) {
            facade->showAdBuddiz();
        } else if (facade->readyCharboost()) {
            facade->showCharboost();
        } else {
            return false;
        }
        return true;
    };
    services.showPromo = [] {
        if (auto& offer = online().videoOffer) offer->showPromo();
    };
    services.promoShown = [] { return online().videoOffer && online().videoOffer->promoUp(); };
    services.hideBanners = [] {
        connection::Facade* facade = online().facade();
        if (facade && facade->has(connection::Facade::Member::HideBanners)) facade->hideBanners2();
    };
    services.hidePromo = [] {
        if (auto& offer = online().videoOffer) offer->hidePromo();
    };
    // A marker line for whoever drives the page from outside: the next swap will be taken.
    services.awaitingMove = [] { online().ctx.console("-awaitingMove-"); };
    return services;
}

}  // namespace

void addPlayFactories(core::Factories& factories) {
    factories.level = [](core::GameContext& context) {
        return std::make_shared<play::GameScene>(context, levelServices(context));
    };
}

}  // namespace game
