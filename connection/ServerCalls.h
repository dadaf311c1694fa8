// The other calls of the game to its server: boosters and extras used, the lives and the time to the next
// one, the level lock and its poll, each level's leaderboard, the device's push token, coin purchases, and
// the report that the daily prize was opened.
#pragma once

#include <optional>
#include <string>

#include "connection/ServerPart.h"
#include "platform/Handle.h"

namespace connection {

class ServerCalls : public ServerPart {
public:
    static constexpr double lockPoll = 60;
    // "usePowerup" ids of the extras bought by the continue offer.
    static constexpr const char* fiveMovesUsed = "16";
    static constexpr const char* extraTimeUsed = "9";

    explicit ServerCalls(Online& online);

    void soap_usePowerup(const std::string& itemId);
    void soap_getLifeRegenerationRemain();
    void soap_getLevelRestriction();
    void soap_getLevel(int level, bool current = false);
    void soap_registerDevice(const std::string& token);
    void soap_buyItem(const std::string& itemId);
    void soap_sendBonusResult();

    // Takes the lock from the record and arms the poll while it lasts.
    void updateLocked();
    // The poll: asks again only while the player stands at the locked level on the map.
    void refreshLevelRestriction();
    bool pollArmed() const { return lockTimer_.active(); }

    // A purchase of five extra moves, or of extra time, is on its way.
    bool waitExtraFive = false, waitExtraTime = false;

private:
    void onResponse_getLifeRegenerationRemain();
    void onResponse_buyItem();
    void onError_buyItem(const std::optional<std::string>& reply);

    platform::Handle lockTimer_;
};

}  // namespace connection
