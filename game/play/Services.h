// What the level asks of the online services, handed in by whoever makes the scene. Each may be left
// empty: nothing is sent then, and the level plays on as it would offline from the server's view.
#pragma once

#include <functional>
#include <string>

namespace play {

struct Services {
    // No connection to the game server: out of moves or time ends the level without the continue offer.
    std::function<bool()> offline;
    // Tells the server that a booster or an extra was used: "18" destroy, "17" swap, "16" five moves, "9" time.
    std::function<void(const std::string& powerUp)> usePowerup;
    // Buys a shop item for coins; `extra` is "5moves" or "time60" when the continue offer buys it, so that
    // the server's confirmation reports its use.
    std::function<void(const std::string& itemId, const std::string& extra)> buyItem;
    // The phone's interstitials after a level: shows one when a network has one ready; false when none has.
    std::function<bool()> showInterstitial;
    // The cross-promotion picture over the end screen, and whether it is up (the Back key closes it).
    std::function<void()> showPromo;
    std::function<bool()> promoShown;
    std::function<void()> hidePromo;
    // The web page's banners hidden (Ctrl+A), where the page's bridge offers it.
    std::function<void()> hideBanners;
    // The board has come to rest and waits for the player's move, at the start and after each move.
    std::function<void()> awaitingMove;

    bool isOffline() const { return offline && offline(); }
};

}  // namespace play
