/*
 * Switches the running game between a social player and the guest, then logs in through soap_auth.
 * Both switches load the stored server id and token first, because the login has to go out with
 * the new user's identity. Connecting merges the guest's waiting results into the player's;
 * disconnecting reads the guest's own queue back.
 */
#include "connection/SocialLogin.h"

#include "connection/Online.h"
#include "connection/ResultQueue.h"

namespace connection {

void SocialLogin::onFacebookConnect() {
    Context& ctx = online_.ctx;
    core::Player& player = ctx.player;
    player.serverId = ctx.options.get(ctx.userKey("_server_id"), "").value_or("");
    player.serverToken = ctx.options.get(ctx.userKey("_token"), "").value_or("");
    // The guest's results go with the player, to be sent under the player's account.
    Results& results = online_.results;
    // The player's own waiting results come first and the guest's follow: two and three entries
    // make a queue of five.
    std::vector<std::string> queue = results.storedQueue(player.fb_id);
    for (const std::string& entry : results.storedQueue("")) queue.push_back(entry);
    results.offlineGames = std::move(queue);
    results.storeQueue();
    // Emptied only after the merged queue is stored, so a break between the two steps cannot lose
    // results; left in place, they would be added again at the next connect.
    ctx.options.set(ctx.options.userKey("", "_games"), "");
    if (core::Scene* scene = ctx.host.currentScene(); scene && scene->isMap()) ctx.host.placeAvatar();
    online_.login.waitFacebookProgress = true;
    ctx.shell.showError(ctx.language.languageTexts("connectionFB"), false);
    online_.login.soap_auth();
    if (ctx.mode.isLocal) ctx.host.splashShowAvatar();
}

void SocialLogin::onFacebookDisconnect() {
    Context& ctx = online_.ctx;
    core::Player& player = ctx.player;
    // The id goes before the reads below, which are meant to find the guest's values and not those
    // of the player who leaves.
    player.fb_id.clear();
    player.accessToken.clear();
    // The guest logs in to its own account: one without a token would be a new, empty account, whose record
    // would wipe the guest's progress on this device.
    player.serverId = ctx.options.get(ctx.userKey("_server_id"), "").value_or("");
    player.serverToken = ctx.options.get(ctx.userKey("_token"), "").value_or("");
    player.playerName = ctx.options.get(ctx.userKey("_name"), "").value_or("");
    player.avatarUrl = ctx.options.get(ctx.userKey("_avatar"), "").value_or("");
    online_.results.offlineGames = online_.results.storedQueue("");
    player.setLifes(ctx.options.integer(ctx.userKey("_lifes"), core::Player::fullLives, ReplyBounds::mostLives));
    player.setCoins(ctx.options.integer(ctx.userKey("_coins"), 0, ReplyBounds::mostCoins));
    online_.results.loadLevelsInfo();
    online_.client.user_info.life_regeneration_remain = -1;
    online_.login.soap_auth();
}

// An open shop is closed in either case, but Connect and the error text appear only while the
// splash screen shows.
void SocialLogin::onFacebookFail() {
    Context& ctx = online_.ctx;
    if (ctx.host.shopOpen()) ctx.host.closeShop();
    if (ctx.host.splashVisible()) {
        ctx.host.splashShowConnect();
        ctx.shell.showError(ctx.language.languageTexts("connectionErrorFB"));
    }
}

}  // namespace connection
