/*
 * Connects the game to the web page around it in both directions. Page events arrive as lists of
 * texts and are turned into the facade's flags, the player's identity or calls to the social and
 * reward parts. Game requests go out by name through one helper that drops them when there is no
 * page. The handlers are registered in the constructor and share a life flag with the facade,
 * which the destructor clears.
 */
#include "connection/PageFacade.h"

#include <charconv>

#include "connection/Online.h"
#include "connection/PictureAddress.h"

namespace connection {

namespace {

const char* memberName(Facade::Member member) {
    switch (member) {
        case Facade::Member::HideBanners: return "hideBanners";
        case Facade::Member::ShowLsmBanner: return "showLsmBanner";
        case Facade::Member::ShowSnapshot: return "showSnapshot";
        case Facade::Member::TrackAdjustEvent: return "trackAdjustEvent";
        case Facade::Member::Giftiz: return "giftiz";
    }
    return "";
}

// Accepts only a text that is a whole number from 1 to 99999. "25" gives 25, while "", "25x",
// "-5", "100000" and a number too big for an int give 0.
int coinsOf(const std::string& text) {
    int coins = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), coins);
    return error == std::errc() && end == text.data() + text.size() && coins > 0 && coins < 100000 ? coins : 0;
}

}  // namespace

PageFacade::PageFacade(Online& online) : online_(online) {
    listen();
}

// The page still holds the handlers after this, so clearing the shared flag is what keeps them
// from reaching a destroyed facade.
PageFacade::~PageFacade() {
    *alive_ = false;
}

void PageFacade::listen() {
    platform::PageBridge& page = online_.ctx.platform.page();
    // Each handler carries its own copy of the life flag, so it can test it without touching the
    // facade.
    auto guarded = [alive = alive_](std::function<void(const std::vector<std::string>&)> handler) {
        return [alive, handler = std::move(handler)](const std::vector<std::string>& args) {
            if (*alive) handler(args);
        };
    };
    page.on("members", guarded([this](const std::vector<std::string>& args) {
                // A new report replaces the whole set, so members it leaves out count as absent.
                members_ = std::set<std::string, std::less<>>(args.begin(), args.end());
            }));
    page.on("flags", guarded([this](const std::vector<std::string>& args) {
                // The list holds pairs of name and value, where only "1" means on. Unknown names
                // are passed over, and a last name without a value is ignored.
                for (size_t i = 0; i + 1 < args.size(); i += 2) {
                    const bool on = args[i + 1] == "1";
                    if (args[i] == "adBuddizVideoReady") adBuddizVideoReady = on;
                    if (args[i] == "brandConnectReady") brandConnectReady = on;
                    if (args[i] == "vidcoinReady") vidcoinReady = on;
                }
            }));
    page.on("login", guarded([this](const std::vector<std::string>& args) {
                // The id and the access token are required, the name may be missing. The player is
                // filled in before the social part is told, as the steps that follow work from
                // these fields.
                if (args.size() < 2 || args[0].empty()) return;
                Context& ctx = online_.ctx;
                ctx.player.fb_id = args[0];
                ctx.player.accessToken = args[1];
                ctx.player.playerName = args.size() > 2 ? args[2] : "";
                ctx.player.avatarUrl = pictureAddress(ctx.settings, args[0]);
                ctx.options.set(ctx.userKey("_avatar"), ctx.player.avatarUrl);
                ctx.options.set(ctx.userKey("_name"), ctx.player.playerName);
                online_.social.onFacebookConnect();
            }));
    page.on("guest", guarded([this](const std::vector<std::string>&) { online_.social.onFacebookDisconnect(); }));
    page.on("loginFailed", guarded([this](const std::vector<std::string>&) { online_.social.onFacebookFail(); }));
    page.on("videoReward", guarded([this](const std::vector<std::string>& args) {
                // An amount that cannot be read becomes 0 and opens no popup.
                if (const int coins = args.empty() ? 0 : coinsOf(args[0])) online_.rewards.showSupersonicBonus(coins);
            }));
}

// False for each member until the page has sent its "members" report.
bool PageFacade::has(Member member) const {
    return members_.contains(memberName(member));
}

void PageFacade::call(const std::string& name, const std::vector<std::string>& args) {
    platform::PageBridge& page = online_.ctx.platform.page();
    if (page.available()) page.call(name, args);
}

void PageFacade::openSession() {
    call("openSession");
}

// The page takes one text with the ids joined by commas, such as "12,34"; an empty list sends one
// empty text.
void PageFacade::addFriends(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) text += (text.empty() ? "" : ",") + id;
    call("addFriends", {text});
}

void PageFacade::wallPost(const std::string& text, const std::string& replay, int prize) {
    call("wallPost", {text, replay, std::to_string(prize)});
}

void PageFacade::showProfile(const std::string& id) {
    call("showProfile", {id});
}

void PageFacade::showBrandConnect() {
    call("showBrandConnect");
}

void PageFacade::doLogin() {
    call("doLogin");
}

void PageFacade::showLsmBanner() {
    call("showLsmBanner");
}

void PageFacade::hideBanners2() {
    call("hideBanners2");
}

void PageFacade::showSnapshot() {
    call("showSnapshot");
}

void PageFacade::loadDealSpot() {
    // The flag means that loading was requested, not that it finished, and it is set even when
    // there is no page to call.
    dealSpotLoaded = true;
    call("loadDealSpot");
}

void PageFacade::loadBrandConnect() {
    brandConnectLoaded = true;
    call("loadBrandConnect");
}

void PageFacade::loadVidcoin() {
    vidcoinLoaded = true;
    call("loadVidcoin");
}

void PageFacade::showVidcoin() {
    call("showVidcoin");
}

}  // namespace connection
