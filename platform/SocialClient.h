// The phone's client of the social network: login, the player's own profile, the game-request and share
// dialogs. Outcomes come through the listener, inside the call that asked or later.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct SocialProfile {
    std::string id, name;
};

class SocialListener {
public:
    virtual ~SocialListener() = default;
    virtual void onLoggedIn() = 0;
    virtual void onLoginCancelled() = 0;
    virtual void onLoginFailed(const std::string& message) = 0;
};

class SocialClient {
public:
    virtual ~SocialClient() = default;
    // The listener stays until it is replaced or cleared with null.
    virtual void setListener(SocialListener* listener) = 0;
    // A login kept from an earlier run is reported to the listener as a login, after this call or within it.
    virtual void initialise(const std::string& appId, const std::string& bundleId) = 0;
    virtual bool loggedIn() const = 0;
    virtual void logIn() = 0;
    virtual void logOut() = 0;
    virtual std::string accessToken() const = 0;
    // The logged-in player's profile, or none when it cannot be had.
    virtual void requestProfile(std::function<void(std::optional<SocialProfile>)> done) = 0;
    virtual void gameRequest(const std::string& title, const std::string& message,
                             const std::vector<std::string>& recipients) = 0;
    virtual void share(const std::string& title, const std::string& text, const std::string& link,
                       const std::string& picture) = 0;
};

}  // namespace platform
