// What the local server keeps of its players, in SQLite across restarts: the account with its social id,
// lives and their regeneration, coins, highest open level, the lock reached, the daily prize taken, the push
// token; its tokens (hashed), boosters and best results.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "standin/Database.h"

namespace standin {

struct PlayerRow {
    int64_t id = 0;
    std::string fbId, name, pendingFbId, deviceToken;
    int64_t lives = 0, lifeTime = 0;  // lifeTime: when the running regeneration began
    int64_t coins = 0, level = 1;
    int64_t pendingGames = 0;  // started levels whose result has not come
    int64_t bonusDay = -1;     // the day whose prize was taken
    int64_t lockLevel = 0, lockSince = 0;
    int64_t lastAuth = 0;
};

struct BestResult {
    int64_t score = 0, stars = 0;
    bool won = false;
};

class GameStore {
public:
    static constexpr int64_t fullLives = 5;
    static constexpr int64_t lifeSeconds = 1800;
    static constexpr int64_t startCoins = 30;
    // Coins for each invited friend who joins.
    static constexpr int64_t inviteCoins = 5;

    GameStore(const std::string& path, int64_t firstPlayerId);

    Database& db() { return db_; }
    PlayerRow create(int64_t now);
    std::optional<PlayerRow> byToken(const std::string& token);
    std::optional<PlayerRow> byId(int64_t id);
    std::optional<PlayerRow> bySocialId(const std::string& fbId);
    void save(const PlayerRow& player);
    // A new token for the player; only its hash is kept.
    std::string issueToken(int64_t player, int64_t now);
    // Every token of `from` now opens `to`, and `from` is gone.
    void moveInto(int64_t from, int64_t to);

    int64_t booster(int64_t player, const std::string& item);
    void setBooster(int64_t player, const std::string& item, int64_t amount);
    std::map<int64_t, BestResult> results(int64_t player);
    // Keeps the result when it is the level's first, its first win or a better win; returns whether it did.
    bool putResult(int64_t player, int64_t level, int64_t score, int64_t stars, bool won, const std::string& replay);

    // An invited friend joined; false when that friend had joined before.
    bool addInvite(int64_t player, const std::string& friendId);
    // How many invited friends joined since the player was last told; they count as told now.
    int64_t takeNewInvites(int64_t player);
    // The social ids of every invited friend who joined.
    std::set<std::string> joinedFriends(int64_t player);

    // Lives that came back since the last look.
    static void regenerate(PlayerRow& player, int64_t now);
    static int64_t secondsToNextLife(const PlayerRow& player, int64_t now);

private:
    PlayerRow read(const Database::Row& row) const;

    Database db_;
    int64_t firstPlayerId_;
};

}  // namespace standin
