/*
 * Stands in for a phone's outside services by turning their calls into notes and panels on one
 * shared DemoScreen. DemoServices owns that screen, and services() builds the set of objects that
 * draw on it. Loyalty and attribution answer straight away, while push answers its listener after
 * a delay on the engine's timers. The objects keep references to the screen or engine, so
 * DemoServices must outlive them.
 */
#include "standin/demo/DemoServices.h"

#include "standin/Tokens.h"
#include "standin/demo/DemoSocial.h"

namespace standin {

namespace {

class DemoLoyalty : public platform::LoyaltyRewards {
public:
    explicit DemoLoyalty(DemoScreen& screen) : screen_(screen) {}
    void activate() override { screen_.note("loyalty rewards", "activated"); }
    void buttonPressed() override {
        screen_.ask("loyalty rewards", "Missions completed in the game: " + std::to_string(missions_),
                    {{"Close", nullptr}});
    }
    void missionComplete() override {
        ++missions_;
        screen_.note("loyalty rewards", "a mission is complete");
    }
    void pause() override {}

private:
    DemoScreen& screen_;
    // Counted per object, so a newly made DemoLoyalty starts again from 0.
    int missions_ = 0;
};

class DemoAttribution : public platform::Attribution {
public:
    explicit DemoAttribution(DemoScreen& screen) : screen_(screen) {}
    void start(const std::string&, bool) override {}
    // An empty token is still reported, as "(no token)", so that the event shows up on screen.
    void trackEvent(const std::string& token) override {
        screen_.note("attribution", "event " + (token.empty() ? std::string("(no token)") : token) + " sent");
    }

private:
    DemoScreen& screen_;
};

class DemoPush : public platform::PushService {
public:
    DemoPush(engine::Engine& engine, DemoScreen& screen) : engine_(engine), screen_(screen) {}
    // The answer comes pushDelay seconds later, not within this call. Registering again before
    // then replaces the listener, and the timer uses the one stored when it fires.
    void registerDevice(const std::string&, Listener listener) override {
        listener_ = std::move(listener);
        giving_ = engine_.timers().after(DemoServices::pushDelay, [this] {
            screen_.note("push", "this device is registered");
            // A token as push services hand them out: opaque, with characters that need escaping.
            if (listener_.token) listener_.token("<demo:" + newToken().substr(0, 32) + ">");
        });
    }

private:
    engine::Engine& engine_;
    DemoScreen& screen_;
    Listener listener_;
    platform::Handle giving_;
};

}  // namespace

DemoServices::DemoServices(engine::Engine& engine, VideoCredit credit, FriendsJoined joined, GameDimming dimming)
    : engine_(engine), screen_(engine, std::move(dimming)), credit_(std::move(credit)), joined_(std::move(joined)) {}

platform::PhoneServices DemoServices::services() {
    platform::PhoneServices services;
    services.social = std::make_shared<DemoSocial>(screen_, joined_);
    services.adNetwork = std::make_shared<DemoAdNetwork>(engine_, screen_, credit_);
    services.interstitials = std::make_shared<DemoInterstitials>(engine_, screen_);
    services.videoMediation = std::make_shared<DemoVideoMediation>(engine_, screen_, credit_);
    // A factory, unlike its neighbours: each call makes a fresh loyalty object, and it captures
    // this, so it must not be called once DemoServices is gone.
    services.makeLoyalty = [this] { return std::make_shared<DemoLoyalty>(screen_); };
    services.attribution = std::make_shared<DemoAttribution>(screen_);
    services.push = std::make_shared<DemoPush>(engine_, screen_);
    return services;
}

}  // namespace standin
