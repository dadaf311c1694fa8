// The online services of the game in one owner: the game-server client and the parts that speak through it
// (login, results, the other calls), what follows a social login, the reward popups' host, and the outside
// services' facade. `App` makes one in its constructor and keeps it for the whole run.
#pragma once

#include <memory>
#include <random>

#include "connection/Context.h"
#include "connection/Display.h"
#include "connection/Facade.h"
#include "connection/InviteHost.h"
#include "connection/Login.h"
#include "connection/NoServer.h"
#include "connection/Results.h"
#include "connection/Rewards.h"
#include "connection/ServerCalls.h"
#include "connection/SoapClient.h"
#include "connection/SocialLogin.h"
#include "connection/VideoOffer.h"
#include "platform/PhoneServices.h"

namespace connection {

class Online {
public:
    // The seconds of the next-life countdown while the game is offline.
    static constexpr int offlineRegenerationTime = 1797;

    // `host` is the game host's base address, ending with "/" (the local server's when none is set); empty when
    // the run has no game server.
    Online(Context context, const std::string& host, platform::PhoneServices services);
    ~Online();
    Online(const Online&) = delete;
    Online& operator=(const Online&) = delete;

    // What App's constructor does for the online services once it has read the stored identity (the last social
    // id, its server token): reads that player's queued results and local progress; then a developer run logs
    // in at once, a page gets its bridge, and elsewhere the phone facade starts, and with it the guest login when
    // nobody is logged in to the social network.
    void start();
    // The outside services, or null (a developer run has none).
    Facade* facade() const { return facebook_.get(); }
    // A uniform random number in [0, 1); `randomSource`, when set, gives them instead (tests).
    double random();
    std::function<double()> randomSource;

    Context ctx;

private:
    NoServer noServer_;  // the client's transport when there is no host

public:
    SoapClient client;
    Login login;
    Results results;
    ServerCalls calls;
    SocialLogin social;
    Rewards rewards;
    // The video offer strip was closed since the offer was last allowed; not stored.
    bool videoBannerClosed = false;
    // A rewarded video of the mediation network (badVideo) or of the third network (badVideo2) was started and
    // no reward popup has closed since.
    bool badVideo = false, badVideo2 = false;
    // The drawn parts: the video offer with the promotion picture, and the friend picker. Without a display
    // (tests of the rest, a build without the engine's main object) they are absent.
    void attachDisplay(Display display);
    std::unique_ptr<VideoOffer> videoOffer;
    std::unique_ptr<InviteHost> invite;
    // Opens the friend picker, or shows the video offer strip, where they are drawn.
    void loadInvite();
    void showVideoBanner();

private:
    // A call failed: without a connection the game plays offline; any other failure only frees the shop.
    void errorFunction();

    platform::PhoneServices services_;
    platform::Handle failures_, activation_;
    std::unique_ptr<Facade> facebook_;
    std::mt19937 random_;
};

}  // namespace connection
