/*
 * Joins the phone's services to the game; each service may be absent, and its calls then do
 * nothing. A social login goes from the client's report to a profile request, then to the player's
 * fields and the social part, and last to the action that was waiting for the login. Rewards from
 * videos are gathered in counters and paid through the reward popup after a short delay, once the
 * video is closed. One of two advertising networks is chosen at construction and kept for the
 * facade's life.
 */
#include "connection/PhoneFacade.h"

#include <charconv>

#include "connection/Online.h"
#include "connection/PictureAddress.h"
#include "connection/SoapReply.h"
#include "platform/Log.h"

namespace connection {

namespace {

// Guest numbers run from 0 to one below this, as the random factor stays under 1.
constexpr int mostGuestUser = 100000;

std::string joined(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) text += (text.empty() ? "" : ",") + id;
    return text;
}

// Undoes joined: "12,34" gives two ids, and an empty text gives none rather than one empty id.
std::vector<std::string> splitIds(const std::string& text) {
    std::vector<std::string> ids;
    if (text.empty()) return ids;
    for (std::string& id : commaList(text)) ids.push_back(std::move(id));
    return ids;
}

}  // namespace

PhoneFacade::PhoneFacade(Online& online, platform::PhoneServices services)
    : online_(online), services_(std::move(services)) {
    Context& ctx = online_.ctx;
    const core::Settings& settings = ctx.settings;
    if (services_.attribution) services_.attribution->start(settings.text("attribution_app_token"), true);
    if (auto& social = services_.social) {
        // The listener is set before the client is initialised, so that a login reported during
        // the start-up is not missed.
        social->setListener(this);
        social->initialise(ctx.mode.appId, settings.text(ctx.mode.isIOS ? "ios_bundle_id" : "android_bundle_id"));
        // A login kept from an earlier run is reported by the client as a login of its own.
        if (!social->loggedIn()) online_.social.onFacebookDisconnect();
    } else {
        platform::logInfo("facade: this device has no social client");
    }
    const double r = online_.random();
    // iOS gets the first network whatever the number is. Android gets it only when the number lies
    // above the threshold, and the second network otherwise.
    if (ctx.mode.isIOS || r > chooseSecondNetwork) {
        initAdBuddiz();
    } else if (ctx.mode.isAndroid) {
        initCharboost();
    }
    if (ctx.mode.isAndroid) initPushes();
    if (ctx.mode.isIOS && services_.ambientAudio) services_.ambientAudio();
    if (services_.keepAwake) services_.keepAwake(true);
}

// The client holds a plain pointer to this object, so it must be taken back. The shared flag stops
// delayed calls and profile replies that are still on their way.
PhoneFacade::~PhoneFacade() {
    *alive_ = false;
    if (services_.social) services_.social->setListener(nullptr);
}

// Puts a call off to the timers, so that it runs outside the service callback that asked for it.
// Handles of finished calls are removed at each new one, which keeps the list from growing through
// the run.
void PhoneFacade::later(std::function<void()> call, double seconds) {
    std::erase_if(delayed_, [](const platform::Handle& h) { return !h.active(); });
    delayed_.push_back(online_.ctx.timers.after(seconds, [call = std::move(call), alive = alive_] {
        if (*alive) call();
    }));
}

bool PhoneFacade::has(Member member) const {
    // The answer is fixed on a phone, unlike on a page, which reports its members.
    return member == Member::TrackAdjustEvent || member == Member::Giftiz;
}

void PhoneFacade::openSession() {
    if (services_.social) services_.social->logIn();
}

void PhoneFacade::closeSession() {
    if (services_.social) services_.social->logOut();
}

void PhoneFacade::onLoggedIn() {
    later([this] {
        if (!services_.social) return;
        // The reply comes at a time of the client's choosing, so it checks the life flag itself. A
        // missing profile or an empty id ends the session, because an empty social id means a
        // guest in the rest of the code.
        services_.social->requestProfile([this, alive = alive_](std::optional<platform::SocialProfile> profile) {
            if (!*alive) return;
            if (profile && !profile->id.empty()) {
                profileArrived(*profile);
                return;
            }
            online_.ctx.shell.showError(profileFailed);
            if (services_.social) services_.social->logOut();
        });
    });
}

// The social id must be set before the pending action runs: addFriends and wallPost treat an empty
// id as logged out and would ask for the login again.
void PhoneFacade::profileArrived(const platform::SocialProfile& profile) {
    Context& ctx = online_.ctx;
    core::Player& player = ctx.player;
    player.fb_id = profile.id;
    player.accessToken = services_.social->accessToken();
    player.playerName = profile.name;
    player.avatarUrl = pictureAddress(ctx.settings, profile.id);
    ctx.options.set(ctx.userKey("_avatar"), player.avatarUrl);
    ctx.options.set(ctx.userKey("_name"), player.playerName);
    online_.social.onFacebookConnect();
    runPendingAction();
}

void PhoneFacade::runPendingAction() {
    // Copied and cleared before acting, since the called methods may write the same fields. A
    // guest inviting "12" and "34" left "addFriend" with "12,34", which is split into the two ids
    // here.
    const std::string action = onConnectAction, args = onConnectArgs_;
    if (action == "loadInvite") return;  // the application opens the picker when the record arrives
    onConnectAction.clear();
    onConnectArgs_.clear();
    if (action == "addFriend") addFriends(splitIds(args));
    if (action == "wallPost") wallPost(args);
}

void PhoneFacade::onLoginCancelled() {
    // Cancelling takes the path of a failure; the empty message means that nothing is shown or
    // logged by it.
    onLoginFailed("");
}

void PhoneFacade::onLoginFailed(const std::string& message) {
    later([this, message] {
        Context& ctx = online_.ctx;
        // Only a message containing "validating" puts up the text asking for a new login; other
        // messages go to the log alone.
        if (message.find("validating") != std::string::npos) {
            ctx.shell.showError(ctx.language.languageTexts("reloginFB"));
        } else if (!message.empty()) {
            platform::logInfo("facade: the social login failed: {}", message);
        }
        // The social part is told first, while the player's social id is still in place; the id
        // and the waiting action are dropped after that.
        online_.social.onFacebookFail();
        onConnectAction.clear();
        onConnectArgs_.clear();
        ctx.player.fb_id.clear();
    });
}

void PhoneFacade::addFriends(const std::vector<std::string>& ids) {
    Context& ctx = online_.ctx;
    // Without a login the ids are kept as text and the login is opened; runPendingAction repeats
    // the call once the profile has arrived.
    if (ctx.player.fb_id.empty()) {
        onConnectAction = "addFriend";
        onConnectArgs_ = joined(ids);
        openSession();
        return;
    }
    if (services_.social)
        services_.social->gameRequest(ctx.language.languageTexts("inviteTitle"),
                                      ctx.language.languageTexts("inviteMessage"), ids);
}

// The replay and the prize are not used on a phone, so keeping the text alone is enough to repeat
// the post after a login.
void PhoneFacade::wallPost(const std::string& text, const std::string&, int) {
    Context& ctx = online_.ctx;
    if (ctx.player.fb_id.empty()) {
        onConnectAction = "wallPost";
        onConnectArgs_ = text;
        openSession();
        return;
    }
    const std::string& host = ctx.settings.text("share_picture_host");
    const std::string picture =
        host.empty() ? "" : host + "/static/tobrello/images/level_cleared_post_dialog_200x200.png";
    if (services_.social) services_.social->share(shareTitle, text, ctx.mode.gameUrl, picture);
}

void PhoneFacade::showProfile(const std::string& id) {
    const std::string& address = online_.ctx.settings.text("profile_address");
    // The id is appended directly, so the configured address must end where the id begins. An
    // empty address opens nothing.
    if (!address.empty()) online_.ctx.platform.browser().open(address + id);
}

void PhoneFacade::trackAdjustEvent(const std::string& eventId) {
    if (services_.attribution) services_.attribution->trackEvent(eventId);
}

// Called for both directions of the switch. Coming back asks for the life countdown only after a
// long enough absence and only for a player with a social id.
void PhoneFacade::activated(bool active) {
    Context& ctx = online_.ctx;
    const long long now = ctx.host.nowMillis();
    if (active) {
        if (services_.keepAwake) services_.keepAwake(true);
        if (now - deactivateTime_ > refreshAfterMillis && !ctx.player.fb_id.empty())
            online_.calls.soap_getLifeRegenerationRemain();
        return;
    }
    deactivateTime_ = now;
    if (services_.keepAwake) services_.keepAwake(false);
    core::Player& player = ctx.player;
    // Zero means that no level is waiting. A waiting one becomes the player's last level and is
    // then zeroed, so the next switch does not apply it again.
    if (player.levelLast1 != 0) {
        player.setLevelLast(player.levelLast1);
        player.levelLast1 = 0;
        if (core::Scene* scene = ctx.host.currentScene(); scene && scene->isMap()) scene->checkLevel();
    }
    if (giftiz_) giftiz_->pause();
}

// Advertising.

void PhoneFacade::initAdBuddiz() {
    auto& network = services_.adNetwork;
    if (!network) return;
    const core::Settings& settings = online_.ctx.settings;
    platform::AdNetwork::Listener listener;
    listener.videoFetched = [this] { adBuddizVideoReady = true; };
    listener.videoFetchFailed = [] { platform::logInfo("facade: no rewarded video could be fetched"); };
    // Each completed video is worth one coin. The opened flag falls before the delayed check is
    // set up, because that check pays nothing while a video is open.
    listener.videoCompleted = [this] {
        adBuddizVideoOpened = false;
        adBuddizVideoReady = false;
        later([this] { services_.adNetwork->requestVideo(); }, nextVideoDelay);
        ++adBuddizRewards;
        later([this] { checkAdBuddizVideo(); }, rewardDelay);
        online_.ctx.host.startMusic();
    };
    network->start(settings.text(online_.ctx.mode.isIOS ? "ad_network_ios_key" : "ad_network_android_key"),
                   std::move(listener));
    network->requestVideo();
}

void PhoneFacade::initCharboost() {
    auto& network = services_.interstitials;
    if (!network) return;
    // Set only when the second network exists. From then on the interstitials and videos of the
    // first one are refused.
    secondNetwork_ = true;
    const core::Settings& settings = online_.ctx.settings;
    network->start(settings.text("interstitial_app_id"), settings.text("interstitial_app_signature"));
    network->cache();
}

bool PhoneFacade::readyAdBuddiz() {
    return !secondNetwork_ && services_.adNetwork && services_.adNetwork->interstitialReady();
}

void PhoneFacade::showAdBuddiz() {
    if (readyAdBuddiz() && online_.ctx.host.endScreenVisible()) services_.adNetwork->showInterstitial();
}

bool PhoneFacade::readyCharboost() {
    return secondNetwork_ && services_.interstitials && services_.interstitials->hasCached();
}

void PhoneFacade::showCharboost() {
    // Shown only after a level has ended; the next advertisement is then fetched at once, so that
    // it can be ready for the following time.
    if (!readyCharboost() || !online_.ctx.host.levelEnded()) return;
    services_.interstitials->show();
    services_.interstitials->cache();
}

void PhoneFacade::showAdBuddizVideo() {
    online_.ctx.host.stopMusic();
    auto& network = services_.adNetwork;
    if (network && !secondNetwork_ && network->videoReadyToShow()) {
        network->showVideo();
        adBuddizVideoOpened = true;
    }
}

void PhoneFacade::checkAdBuddizVideo() {
    // Does nothing while another video is open; the coins stay counted until a later check.
    if (adBuddizVideoOpened || adBuddizRewards <= 0) return;
    const int coins = adBuddizRewards;
    // Zeroed before the popup opens, so the coins are paid once. If two videos ended before the
    // first check, it pays 2 and the second check finds nothing.
    adBuddizRewards = 0;
    online_.rewards.showSupersonicBonus(coins);
}

void PhoneFacade::initSuperSonic() {
    auto& mediation = services_.videoMediation;
    if (!mediation) return;
    Context& ctx = online_.ctx;
    // The service needs a user name, so a guest gets a random number: 0.5 gives "50000".
    const std::string user = !ctx.player.fb_id.empty()
                                 ? ctx.player.fb_id
                                 : std::to_string(static_cast<int>(online_.random() * mostGuestUser));
    platform::VideoMediation::Listener listener;
    listener.initialised = [this] { setBrandConnect(); };
    listener.initFailed = [] { platform::logInfo("facade: the rewarded-video service did not start"); };
    listener.noMoreOffers = [this] { clearBrandConnect(); };
    listener.credited = [this](const std::string& amount) {
        int coins = 0;
        const auto [end, error] = std::from_chars(amount.data(), amount.data() + amount.size(), coins);
        // Only a whole number from 1 to 99999 counts: "15" adds 15, while "15 coins", "0" and
        // "100000" add nothing. Several credits add up until the offers are closed.
        if (error == std::errc() && end == amount.data() + amount.size() && coins > 0 && coins < 100000)
            brandConnectRewards += coins;
    };
    listener.closed = [this] {
        brandConnectOpened = false;
        if (brandConnectRewards > 0) later([this] { checkBrandConnect(); }, rewardDelay);
        online_.ctx.host.startMusic();
    };
    mediation->start(ctx.settings.text("video_mediation_app_key"), user, std::move(listener));
}

void PhoneFacade::setBrandConnect() {
    // Worked out before the ready flag is raised, as it needs the earlier state. Row number 0
    // means that there is no row.
    const bool rowShown = brandConnectReady && videoButtonIndex_ != 0;
    brandConnectReady = true;
    Context& ctx = online_.ctx;
    // A second ready report keeps the row that is there.
    if (rowShown || !ctx.overlays.shopBar) return;
    videoButtonIndex_ = ctx.host.addShopRow(core::ShopCatalogue::coinsTab, "video2",
                                            ctx.language.languageTexts("shopitem-freecoins"), [this, alive = alive_] {
                                                if (*alive) showShopBrandConnect();
                                            });
}

void PhoneFacade::clearBrandConnect() {
    brandConnectReady = false;
    Context& ctx = online_.ctx;
    if (ctx.overlays.shopBar && videoButtonIndex_ != 0)
        ctx.host.removeShopRow(core::ShopCatalogue::coinsTab, videoButtonIndex_);
    // Reset even when there is no shop bar to take the row from, so the next ready report adds a
    // new one.
    videoButtonIndex_ = 0;
}

void PhoneFacade::showShopBrandConnect() {
    // A press on the row counts only while offers are ready.
    if (!brandConnectReady) return;
    online_.ctx.shell.trackEvent("Ad", "Open", "Video Shop");
    showBrandConnect();
}

void PhoneFacade::showBrandConnect() {
    online_.ctx.host.stopMusic();
    brandConnectOpened = true;
    if (services_.videoMediation) services_.videoMediation->show();
}

void PhoneFacade::checkBrandConnect() {
    // Waits for the offers to close, as with the other network's videos, then empties the counter
    // before paying the sum in one popup.
    if (brandConnectOpened || brandConnectRewards <= 0) return;
    const int coins = brandConnectRewards;
    brandConnectRewards = 0;
    online_.rewards.showSupersonicBonus(coins);
}

// Loyalty rewards and push.

void PhoneFacade::initGiftiz() {
    // Made at most once. If the maker returns nothing, the next call tries again.
    if (giftiz_ || !services_.makeLoyalty) return;
    giftiz_ = services_.makeLoyalty();
    if (giftiz_) giftiz_->activate();
}

void PhoneFacade::clickGiftiz() {
    if (giftiz_) giftiz_->buttonPressed();
}

void PhoneFacade::completeGiftiz() {
    if (giftiz_) giftiz_->missionComplete();
}

void PhoneFacade::initPushes() {
    auto& push = services_.push;
    if (!push) return;
    Context& ctx = online_.ctx;
    platform::PushService::Listener listener;
    listener.token = [this](const std::string& token) {
        online_.calls.soap_registerDevice(token);
        // Set on refusal too: it says that the service has answered, not that notifications are
        // allowed.
        pushesLoaded = true;
    };
    listener.refused = [this](const std::string& message) {
        platform::logInfo("facade: push notifications refused: {}", message);
        pushesLoaded = true;
    };
    listener.launchedBy = [](const std::string&) { platform::logInfo("facade: started by a notification"); };
    push->registerDevice(ctx.mode.isAndroid ? ctx.settings.text("push_sender_id") : "", std::move(listener));
}

}  // namespace connection
