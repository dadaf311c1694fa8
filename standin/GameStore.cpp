/*
 * Keeps players, hashed tokens, boosters, level results and joined invites in SQLite tables that
 * the constructor creates when they are absent. A caller looks a player up by token, id or social
 * id, changes the PlayerRow it gets back and hands it to save; until then the table is untouched.
 * Boosters, results, invites and tokens are written as soon as their method is called. Lives are
 * counted on the row alone, so a regenerated row also needs a save to last.
 */
#include "standin/GameStore.h"

#include <algorithm>

#include "standin/Tokens.h"

namespace standin {

namespace {

// IF NOT EXISTS leaves an existing table as it is: a column added here does not reach a database
// made earlier. lives, life_time, coins and level have no default, so create must supply them.
constexpr const char* schema = R"(
CREATE TABLE IF NOT EXISTS players(
    id INTEGER PRIMARY KEY,
    fb_id TEXT UNIQUE,
    name TEXT NOT NULL DEFAULT '',
    pending_fb_id TEXT NOT NULL DEFAULT '',
    device_token TEXT NOT NULL DEFAULT '',
    lives INTEGER NOT NULL,
    life_time INTEGER NOT NULL,
    coins INTEGER NOT NULL,
    level INTEGER NOT NULL,
    pending_games INTEGER NOT NULL DEFAULT 0,
    bonus_day INTEGER NOT NULL DEFAULT -1,
    lock_level INTEGER NOT NULL DEFAULT 0,
    lock_since INTEGER NOT NULL DEFAULT 0,
    last_auth INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS tokens(
    hash TEXT PRIMARY KEY,
    player INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
    created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS boosters(
    player INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
    item TEXT NOT NULL,
    amount INTEGER NOT NULL,
    PRIMARY KEY(player, item));
CREATE TABLE IF NOT EXISTS results(
    player INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
    level INTEGER NOT NULL,
    score INTEGER NOT NULL,
    stars INTEGER NOT NULL,
    won INTEGER NOT NULL,
    replay TEXT NOT NULL,
    PRIMARY KEY(player, level));
CREATE TABLE IF NOT EXISTS invites(
    player INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
    friend TEXT NOT NULL,
    told INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY(player, friend));
)";

// read takes these by position, so a change of order or number here must be made there too. IFNULL
// turns the NULL of an unlinked account into an empty fbId.
constexpr const char* columns =
    "id, IFNULL(fb_id, ''), name, pending_fb_id, device_token, lives, life_time, coins, level, pending_games, "
    "bonus_day, lock_level, lock_since, last_auth";

}  // namespace

GameStore::GameStore(const std::string& path, int64_t firstPlayerId) : db_(path), firstPlayerId_(firstPlayerId) {
    db_.exec(schema);
}

PlayerRow GameStore::read(const Database::Row& row) const {
    PlayerRow p;
    p.id = integerOf(row[0]);
    p.fbId = textOf(row[1]);
    p.name = textOf(row[2]);
    p.pendingFbId = textOf(row[3]);
    p.deviceToken = textOf(row[4]);
    p.lives = integerOf(row[5]);
    p.lifeTime = integerOf(row[6]);
    p.coins = integerOf(row[7]);
    p.level = integerOf(row[8]);
    p.pendingGames = integerOf(row[9]);
    p.bonusDay = integerOf(row[10]);
    p.lockLevel = integerOf(row[11]);
    p.lockSince = integerOf(row[12]);
    p.lastAuth = integerOf(row[13]);
    return p;
}

PlayerRow GameStore::create(int64_t now) {
    // Ids go on from the highest one but do not start below firstPlayerId_: if that is 1000, an
    // empty table gives max(0 + 1, 1000) = 1000, and a highest id of 1004 gives 1005.
    const int64_t id = std::max(db_.number("SELECT MAX(id) FROM players").value_or(0) + 1, firstPlayerId_);
    db_.query("INSERT INTO players(id, lives, life_time, coins, level) VALUES(?, ?, ?, ?, 1)",
              {id, fullLives, now, startCoins});
    return *byId(id);
}

std::optional<PlayerRow> GameStore::byToken(const std::string& token) {
    if (token.empty()) return std::nullopt;
    // For an unknown token the inner SELECT yields NULL, which equals no id, so no row comes back.
    const auto rows = db_.query(
        std::string("SELECT ") + columns + " FROM players WHERE id = (SELECT player FROM tokens WHERE hash = ?)",
        {tokenHash(token)});
    if (rows.empty()) return std::nullopt;
    return read(rows[0]);
}

std::optional<PlayerRow> GameStore::byId(int64_t id) {
    const auto rows = db_.query(std::string("SELECT ") + columns + " FROM players WHERE id = ?", {id});
    if (rows.empty()) return std::nullopt;
    return read(rows[0]);
}

std::optional<PlayerRow> GameStore::bySocialId(const std::string& fbId) {
    if (fbId.empty()) return std::nullopt;
    const auto rows = db_.query(std::string("SELECT ") + columns + " FROM players WHERE fb_id = ?", {fbId});
    if (rows.empty()) return std::nullopt;
    return read(rows[0]);
}

void GameStore::save(const PlayerRow& p) {
    // Writes the whole row, so saving an older copy undoes changes made in between. An empty fbId
    // goes in as NULL, because fb_id is UNIQUE and SQLite accepts many NULLs there but just one
    // empty string.
    db_.query(
        "UPDATE players SET fb_id = ?, name = ?, pending_fb_id = ?, device_token = ?, lives = ?, life_time = ?, "
        "coins = ?, level = ?, pending_games = ?, bonus_day = ?, lock_level = ?, lock_since = ?, last_auth = ? "
        "WHERE id = ?",
        {p.fbId.empty() ? Database::Value(nullptr) : Database::Value(p.fbId), p.name, p.pendingFbId, p.deviceToken,
         p.lives, p.lifeTime, p.coins, p.level, p.pendingGames, p.bonusDay, p.lockLevel, p.lockSince, p.lastAuth,
         p.id});
}

std::string GameStore::issueToken(int64_t player, int64_t now) {
    std::string token = newToken();
    db_.query("INSERT INTO tokens(hash, player, created) VALUES(?, ?, ?)", {tokenHash(token), player, now});
    return token;
}

void GameStore::moveInto(int64_t from, int64_t to) {
    // The tokens move first, since they refer to their player with ON DELETE CASCADE and must not
    // hang on the row when it is deleted.
    db_.query("UPDATE tokens SET player = ? WHERE player = ?", {to, from});
    db_.query("DELETE FROM players WHERE id = ?", {from});
}

int64_t GameStore::booster(int64_t player, const std::string& item) {
    return db_.number("SELECT amount FROM boosters WHERE player = ? AND item = ?", {player, item}).value_or(0);
}

// Sets the amount rather than adding to it: to grant 3 to a player who holds 2, pass 5.
void GameStore::setBooster(int64_t player, const std::string& item, int64_t amount) {
    db_.query(
        "INSERT INTO boosters(player, item, amount) VALUES(?, ?, ?) "
        "ON CONFLICT(player, item) DO UPDATE SET amount = excluded.amount",
        {player, item, amount});
}

std::map<int64_t, BestResult> GameStore::results(int64_t player) {
    std::map<int64_t, BestResult> best;
    for (const auto& row : db_.query("SELECT level, score, stars, won FROM results WHERE player = ?", {player}))
        best[integerOf(row[0])] = BestResult{integerOf(row[1]), integerOf(row[2]), integerOf(row[3]) != 0};
    return best;
}

bool GameStore::putResult(int64_t player, int64_t level, int64_t score, int64_t stars, bool won,
                          const std::string& replay) {
    const auto rows = db_.query("SELECT score, won FROM results WHERE player = ? AND level = ?", {player, level});
    if (!rows.empty()) {
        const bool keptWon = integerOf(rows[0][1]) != 0;
        // A win of 300 replaces a kept loss of 900, but a win of 500 leaves an earlier win of 500
        // alone. A later loss changes nothing.
        if (!won || (keptWon && score <= integerOf(rows[0][0]))) return false;
    }
    db_.query(
        "INSERT INTO results(player, level, score, stars, won, replay) VALUES(?, ?, ?, ?, ?, ?) "
        "ON CONFLICT(player, level) DO UPDATE SET score = excluded.score, stars = excluded.stars, "
        "won = excluded.won, replay = excluded.replay",
        {player, level, score, stars, static_cast<int64_t>(won), replay});
    return true;
}

bool GameStore::addInvite(int64_t player, const std::string& friendId) {
    if (db_.number("SELECT COUNT(*) FROM invites WHERE player = ? AND friend = ?", {player, friendId}).value_or(0))
        return false;
    db_.query("INSERT INTO invites(player, friend) VALUES(?, ?)", {player, friendId});
    return true;
}

int64_t GameStore::takeNewInvites(int64_t player) {
    const int64_t count =
        db_.number("SELECT COUNT(*) FROM invites WHERE player = ? AND told = 0", {player}).value_or(0);
    // Must follow the count, which would otherwise be 0. The rows stay, so that addInvite still
    // knows the friend and joinedFriends still lists them.
    db_.query("UPDATE invites SET told = 1 WHERE player = ?", {player});
    return count;
}

std::set<std::string> GameStore::joinedFriends(int64_t player) {
    std::set<std::string> ids;
    for (const auto& row : db_.query("SELECT friend FROM invites WHERE player = ?", {player}))
        ids.insert(textOf(row[0]));
    return ids;
}

void GameStore::regenerate(PlayerRow& player, int64_t now) {
    // Full lives start no countdown, and a clock set back gives nothing.
    if (player.lives >= fullLives || now < player.lifeTime) {
        player.lifeTime = now;
        return;
    }
    const int64_t gained = (now - player.lifeTime) / lifeSeconds;
    player.lives = std::min(fullLives, player.lives + gained);
    // The start moves on by the periods used up, not to now, so the remainder counts towards the
    // next life. With 1 life and 4000 seconds gone, 4000 / 1800 gives 2 lives, 3600 seconds are
    // used and 400 carry over. Once lives are full the remainder is dropped.
    player.lifeTime = player.lives >= fullLives ? now : player.lifeTime + gained * lifeSeconds;
}

int64_t GameStore::secondsToNextLife(const PlayerRow& player, int64_t now) {
    if (player.lives >= fullLives) return 0;
    // Expects a row that regenerate has just brought up to date: with 400 seconds carried over,
    // 1800 - 400 leaves 1400.
    return std::max<int64_t>(0, lifeSeconds - (now - player.lifeTime));
}

}  // namespace standin
