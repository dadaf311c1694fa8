/*
 * Sends the smaller server calls and carries their replies into the player, the shop and the host.
 * The constructor ties reply handlers to methods; by the time one runs, the client has already
 * parsed the reply into its shared `fields` and `user_info`, and the handlers read from there.
 * Without a server token the send methods return without a request. A purchase and its immediate
 * use are linked by waitExtraFive and waitExtraTime, which have to be set before the buy reply
 * arrives.
 */
#include "connection/ServerCalls.h"

#include "connection/Online.h"
#include "platform/Log.h"

namespace connection {

ServerCalls::ServerCalls(Online& online) : ServerPart(online) {
    onReply(Method::GetLifeRegenerationRemain, [this](const Call&) { onResponse_getLifeRegenerationRemain(); });
    onReply(Method::GetLevelRestriction, [this](const Call&) { updateLocked(); });
    onReply(Method::GetLevel, [this](const Call&) {
        online_.ctx.host.ratingsArrived(online_.client.fields.ratingLevel);
        online_.ctx.host.setOffline(false);
    });
    // The device token is written to the options only on the server's reply. Since
    // soap_registerDevice clears that entry first, a stored token means a registration was
    // answered.
    onReply(Method::RegisterDevice, [this](const Call&) {
        Context& ctx = online_.ctx;
        ctx.options.set(ctx.options.appKey("_device"), ctx.player.deviceToken);
    });
    onReply(Method::BuyItem, [this](const Call&) { onResponse_buyItem(); });
}

void ServerCalls::soap_usePowerup(const std::string& itemId) {
    Context& ctx = online_.ctx;
    if (!hasToken()) return;
    online_.client.getMethod(Method::UsePowerup, {{{"item_id", itemId},
                                                   {"token", ctx.player.serverToken},
                                                   {"market", ctx.mode.marketType},
                                                   {"level", std::to_string(ctx.handOver.level)}}});
}

void ServerCalls::soap_getLifeRegenerationRemain() {
    if (!hasToken()) return;
    online_.client.getMethod(Method::GetLifeRegenerationRemain, {{{"token", online_.ctx.player.serverToken}}});
}

// The player's lives are updated even when there is no top bar; only the display depends on it.
void ServerCalls::onResponse_getLifeRegenerationRemain() {
    Context& ctx = online_.ctx;
    const UserRecord& record = online_.client.user_info;
    ctx.player.setLifes(record.life);
    if (auto& topBar = ctx.overlays.topBar) {
        topBar->updateLifes();
        topBar->setRegeneration(record.life_regeneration_remain, record.life);
    }
}

void ServerCalls::soap_getLevelRestriction() {
    if (!hasToken()) return;
    online_.client.getMethod(Method::GetLevelRestriction, {{{"token", online_.ctx.player.serverToken}}});
}

// Runs on each reply to the lock request and so closes the poll's loop: timer, request, reply,
// timer again. The old timer is dropped before the level is tested, so a restriction of 0 ends the
// polling, while 40 stores level 40 and asks again after 60 seconds.
void ServerCalls::updateLocked() {
    Context& ctx = online_.ctx;
    ctx.player.lockedLevel = online_.client.user_info.restrictions_level;
    lockTimer_.reset();
    if (ctx.player.lockedLevel <= 0) return;
    if (!ctx.mode.isMobile) ctx.console("-updateLocked-");
    lockTimer_ = ctx.timers.after(lockPoll, [this] { refreshLevelRestriction(); });
    // The lock is drawn only if the map is the current scene; the stored level and the timer are
    // set in either case.
    if (core::Scene* scene = ctx.host.currentScene(); scene && scene->isMap()) ctx.host.showLock();
}

void ServerCalls::refreshLevelRestriction() {
    lockTimer_.release();
    Context& ctx = online_.ctx;
    core::Scene* scene = ctx.host.currentScene();
    // In a level, or elsewhere on the map, the poll rests until the next result re-arms it.
    if (ctx.player.lockedLevel == ctx.player.levelLast() && scene && scene->isMap()) soap_getLevelRestriction();
}

void ServerCalls::soap_getLevel(int level, bool /*current*/) {
    Context& ctx = online_.ctx;
    // Level 1 is never asked for, and the ratings are touched only for a level whose request is
    // really sent.
    if (level == 1 || !hasToken()) return;
    ctx.ratings.at(level);
    online_.client.getMethod(Method::GetLevel, {{{"level", std::to_string(level)}, {"token", ctx.player.serverToken}}});
}

void ServerCalls::soap_registerDevice(const std::string& token) {
    Context& ctx = online_.ctx;
    // The token is kept in the player even when no request can be sent yet.
    ctx.player.deviceToken = token;
    ctx.options.set(ctx.options.appKey("_device"), std::nullopt);
    if (!hasToken()) return;
    online_.client.getMethod(Method::RegisterDevice, {{{"device_token", token},
                                                       {"token", ctx.player.serverToken},
                                                       {"lang", ctx.language.language()},
                                                       {"market_type", ctx.mode.marketType}}});
}

// The shop stays untouchable from here until onResponse_buyItem or onError_buyItem frees it, so
// both must do so on every path. The handler passed here replaces the client's own failure
// handling for this call.
void ServerCalls::soap_buyItem(const std::string& itemId) {
    Context& ctx = online_.ctx;
    if (!hasToken()) return;
    online_.client.getMethod(Method::BuyItem, {{{"item_id", itemId}, {"token", ctx.player.serverToken}}},
                             [this](const std::optional<std::string>& reply) { onError_buyItem(reply); });
    ctx.host.setShopTouchable(false);
    // The wait message belongs to ordinary shop purchases; extras bought for a running level go
    // without it.
    if (!waitExtraFive && !waitExtraTime) ctx.shell.showError(ctx.language.languageTexts("wait"));
}

// A successful reply ends in one of three ways: five moves are used at once, extra time is used at
// once, or a booster's stock is updated.
void ServerCalls::onResponse_buyItem() {
    Context& ctx = online_.ctx;
    const ReplyFields& reply = online_.client.fields;
    ctx.host.setShopTouchable(true);
    if (!reply.buy_status) {
        ctx.shell.showError("Error");
        waitExtraFive = waitExtraTime = false;
        return;
    }
    if (waitExtraFive) {
        // The flag is cleared before returning, otherwise the next ordinary purchase would be
        // taken for five moves and spend them.
        waitExtraFive = false;
        soap_usePowerup(fiveMovesUsed);
        return;
    }
    if (waitExtraTime) {
        waitExtraTime = false;
        soap_usePowerup(extraTimeUsed);
        return;
    }
    core::Player& player = ctx.player;
    if (auto entry = player.boosters.find(reply.buy_name); entry != player.boosters.end()) {
        // The reply's amount replaces the stock and is not added to it: with 3 held and a
        // buy_amount of 8, both the booster and its shop label show 8.
        entry->second.n = reply.buy_amount;
        auto& items = ctx.shop.tab(entry->second.i);
        const size_t slot = static_cast<size_t>(entry->second.j);
        // The bounds test also covers a negative j, which becomes a huge value as size_t and is
        // skipped.
        if (slot < items.size()) items[slot].itemAmount = std::to_string(reply.buy_amount);
        player.boostersChanged.send();
    }
    // Takes down the wait message put up by soap_buyItem, also when the bought name is no known
    // booster.
    if (ctx.host.messageBarVisible()) ctx.shell.hideError(0);
}

// Serves a failed request and an unreadable reply alike. Both extra flags are dropped, so a later
// purchase is not mistaken for the one that failed.
void ServerCalls::onError_buyItem(const std::optional<std::string>& /*reply*/) {
    Context& ctx = online_.ctx;
    ctx.host.setShopTouchable(true);
    if (ctx.host.startScreenVisible()) ctx.host.hideStartScreen();
    ctx.shell.showError(ctx.language.languageTexts("error"));
    waitExtraFive = waitExtraTime = false;
}

void ServerCalls::soap_sendBonusResult() {
    Context& ctx = online_.ctx;
    if (!ctx.mode.debug && hasToken())
        online_.client.getMethod(Method::SendBonusResult, {{{"token", ctx.player.serverToken}}});
    // The status is zeroed even in debug mode or without a token, when nothing is sent.
    online_.client.user_info.user_bonus.status = 0;
}

}  // namespace connection
