/*
 * Answers the game's SOAP calls from the store. answer reads the body, finds the handler in a
 * table and runs it under one mutex and inside one transaction, so a handler that throws leaves no
 * change behind and the client gets a fault. All handlers but auth and registerPlayer load the
 * caller through player, which returns a copy of the account; changes to it last only when the
 * handler saves it. creditVideo and friendsJoined are called directly and take the same mutex and
 * a transaction of their own.
 */
#include "standin/GameMethods.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "standin/SamplePeople.h"
#include "standin/Shop.h"

namespace standin {

namespace {

// Bounds on what a client may send. A score beyond this is refused in a single result, while in an
// offline list only that entry is skipped.
constexpr int64_t mostScore = 1000000000;
constexpr size_t mostReplay = 100000;
constexpr size_t mostGames = 1000;
constexpr size_t mostDeviceToken = 4096;

// A whole number sent by the client, or the refusal that names the parameter.
int64_t whole(const SoapRequest& request, const std::string& name, int64_t least, int64_t most) {
    const std::string& text = request.param(name);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "12x" reads as 12 but ends
    // early and is refused. A number too large for 64 bits comes back as an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < least || value > most)
        throw Refusal(true, name + " is not a number from " + std::to_string(least) + " to " + std::to_string(most));
    return value;
}

// A reply that opens with whether the call was done.
ReplyNode statusReply(std::string name, bool done = true) {
    ReplyNode reply{std::move(name)};
    reply.add("status", done ? "1" : "0");
    return reply;
}

}  // namespace

GameMethods::GameMethods(GameStore& store, const ServerConfig& config)
    : store_(store), config_(config), records_(store, config) {}

int64_t GameMethods::now() const {
    // A clock in the configuration replaces the system's, and every time used by the handlers
    // comes through here.
    if (config_.now) return config_.now();
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

GameMethods::Handler GameMethods::handlerOf(const std::string& method) {
    // Built once, on the first call. Names must match exactly, upper and lower case included.
    static const std::map<std::string, Handler> handlers = {
        {"auth", &GameMethods::auth},
        {"register", &GameMethods::registerPlayer},
        {"getFbStatus", &GameMethods::getFbStatus},
        {"migrate", &GameMethods::migrate},
        {"getInitInfo", &GameMethods::getInitInfo},
        {"requestGame", &GameMethods::requestGame},
        {"sendEarlyGameResult", &GameMethods::sendEarlyGameResult},
        {"sendEarlyGameResultOffline", &GameMethods::sendEarlyGameResultOffline},
        {"getLevel", &GameMethods::getLevel},
        {"getLevelRestriction", &GameMethods::getLevelRestriction},
        {"getLifeRegenerationRemain", &GameMethods::getLifeRegenerationRemain},
        {"registerDevice", &GameMethods::registerDevice},
        {"usePowerup", &GameMethods::usePowerup},
        {"buyItem", &GameMethods::buyItem},
        {"sendBonusResult", &GameMethods::sendBonusResult},
    };
    const auto found = handlers.find(method);
    return found == handlers.end() ? nullptr : found->second;
}

GameMethods::Answer GameMethods::answer(std::string_view body) {
    const auto request = readSoapRequest(body);
    // In a fault the first flag marks it as one and the second says whether the sender caused it.
    if (!request) return {soapFault(true, "not a SOAP request"), true, true};
    const Handler handler = handlerOf(request->method);
    if (!handler) return {soapFault(true, "no method " + request->method), true, true};
    std::lock_guard lock(mutex_);
    try {
        // Lives inside the try block, so an exception rolls the handler's writes back before a
        // catch below builds the fault.
        Database::Transaction transaction(store_.db());
        ReplyNode reply = (this->*handler)(*request);
        transaction.commit();
        return {soapReply(request->method, reply)};
    } catch (const Refusal& refusal) {
        return {soapFault(refusal.sender, refusal.what()), true, refusal.sender};
    } catch (const std::exception& e) {
        // The cause goes to the log only; the client gets a general text.
        platform::logWarning("local server: {}: {}", request->method, e.what());
        return {soapFault(false, "the server could not answer"), true, false};
    }
}

// Finds the account by the request's token and brings its lives up to the present in the returned
// copy. Nothing is stored here: a handler that does not save leaves the old row, and the next call
// works the lives out again.
PlayerRow GameMethods::player(const SoapRequest& request) {
    auto found = store_.byToken(request.param("token"));
    if (!found) throw Refusal(true, "unknown token");
    GameStore::regenerate(*found, now());
    return *found;
}

// Login.

ReplyNode GameMethods::auth(const SoapRequest& request) {
    ReplyNode reply{"auth"};
    const std::string& token = request.param("token");
    std::optional<PlayerRow> found;
    std::string handed = token;
    // No token means a new player: an account is made and a token issued for it. A known token is
    // handed back unchanged.
    if (token.empty()) {
        found = store_.create(now());
        handed = store_.issueToken(found->id, now());
    } else {
        found = store_.byToken(token);
    }
    if (!found) {
        // An unknown token gets none; the game then asks with none and starts a new account.
        reply.add("token", "");
        return reply;
    }
    // This time starts the window in which registerPlayer may link the account.
    found->lastAuth = now();
    store_.save(*found);
    reply.add("fb_status", found->fbId.empty() ? "0" : "1");
    reply.add("id", replyText(found->id));
    reply.add("fb_id", found->fbId);
    reply.add("token", handed);
    return reply;
}

ReplyNode GameMethods::registerPlayer(const SoapRequest& request) {
    ReplyNode reply{"register"};
    auto& scalar = reply.add("scalar");
    auto account = store_.byId(whole(request, "id", 1, INT64_MAX));
    // Only an account without a social id that logged in a moment ago may be linked.
    if (!account || !account->fbId.empty() || now() - account->lastAuth > registerWindow) {
        scalar.text = "Refused";
        return reply;
    }
    const auto socialId = socialIdOfAccessToken(request.param("access_token"));
    if (!socialId) {
        scalar.text = "Invalid access token";
        return reply;
    }
    // The social id already has an account, so nothing is linked yet. The id is kept as pending,
    // getFbStatus reports it, and migrate accepts no other.
    if (store_.bySocialId(*socialId)) {
        account->pendingFbId = *socialId;
        store_.save(*account);
        scalar.text = "Need migration";
        return reply;
    }
    account->fbId = *socialId;
    // Only the sample player's name is known here; any other social id gets an empty one.
    account->name = *socialId == samplePlayer().id ? samplePlayer().name : "";
    store_.save(*account);
    scalar.text = "Connected...";
    return reply;
}

ReplyNode GameMethods::getFbStatus(const SoapRequest& request) {
    const PlayerRow account = player(request);
    ReplyNode reply{"fbstatus"};
    reply.add("migration_fb_id", account.pendingFbId);
    return reply;
}

ReplyNode GameMethods::migrate(const SoapRequest& request) {
    PlayerRow account = player(request);
    const std::string& fbId = request.param("fb_id");
    auto target = store_.bySocialId(fbId);
    // The empty id is refused by itself because an account with nothing pending holds an empty
    // pendingFbId, which would match it.
    if (fbId.empty() || account.pendingFbId != fbId || !target) throw Refusal(true, "nothing to migrate");
    // The target came straight from the store and not through player, so its lives are brought up
    // to date here.
    GameStore::regenerate(*target, now());
    // The account of this device joins the social player's: the best of both stays.
    for (const auto& [level, best] : store_.results(account.id))
        store_.putResult(target->id, level, best.score, best.stars, best.won, "");
    // The larger count stays, not the sum: 3 on one account and 5 on the other give 5.
    for (const ShopRow& row : shopRows)
        store_.setBooster(target->id, row.name,
                          std::max(store_.booster(target->id, row.name), store_.booster(account.id, row.name)));
    target->level = std::max(target->level, account.level);
    target->coins = std::max(target->coins, account.coins);
    store_.save(*target);
    // Comes after the copying above, which still reads results and boosters under account.id.
    store_.moveInto(account.id, target->id);
    ReplyNode reply = statusReply("migrate");
    reply.add("id", replyText(target->id));
    return reply;
}

// The record.

ReplyNode GameMethods::getInitInfo(const SoapRequest& request) {
    const PlayerRow account = player(request);
    // Keeps the lives that player has just worked out.
    store_.save(account);
    return records_.record(account, now(), store_.takeNewInvites(account.id) * GameStore::inviteCoins);
}

// Levels and results.

ReplyNode GameMethods::requestGame(const SoapRequest& request) {
    PlayerRow account = player(request);
    // Called for its range check alone. Whether the level is open to this player is decided when
    // the result arrives.
    whole(request, "level", 1, config_.levelsOffered);
    const bool canPlay = account.lives > 0;
    if (canPlay) {
        // The clock for the next life starts on leaving full lives. Below full it is already
        // running, and setting it again would throw away time already waited; above full it is not
        // needed yet.
        if (account.lives == GameStore::fullLives) account.lifeTime = now();
        --account.lives;
        // Counts the life just taken, so that sendEarlyGameResult can give it back for a win.
        ++account.pendingGames;
        store_.save(account);
    }
    ReplyNode reply = statusReply("requestgame", canPlay);
    reply.add("life", replyText(account.lives));
    reply.add("life_regeneration_remain", replyText(GameStore::secondsToNextLife(account, now())));
    reply.add("message", canPlay ? "" : "No lives left");
    return reply;
}

// Stores one result and opens the next level after a win. It changes only the caller's copy of the
// account, which the caller must save; false means that nothing was stored or changed.
bool GameMethods::applyResult(PlayerRow& account, const Result& result, bool played) {
    const auto& [level, won, score, stars, replay] = result;
    // A level played now must be open; one played offline was open where it was played (a guest's, say).
    if ((played && level > account.level) || level > config_.levelsOffered || replay.size() > mostReplay) return false;
    store_.putResult(account.id, level, score, stars, won, replay);
    // Only a win at the player's furthest level or beyond moves it. At level 7, winning 7 gives 8,
    // while winning 3 again leaves 7.
    if (won && level + 1 > account.level) {
        // With 50 levels offered, winning the last one leaves the account at 51, one past the end.
        account.level = std::min<int64_t>(level + 1, config_.levelsOffered + 1);
        reachLock(account);
    }
    return true;
}

void GameMethods::reachLock(PlayerRow& account) {
    const auto& locks = config_.lockLevels;
    // The first test keeps a lock's waiting time from starting again once that level has been
    // noted.
    if (account.lockLevel < account.level && std::find(locks.begin(), locks.end(), account.level) != locks.end()) {
        account.lockLevel = account.level;
        account.lockSince = now();
    }
}

ReplyNode GameMethods::sendEarlyGameResult(const SoapRequest& request) {
    PlayerRow account = player(request);
    // This range only catches nonsense. A level that is not open or not offered passes here and
    // gets status 0 from applyResult instead of a fault.
    const int64_t level = whole(request, "level", 1, 100000);
    const bool won = whole(request, "win", 0, 1) == 1;
    const Result played{level, won, whole(request, "score", 0, mostScore), whole(request, "stars", 0, 3),
                        request.param("replay")};
    const bool accepted = applyResult(account, played, true);
    // A started level gives its life back when it is won.
    if (accepted && account.pendingGames > 0) {
        // Each started game is settled once. From 5 lives requestGame leaves 4 with one pending; a
        // win makes that 5 and none pending, a loss leaves 4 and none pending. A further result
        // with none pending gives no life.
        --account.pendingGames;
        if (won) ++account.lives;
    }
    // Saved even when the result was turned down, since the copy also holds the regenerated lives.
    store_.save(account);
    ReplyNode reply{"result"};
    ReplyNode& result = reply.children.emplace_back(statusReply("earlygameresult", accepted));
    result.add("life", replyText(account.lives));
    result.add("life_regeneration_remain", replyText(GameStore::secondsToNextLife(account, now())));
    result.add("level", replyText(account.level));
    result.add("current_level", replyText(level));
    // Built after the result has been stored, so that the rating and the restrictions take it into
    // account.
    reply.children.push_back(records_.ratingRows(account, level, "rating"));
    reply.children.push_back(records_.restrictions(account, now()));
    return reply;
}

ReplyNode GameMethods::sendEarlyGameResultOffline(const SoapRequest& request) {
    PlayerRow account = player(request);
    // With exceptions off, malformed text gives a discarded value, which is no array and so meets
    // the refusal below.
    const nlohmann::json games = nlohmann::json::parse(request.param("games"), nullptr, false);
    if (!games.is_array() || games.size() > mostGames) throw Refusal(true, "games is not a list of results");
    struct Game {
        int64_t level, score, stars;
        std::string replay;
    };
    std::vector<Game> read;
    // Reads a field given as a number or as a string, so 7 and "7" are the same. A missing field,
    // one above the limit or one like 7.5, which stops at the point, gives -1.
    auto number = [](const nlohmann::json& game, const char* key, int64_t most) -> int64_t {
        const auto field = game.find(key);
        if (field == game.end()) return -1;
        std::string text = field->is_string() ? field->get<std::string>() : field->dump();
        int64_t value = -1;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size() && value <= most ? value : -1;
    };
    for (const auto& game : games) {
        // A bad entry is skipped and the rest of the list still counts.
        if (!game.is_object()) continue;
        Game g{number(game, "level", 100000), number(game, "score", mostScore), number(game, "stars", 3), ""};
        if (auto replay = game.find("replay"); replay != game.end() && replay->is_string()) g.replay = *replay;
        if (g.level >= 1 && g.score >= 0 && g.stars >= 0) read.push_back(g);
    }
    // Wins played one after another open their levels in order.
    std::stable_sort(read.begin(), read.end(), [](const Game& a, const Game& b) { return a.level < b.level; });
    // Every entry is taken as a win, and one that applyResult turns down does not stop the others.
    // At level 4, wins at 5 and 4 are applied as 4, then 5, and lead to level 6. Lives and pending
    // games stay as they are.
    for (const Game& g : read) applyResult(account, Result{g.level, true, g.score, g.stars, g.replay}, false);
    store_.save(account);
    return statusReply("earlygameresultoffline");
}

ReplyNode GameMethods::getLevel(const SoapRequest& request) {
    const PlayerRow account = player(request);
    const int64_t level = whole(request, "level", 1, 100000);
    ReplyNode reply{"level"};
    reply.add("level", replyText(level));
    reply.children.push_back(records_.ratingRows(account, level, "level_info"));
    return reply;
}

ReplyNode GameMethods::getLevelRestriction(const SoapRequest& request) {
    return records_.restrictions(player(request), now());
}

ReplyNode GameMethods::getLifeRegenerationRemain(const SoapRequest& request) {
    PlayerRow account = player(request);
    store_.save(account);
    ReplyNode reply{"liferegenerationremain"};
    reply.add("life", replyText(account.lives));
    reply.add("life_regeneration_remain", replyText(GameStore::secondsToNextLife(account, now())));
    return reply;
}

// The shop, boosters, push and the daily prize.

ReplyNode GameMethods::registerDevice(const SoapRequest& request) {
    PlayerRow account = player(request);
    const std::string& device = request.param("device_token");
    if (device.size() > mostDeviceToken) throw Refusal(true, "device_token is too long");
    // Replaces the token held before; an empty one is stored like any other.
    account.deviceToken = device;
    store_.save(account);
    return statusReply("registerdevice");
}

ReplyNode GameMethods::usePowerup(const SoapRequest& request) {
    const PlayerRow account = player(request);
    const char* used = usedBooster(request.param("item_id"));
    // An unknown item counts as none held, so it gets the same answer as a booster that has run
    // out.
    const int64_t held = used ? store_.booster(account.id, used) : 0;
    if (held > 0) store_.setBooster(account.id, used, held - 1);
    ReplyNode reply = statusReply("usepowerup", held > 0);
    reply.add("error", held > 0 ? "" : "nothing of that is held");
    return reply;
}

ReplyNode GameMethods::buyItem(const SoapRequest& request) {
    PlayerRow account = player(request);
    const ShopRow* row = shopRowById(request.param("item_id"));
    // Takes the row by reference and may run while it is null, in which case the product name is
    // empty.
    auto refuse = [&](const char* why) {
        ReplyNode reply = statusReply("buyItem", false);
        reply.add("productName", row ? row->name : "");
        reply.add("user_item_amount", "0");
        reply.add("error", why);
        return reply;
    };
    if (!row) return refuse("no such item");
    const bool life = std::string(row->name) == "life1";
    // Lives are a field of the account row, while boosters are counted apart under their names.
    const int64_t held = life ? account.lives : store_.booster(account.id, row->name);
    // A limit of 0 means none. All the checks come before the first change, because a refusal is
    // an ordinary reply here and the transaction still commits.
    if (row->most > 0 && held >= row->most) return refuse("the most that may be held is held");
    if (account.coins < row->price) return refuse("not enough coins");
    account.coins -= row->price;
    if (life) {
        ++account.lives;
    } else {
        store_.setBooster(account.id, row->name, held + 1);
    }
    store_.save(account);
    ReplyNode reply = statusReply("buyItem");
    reply.add("productName", row->name);
    // held was read before the purchase, so one more is the amount now.
    reply.add("user_item_amount", replyText(held + 1));
    reply.add("error", "");
    return reply;
}

ReplyNode GameMethods::sendBonusResult(const SoapRequest& request) {
    PlayerRow account = player(request);
    // Whole division gives every moment of one daySeconds span the same number, and comparing it
    // with bonusDay allows one prize in each.
    const int64_t day = now() / daySeconds;
    if (account.bonusDay == day) return statusReply("sendbonusresult", false);
    account.bonusDay = day;
    // The prize is worked out here from the account and the day; nothing the client says about it
    // is read.
    const std::string prize = dailyPrize(account.id, day);
    if (prize == "life1") {
        ++account.lives;
    } else {
        store_.setBooster(account.id, prize, store_.booster(account.id, prize) + 1);
    }
    store_.save(account);
    return statusReply("sendbonusresult");
}

bool GameMethods::creditVideo(const std::string& token, int coins) {
    // An amount outside 1 to 1000 is turned down before the lock is taken.
    if (coins <= 0 || coins > 1000) return false;
    std::lock_guard lock(mutex_);
    // Made after the lock, so it ends before the mutex is released. Returning early without a
    // commit rolls it back.
    Database::Transaction transaction(store_.db());
    auto account = store_.byToken(token);
    if (!account) return false;
    account->coins += coins;
    store_.save(*account);
    transaction.commit();
    return true;
}

bool GameMethods::friendsJoined(const std::string& token, const std::vector<std::string>& ids) {
    std::lock_guard lock(mutex_);
    Database::Transaction transaction(store_.db());
    auto account = store_.byToken(token);
    // Only the sample player has friends here, and only those who do not play yet can join.
    if (!account || account->fbId != samplePlayer().id) return false;
    int64_t joined = 0;
    for (const std::string& id : ids) {
        const auto& people = sampleFriends();
        const bool invitable = std::any_of(people.begin(), people.end(), [&id](const SamplePerson& person) {
            return person.id == id && person.level == 0;
        });
        // addInvite is asked only about people who can be invited, and an id it turns down earns
        // nothing.
        if (invitable && store_.addInvite(account->id, id)) ++joined;
    }
    // Paid for each friend counted in this call: two joined add twice inviteCoins, none adds
    // nothing.
    account->coins += joined * GameStore::inviteCoins;
    store_.save(*account);
    transaction.commit();
    return joined > 0;
}

}  // namespace standin
