// What follows the outcome of a social login: the logged-in player takes over the guest's queued results and
// logs in to the game server under the social id; a switch to the guest reloads the guest's stored values and
// logs in as the guest; a failed login offers Connect again.
#pragma once

namespace connection {

class Online;

class SocialLogin {
public:
    explicit SocialLogin(Online& online) : online_(online) {}

    // The facade has set the social id, access token, name and picture, and stored the last two.
    void onFacebookConnect();
    void onFacebookDisconnect();
    void onFacebookFail();

private:
    Online& online_;
};

}  // namespace connection
