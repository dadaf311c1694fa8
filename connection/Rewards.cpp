/*
 * Keeps track of which prize popup is open and leaves the drawing to the host. The waiting daily
 * prize is held as the player's dailyBonusId plus a name kept here. setDailyBonus fills both,
 * prizeWaits tests the id, onDailyHandler opens the popup and onDailyClose clears both. The coin
 * awards have no such waiting state: each show method sets its flag and opens its popup at once.
 */
#include "connection/Rewards.h"

#include "connection/Online.h"

namespace connection {

void Rewards::setDailyBonus(const std::string& id, const std::string& name) {
    Context& ctx = online_.ctx;
    ctx.player.dailyBonusId = id;
    dailyBonusName_ = name;
    core::Scene* scene = ctx.host.currentScene();
    // The id and name are stored before this return, so a prize that arrives during a level is
    // kept and a later showDailyButton still finds it.
    if ((scene && scene->isLevel()) || ctx.host.transitionLevel() != 0 || !ctx.host.gameLoaded() || ctx.mode.debug)
        return;
    if (!ctx.mode.isMobile) {
        videoBanner_ = ctx.timers.after(videoBannerDelay, [this] { online_.showVideoBanner(); });
    } else if (ctx.host.splashVisible()) {
        showDailyButton();
    }
}

bool Rewards::prizeWaits() const {
    return !online_.ctx.player.dailyBonusId.empty();
}

void Rewards::showDailyButton() {
    if (prizeWaits()) online_.ctx.host.showDailyButton();
}

void Rewards::hideDailyButton() {
    online_.ctx.host.hideDailyButton();
}

void Rewards::onDailyHandler() {
    Context& ctx = online_.ctx;
    if (ctx.host.shopOpen()) ctx.host.closeShop();
    hideDailyButton();
    // A second press while the popup is open ends here, so the prize is opened and reported once.
    if (dailyOpen_ || !prizeWaits()) return;
    ctx.host.hideRewardsButton();
    ctx.host.hideSplash();
    ctx.host.hideTimerPanel();
    ctx.shell.trackEvent("Ad", "Open", "Daily");
    dailyOpen_ = true;
    ctx.host.openDailyPrize(ctx.player.dailyBonusId, dailyBonusName_);
    // The report goes out at opening, not at closing, and also zeroes the bonus status in the user
    // record.
    online_.calls.soap_sendBonusResult();
}

void Rewards::onDailyClose() {
    Context& ctx = online_.ctx;
    dailyOpen_ = false;
    // Emptying the id makes prizeWaits false, which stops the button from offering the same prize
    // again.
    ctx.player.dailyBonusId.clear();
    dailyBonusName_.clear();
    if (ctx.mode.isMobile || ctx.mode.debug) {
        if (!ctx.host.topBarVisible()) {
            ctx.shell.fade();
            ctx.host.showSplash();
        }
    } else {
        ctx.shell.trackEvent("Ad", "Open", "Like Daily");
        // The invite needs a last level above 2: at 2 nothing is loaded, at 3 it is.
        if (ctx.player.levelLast() > 2) online_.loadInvite();
    }
}

// Called both when the button is shown on Android and on every click, so the giftizStarted test is
// what prevents a second start. On other platforms the first click does the starting.
void Rewards::startGiftiz() {
    Facade* facade = online_.facade();
    if (facade && !facade->giftizStarted()) facade->initGiftiz();
}

void Rewards::showGiftizButton() {
    if (online_.ctx.mode.isAndroid) startGiftiz();
    online_.ctx.host.showRewardsButton();
}

void Rewards::onGiftizHandler() {
    Context& ctx = online_.ctx;
    ctx.host.playClick();
    ctx.host.hideRewardsButton();
    startGiftiz();
    if (Facade* facade = online_.facade()) facade->clickGiftiz();
}

void Rewards::showInviteBonus(int coins) {
    inviteOpen_ = true;
    online_.ctx.host.openInviteAward(coins);
}

void Rewards::showGiftBonus(int coins) {
    if (online_.ctx.host.shopOpen()) online_.ctx.host.closeShop();
    giftOpen_ = true;
    online_.ctx.host.openGiftAward(coins);
}

void Rewards::showSupersonicBonus(int coins) {
    if (online_.ctx.host.shopOpen()) online_.ctx.host.closeShop();
    videoOpen_ = true;
    online_.ctx.host.openVideoAward(coins);
}

void Rewards::onVideoClose() {
    Context& ctx = online_.ctx;
    videoOpen_ = false;
    // The two flags live in memory and in the options under the user's keys, so both places are
    // reset together.
    online_.badVideo = online_.badVideo2 = false;
    ctx.options.set(ctx.userKey("_badVideo"), std::nullopt);
    ctx.options.set(ctx.userKey("_badVideo2"), std::nullopt);
}

}  // namespace connection
