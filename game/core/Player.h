// The player as the whole game sees them: identity and login, lives, coins, boosters, progress, the map lock
// and friends. The top bar, the screens and the map listen to its signals; the login and the shop change it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/LevelProgress.h"
#include "game/core/Signal.h"

namespace core {

// One booster held: the count, and where the shop sells it.
struct BoosterEntry {
    int n = 0;       // count held
    int i = 0;       // shop tab
    int j = 0;       // shop slot in that tab
    std::string id;  // the server's shop item id
    int n0 = -1;     // the count the level's booster icon drew last
};

// One friend who plays, or one to invite (who has no level).
struct Friend {
    std::string id, name, avatar;
    int level = 0;
};

class Player {
public:
    static constexpr int fullLives = 5;
    static constexpr const char* boosterNames[] = {"destroy1", "swap1", "5moves", "time60"};

    Player();

    // Identity and login.
    std::string fb_id;  // the social id; "" is a guest
    std::string accessToken, playerName, avatarUrl, serverId, serverToken, deviceToken;
    std::string playerStatus = "Stuck here for 3 days...";
    bool guest() const { return fb_id.empty(); }

    // Economy. Change these through the setters so that listeners hear of it.
    int lifes() const { return lifes_; }
    int coins() const { return coins_; }
    void setLifes(int lifes);
    void setCoins(int coins);
    long long lifeUnlim = 0;  // end of unlimited lives on the app clock in ms; 0 for none
    std::map<std::string, BoosterEntry> boosters;
    BoosterEntry& booster(const std::string& name) { return boosters[name]; }
    void setBooster(const std::string& name, int count);

    // Progress and the map.
    Progress progress;
    int levelLast() const { return progress.levelLast; }
    void setLevelLast(int level);
    int levelLast1 = 0;        // the real highest level while the all-levels preview is on
    int levelMax = 161;        // the last level the game offers
    int lockedLevel = 0;       // the level the server keeps locked; 0 for none
    std::string dailyBonusId;  // the shop item of a waiting daily prize; empty for none
    int inviteBonusN = 0;

    std::vector<Friend> friends;   // who play, with their levels
    std::vector<Friend> toInvite;  // who do not play yet

    Signal<int> lifesChanged;  // the new count
    Signal<int> coinsChanged;
    Signal<> boostersChanged;
    Signal<int> levelChanged;  // the new highest level
    Signal<> friendsChanged;

private:
    int lifes_ = 99;
    int coins_ = 0;
};

}  // namespace core
