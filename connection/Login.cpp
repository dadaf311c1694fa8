/*
 * Runs the login as a chain of requests in which each reply handler either sends the next request
 * or ends the chain. The handlers ignore the call they are given and read what the client left in
 * `fields` and `user_info`. The token from the "auth" reply stays in the player for the requests
 * after it. Failed attempts go through a counted retry, and the successful paths meet in the
 * handler of the init record, which fills the player first, then the store, the shop and the
 * screens.
 */
#include "connection/Login.h"

#include <algorithm>

#include "connection/Online.h"
#include "connection/SoapReply.h"
#include "platform/Log.h"

namespace connection {

namespace {

std::string text(int value) {
    return std::to_string(value);
}

}  // namespace

Login::Login(Online& online) : ServerPart(online) {
    onReply(Method::Auth, [this](const Call&) { onResponse_auth(); });
    onReply(Method::Register, [this](const Call&) { onResponse_register(); });
    // For these two replies the arrival alone moves the chain on: nothing in them is read before
    // the next request goes out.
    onReply(Method::GetFbStatus, [this](const Call&) { soap_migrate(); });
    onReply(Method::Migrate, [this](const Call&) { soap_getInitInfo(); });
    onReply(Method::GetInitInfo, [this](const Call&) { onResponse_getInitInfo(); });
}

// The avatar comes from the local store first, so there may be a picture to show before the record
// arrives. Each argument sits in a group of its own here, while the other requests put all theirs
// into one group.
void Login::soap_auth() {
    Context& ctx = online_.ctx;
    ctx.player.avatarUrl = ctx.options.get(ctx.userKey("_avatar"), "").value_or("");
    ctx.console("-auth-");
    const std::string gift = ctx.parameters.contains("gift") ? ctx.parameters.at("gift") : "";
    online_.client.getMethod(Method::Auth, {{{"token", ctx.player.serverToken}},
                                            {{"lang", ctx.language.language()}},
                                            {{"market_type", ctx.mode.marketType}},
                                            {{"version", "1"}},
                                            {{"gift", gift}}});
    ++authN_;
}

// The count is raised with each request sent and is not reset here. With authMax at 3, the first
// and second failures send again and the third gives up. A login started after that gets one
// request and, if it fails, no retry.
void Login::retryOrFail() {
    online_.ctx.player.serverToken.clear();
    if (authN_ < authMax) {
        soap_auth();
    } else {
        authFail();
    }
}

void Login::authFail() {
    Host& host = online_.ctx.host;
    platform::logInfo("login: no server token after {} attempts; playing offline", authN_);
    host.setOffline(true);
    // Local play starts only if the game is loaded and no record has arrived yet; otherwise
    // setting the offline state is all that happens.
    if (host.gameLoaded() && !host.userPlaceLoaded()) host.startLocal();
}

// The token is stored before the link status is looked at, because the follow-up requests send it.
// The branches that retry clear it again through retryOrFail.
void Login::onResponse_auth() {
    Context& ctx = online_.ctx;
    const ReplyFields& reply = online_.client.fields;
    ctx.console("-onauth-");
    if (reply.ytoken.empty()) {
        retryOrFail();
        return;
    }
    ctx.player.serverToken = reply.ytoken;
    ctx.options.set(ctx.options.appKey("_device"), std::nullopt);
    if (!ctx.player.deviceToken.empty()) online_.calls.soap_registerDevice(ctx.player.deviceToken);
    if (reply.fb_status == "0") {
        // An id that is present but empty counts as a failed attempt; a reply with no id at all
        // goes on.
        if (reply.id && reply.id->empty()) {
            retryOrFail();
        } else if (ctx.mode.debug || ctx.player.accessToken.empty()) {
            soap_getInitInfo();
        } else {
            soap_register();
        }
    } else if (reply.fb_status == "1") {
        // The account is already linked, so its social id must equal the player's. If it is absent
        // or differs, the token is dropped and asked for anew.
        if (reply.fb_id && *reply.fb_id == ctx.player.fb_id) {
            soap_getInitInfo();
        } else {
            retryOrFail();
        }
    }
    // Any other link status ends the login with the token kept and no record asked for.
}

void Login::soap_register() {
    Context& ctx = online_.ctx;
    ctx.console("-register-");
    // The later names win; a page that gives none, and every phone, sends the text "null".
    std::string sentReferrer = "null";
    for (const char* name : {"referrer", "ref", "fb_source"}) {
        if (auto given = ctx.parameters.find(name); given != ctx.parameters.end()) sentReferrer = given->second;
    }
    // The id is the one from the "auth" reply, still held in the client's fields. When the reply
    // had none, an empty text is sent.
    online_.client.getMethod(Method::Register, {{{"id", online_.client.fields.id.value_or("")},
                                                 {"access_token", ctx.player.accessToken},
                                                 {"referrer", sentReferrer}}});
}

// The reply is one plain text compared exactly. Any text other than the two known ones is a
// refusal: a phone closes its social session and plays offline, while a page just starts the game
// if it is loaded and still waiting for its record.
void Login::onResponse_register() {
    Context& ctx = online_.ctx;
    Host& host = ctx.host;
    const std::string& scalar = online_.client.fields.scalar;
    ctx.console(scalar);
    if (scalar == connected) {
        host.markFirstRun();
        soap_getInitInfo();
    } else if (scalar == needMigration) {
        soap_getFbStatus();
    } else if (ctx.mode.isMobile) {
        platform::logInfo("login: the server refused the link ({}); playing offline", scalar);
        if (Facade* facade = online_.facade()) facade->closeSession();
        host.setOffline(true);
        if (host.gameLoaded() && !host.userPlaceLoaded()) host.startLocal();
    } else if (host.gameLoaded() && !host.userPlaceLoaded()) {
        host.startGame();
    }
}

void Login::soap_getFbStatus() {
    Context& ctx = online_.ctx;
    ctx.console("-getFbStatus-");
    if (!hasToken()) return;
    online_.client.getMethod(Method::GetFbStatus, {{{"token", ctx.player.serverToken}}});
}

void Login::soap_migrate() {
    Context& ctx = online_.ctx;
    ctx.console("-migrate-");
    if (!hasToken()) return;
    online_.client.getMethod(Method::Migrate, {{{"token", ctx.player.serverToken}, {"fb_id", ctx.player.fb_id}}});
}

void Login::soap_getInitInfo() {
    Context& ctx = online_.ctx;
    if (!hasToken()) return;
    ctx.console("-getInitInfo-");
    online_.client.getMethod(Method::GetInitInfo, {{{"token", ctx.player.serverToken},
                                                    {"market_type", ctx.mode.marketType},
                                                    {"lang", ctx.language.language()},
                                                    {"version", "2"}}});
}

// The order matters: storeRecord writes the player's current values, so levels, lives and coins
// must be set before it, and the shop is applied before startGame so that play begins with the
// boosters known.
void Login::onResponse_getInitInfo() {
    Context& ctx = online_.ctx;
    Host& host = ctx.host;
    core::Player& player = ctx.player;
    const UserRecord& record = online_.client.user_info;
    player.serverId = record.id;
    if (ctx.mode.debug || core::RunMode::opensDeveloperKeys(ctx.settings, player.serverId, player.fb_id))
        ctx.mode.enableKeys = true;
    applyLevels();
    online_.calls.updateLocked();
    player.setLifes(record.life);
    player.setCoins(record.coins);
    // The record gives the seconds left, the player keeps the moment of expiry in milliseconds.
    // The cast comes before the multiplication, so 30 days, or 2592000000 ms, does not overflow a
    // 32-bit int.
    player.lifeUnlim = host.nowMillis() + static_cast<long long>(record.unlimited_life_expire) * 1000;
    if (ctx.mode.debug) player.avatarUrl = record.avatar;
    storeRecord();
    ctx.console("-userInfo-");
    online_.results.saveLevelsInfo(&online_.client.fields.stars, &online_.client.fields.scores);
    // From here on a failed login no longer starts local play, since those branches test this
    // state.
    host.setUserPlaceLoaded();
    if (auto& topBar = ctx.overlays.topBar) {
        topBar->updateLifes();
        topBar->setRegeneration(record.life_regeneration_remain, record.life);
    }
    if (host.gameLoaded()) {
        if (core::Scene* scene = host.currentScene(); scene && scene->isMap()) scene->checkLevel();
    }
    applyShop();
    // A game that is already running, for instance one started offline, is not started again.
    if (!host.gameStarted() && host.gameLoaded()) host.startGame();
    if (record.user_bonus.status == 1)
        online_.rewards.setDailyBonus(text(record.user_bonus.item_id), record.user_bonus.item_name);
    Facade* facade = online_.facade();
    if (ctx.mode.isMobile && facade && !ctx.options.get(ctx.userKey("_badVideo"))) facade->initSuperSonic();
    if (!online_.results.offlineGames.empty()) online_.results.soap_sendEarlyGameResultOffline();
    host.setOffline(false);
    if (waitFacebookProgress && host.messageBarVisible()) ctx.shell.hideError();
    waitFacebookProgress = false;
    if (ctx.mode.isMobile && facade && facade->onConnectAction == "loadInvite") {
        // Cleared before the picker opens, so that a later record does not open it once more. The
        // phone facade leaves this action pending for this place.
        facade->onConnectAction.clear();
        online_.loadInvite();
    }
}

// The maximum is taken over first because the cap below uses it. With a maximum of 100, a record
// level of 0 becomes 1 and one of 120 becomes 101; with a record level of 12 and queued results
// that opened 15, the player gets 15.
void Login::applyLevels() {
    core::Player& player = online_.ctx.player;
    const UserRecord& record = online_.client.user_info;
    // A record without a level maximum keeps the one the game has.
    if (record.levelMax >= 1) player.levelMax = record.levelMax;
    int level = std::max(1, record.level);
    // Results won but not delivered yet keep the levels they opened.
    level = std::max(level, online_.results.levelOpenedByQueue());
    player.setLevelLast(std::min(level, player.levelMax + 1));
}

// Values are read back from the player rather than from the record, so the adjusted level is what
// gets stored.
void Login::storeRecord() {
    Context& ctx = online_.ctx;
    core::Options& options = ctx.options;
    const core::Player& player = ctx.player;
    options.set(options.appKey("_fb_id"), player.fb_id);
    options.set(options.appKey("_levelMax"), text(player.levelMax));
    options.set(ctx.userKey("_server_id"), player.serverId);
    options.set(ctx.userKey("_token"), player.serverToken);
    options.set(ctx.userKey("_lifes"), text(player.lifes()));
    options.set(ctx.userKey("_coins"), text(player.coins()));
    options.set(ctx.userKey("_level"), text(player.levelLast()));
    options.set(ctx.userKey("_avatar"), player.avatarUrl);
}

// The reply describes the shop as parallel lists: position k in the names belongs to position k in
// the ids and the amounts.
void Login::applyShop() {
    Context& ctx = online_.ctx;
    core::Player& player = ctx.player;
    const ReplyFields& reply = online_.client.fields;
    // Each known booster starts from an empty entry, so one that the reply no longer names does
    // not keep its old id or amount.
    for (const char* name : core::Player::boosterNames) player.boosters[name] = core::BoosterEntry{};
    // A list shorter than the names yields an empty text instead of a read past its end: with two
    // names and one id, the second item gets an empty id.
    auto at = [](const std::vector<std::string>& list, size_t k) { return k < list.size() ? list[k] : std::string(); };
    for (int tab = core::ShopCatalogue::livesTab; tab <= core::ShopCatalogue::extrasTab; ++tab) {
        auto& items = ctx.shop.tab(tab);
        for (size_t slot = 0; slot < items.size(); ++slot) {
            core::ShopItem& item = items[slot];
            const auto found = std::find(reply.shopNames.begin(), reply.shopNames.end(), item.itemName);
            if (found == reply.shopNames.end()) {
                // An item the reply does not name loses its text; its id and amount stay as they
                // were.
                item.itemString.reset();
                continue;
            }
            const size_t k = static_cast<size_t>(found - reply.shopNames.begin());
            item.itemId = at(reply.shopItem_id, k);
            const int amount = replyNumber(at(reply.shopAmounts, k), 0, ReplyBounds::mostItem);
            item.itemAmount = text(amount);
            item.itemString = ctx.language.languageTexts("shopItem-" + item.itemName);
            if (tab != core::ShopCatalogue::boostersTab && tab != core::ShopCatalogue::extrasTab) continue;
            core::BoosterEntry& entry = player.boosters[item.itemName];
            // The entry remembers the tab and slot, which lead from a booster back to its shop
            // item.
            entry.i = tab;
            entry.j = static_cast<int>(slot);
            entry.id = item.itemId;
            entry.n = amount;
        }
    }
    // Sent once, after the last entry is filled, so listeners do not see a half-filled table.
    player.boostersChanged.send();
}

}  // namespace connection
