// The facade of a phone's services: the social client (login, profile, game requests, sharing, profile pages),
// install attribution, the application's activation, interstitials of two networks, rewarded videos of two
// networks, loyalty rewards and push registration. A service the device lacks is left alone.
#pragma once

#include <string>
#include <vector>

#include "connection/Facade.h"
#include "platform/Handle.h"
#include "platform/PhoneServices.h"

namespace connection {

class Online;

class PhoneFacade : public Facade, private platform::SocialListener {
public:
    static constexpr double chooseSecondNetwork = 0.1;  // at most this draw, on Android
    static constexpr double rewardDelay = 1.5;
    static constexpr double nextVideoDelay = 1200;
    static constexpr long long refreshAfterMillis = 30000;
    static constexpr const char* shareTitle = "Tobrello";
    static constexpr const char* profileFailed = "Facebook login fail";

    // Runs the start order: attribution, the social client (and the guest login when nobody is logged in),
    // one interstitial network, push registration on Android, the screen kept awake.
    PhoneFacade(Online& online, platform::PhoneServices services);
    ~PhoneFacade() override;

    bool has(Member member) const override;
    void openSession() override;
    void closeSession() override;
    void addFriends(const std::vector<std::string>& ids) override;
    void wallPost(const std::string& text, const std::string& replay = "", int prize = 0) override;
    void showProfile(const std::string& id) override;
    void trackAdjustEvent(const std::string& eventId) override;

    bool readyAdBuddiz() override;
    void showAdBuddiz() override;
    bool readyCharboost() override;
    void showCharboost() override;
    void showAdBuddizVideo() override;
    void showBrandConnect() override;
    void initSuperSonic() override;
    void initGiftiz() override;
    void clickGiftiz() override;
    void completeGiftiz() override;
    bool giftizStarted() const override { return giftiz_ != nullptr; }
    void initPushes() override;

    // The application came to the front (true) or went to the background.
    void activated(bool active);
    // Coins waiting to be paid for watched videos of each network.
    int adBuddizRewards = 0, brandConnectRewards = 0;
    bool adBuddizVideoOpened = false, brandConnectOpened = false;
    bool secondNetworkChosen() const { return secondNetwork_; }

private:
    void onLoggedIn() override;
    void onLoginCancelled() override;
    void onLoginFailed(const std::string& message) override;
    void profileArrived(const platform::SocialProfile& profile);
    void runPendingAction();
    void later(std::function<void()> call, double seconds = 0);
    void initAdBuddiz();
    void initCharboost();
    void checkAdBuddizVideo();
    void setBrandConnect();
    void clearBrandConnect();
    void checkBrandConnect();
    void showShopBrandConnect();

    Online& online_;
    platform::PhoneServices services_;
    std::shared_ptr<platform::LoyaltyRewards> giftiz_;
    std::string onConnectArgs_;
    long long deactivateTime_ = 0;
    int videoButtonIndex_ = 0;
    bool secondNetwork_ = false;
    std::vector<platform::Handle> delayed_;
    platform::Alive alive_ = platform::makeAlive();
};

}  // namespace connection
