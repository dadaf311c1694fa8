// The host of the popups that hand out prizes: the daily prize and its button, the loyalty-rewards button,
// and the coin awards for a watched video, for invited friends who joined and for a gift. The popups
// themselves are drawn elsewhere and call back here when they close.
#pragma once

#include <string>

#include "platform/Handle.h"

namespace connection {

class Online;

class Rewards {
public:
    static constexpr double videoBannerDelay = 0.5;

    explicit Rewards(Online& online) : online_(online) {}

    // The record names a waiting daily prize.
    void setDailyBonus(const std::string& id, const std::string& name);
    bool prizeWaits() const;
    void showDailyButton();
    void hideDailyButton();
    void onDailyHandler();
    void onDailyClose();

    void showGiftizButton();
    void onGiftizHandler();

    void showInviteBonus(int coins);
    void showGiftBonus(int coins);
    void showSupersonicBonus(int coins);
    void onInviteClose() { inviteOpen_ = false; }
    void onGiftClose() { giftOpen_ = false; }
    void onVideoClose();
    bool videoBonusOpen() const { return videoOpen_; }

private:
    void startGiftiz();

    Online& online_;
    std::string dailyBonusName_;
    bool dailyOpen_ = false, inviteOpen_ = false, giftOpen_ = false, videoOpen_ = false;
    platform::Handle videoBanner_;
};

}  // namespace connection
