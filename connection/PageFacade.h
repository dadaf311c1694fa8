// The outside services in a web page: the page's bridge to its social network and web advertising. The game
// calls the page's members by name; the page tells which optional members it has ("members"), which videos
// are ready ("flags"), and calls back with the player at start ("guest" or "login"), a failed login
// ("loginFailed") and a paid video ("videoReward").
#pragma once

#include <set>
#include <string>

#include "connection/Facade.h"
#include "platform/Handle.h"

namespace connection {

class Online;

class PageFacade : public Facade {
public:
    explicit PageFacade(Online& online);
    ~PageFacade() override;

    bool has(Member member) const override;
    void openSession() override;
    void addFriends(const std::vector<std::string>& ids) override;
    void wallPost(const std::string& text, const std::string& replay = "", int prize = 0) override;
    void showProfile(const std::string& id) override;
    void showBrandConnect() override;

    void doLogin() override;
    void showLsmBanner() override;
    void hideBanners2() override;
    void showSnapshot() override;
    void loadDealSpot() override;
    void loadBrandConnect() override;
    void loadVidcoin() override;
    void showVidcoin() override;

private:
    void call(const std::string& name, const std::vector<std::string>& args = {});
    void listen();

    Online& online_;
    std::set<std::string, std::less<>> members_;
    platform::Alive alive_ = platform::makeAlive();
};

}  // namespace connection
