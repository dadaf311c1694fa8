// The social client of a device on which nobody is logged in and no login can succeed: the game plays as the
// guest, and every login fails with a message that says why.
#pragma once

#include "platform/SocialClient.h"

namespace platform {

class NoAccountSocial : public SocialClient {
public:
    static constexpr const char* failure = "no social network account on this device";

    void setListener(SocialListener* listener) override { listener_ = listener; }
    void initialise(const std::string&, const std::string&) override {}
    bool loggedIn() const override { return false; }
    void logIn() override {
        if (listener_) listener_->onLoginFailed(failure);
    }
    void logOut() override {}
    std::string accessToken() const override { return ""; }
    void requestProfile(std::function<void(std::optional<SocialProfile>)> done) override { done(std::nullopt); }
    void gameRequest(const std::string&, const std::string&, const std::vector<std::string>&) override {}
    void share(const std::string&, const std::string&, const std::string&, const std::string&) override {}

private:
    SocialListener* listener_ = nullptr;
};

}  // namespace platform
