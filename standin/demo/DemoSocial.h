// The demonstration social network: the player chooses on screen whether a login succeeds, is cancelled or
// fails; the profile is the sample player's; game requests and shares show what they would send.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/SocialClient.h"
#include "standin/demo/DemoScreen.h"

namespace standin {

// Tells the game server that invited friends joined.
using FriendsJoined = std::function<void(const std::vector<std::string>& ids)>;

class DemoSocial : public platform::SocialClient {
public:
    static constexpr const char* service = "social network";
    static constexpr const char* failure = "the demonstration login failed";

    // The friends of a sent request accept it and join at once; `joined` passes that on.
    explicit DemoSocial(DemoScreen& screen, FriendsJoined joined = nullptr)
        : screen_(screen), joined_(std::move(joined)) {}

    void setListener(platform::SocialListener* listener) override { listener_ = listener; }
    void initialise(const std::string&, const std::string&) override {}
    bool loggedIn() const override { return loggedIn_; }
    void logIn() override;
    void logOut() override { loggedIn_ = false; }
    std::string accessToken() const override;
    void requestProfile(std::function<void(std::optional<platform::SocialProfile>)> done) override;
    void gameRequest(const std::string& title, const std::string& message,
                     const std::vector<std::string>& recipients) override;
    void share(const std::string& title, const std::string& text, const std::string& link,
               const std::string& picture) override;

private:
    DemoScreen& screen_;
    FriendsJoined joined_;
    platform::SocialListener* listener_ = nullptr;
    bool loggedIn_ = false;
};

}  // namespace standin
