// The outside services as the game reaches them: the phone facade on a phone (and on the desktop), or the web
// page's bridge in a page. Callers ask `has` before they use a member that only one of them offers; every
// member does nothing where it is not offered.
#pragma once

#include <string>
#include <vector>

namespace connection {

class Facade {
public:
    // The members that only some facades have.
    enum class Member { HideBanners, ShowLsmBanner, ShowSnapshot, TrackAdjustEvent, Giftiz };

    virtual ~Facade() = default;
    virtual bool has(Member /*member*/) const { return false; }

    // Social network.
    virtual void openSession() {}
    virtual void closeSession() {}
    virtual void addFriends(const std::vector<std::string>& /*ids*/) {}
    virtual void wallPost(const std::string& /*text*/, const std::string& /*replay*/ = "", int /*prize*/ = 0) {}
    virtual void showProfile(const std::string& /*id*/) {}
    virtual void trackAdjustEvent(const std::string& /*eventId*/) {}
    virtual void onResize() {}
    // The one action waiting for the social login: "addFriend", "wallPost", "loadInvite" or "".
    std::string onConnectAction;

    // Advertising and rewards.
    virtual bool readyAdBuddiz() { return false; }
    virtual void showAdBuddiz() {}
    virtual bool readyCharboost() { return false; }
    virtual void showCharboost() {}
    virtual void showAdBuddizVideo() {}
    virtual void showBrandConnect() {}
    virtual void initSuperSonic() {}
    virtual void initGiftiz() {}
    virtual void clickGiftiz() {}
    virtual void completeGiftiz() {}
    virtual bool giftizStarted() const { return false; }
    virtual void initPushes() {}
    bool adBuddizVideoReady = false, brandConnectReady = false, vidcoinReady = false;
    bool pushesLoaded = false;

    // The web page's own.
    virtual void doLogin() {}
    virtual void showLsmBanner() {}
    virtual void hideBanners2() {}
    virtual void showSnapshot() {}
    virtual void loadDealSpot() {}
    virtual void loadBrandConnect() {}
    virtual void loadVidcoin() {}
    virtual void showVidcoin() {}
    bool dealSpotLoaded = false, brandConnectLoaded = false, vidcoinLoaded = false;
};

}  // namespace connection
