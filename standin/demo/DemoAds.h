// The demonstration advertising of a phone: interstitials of two networks and rewarded videos of two, each a
// panel on screen. A watched video is also credited to the player at the game server, as a video network
// reports it there.
#pragma once

#include <functional>

#include "engine/Engine.h"
#include "platform/AdNetwork.h"
#include "platform/InterstitialNetwork.h"
#include "platform/VideoMediation.h"
#include "standin/demo/DemoScreen.h"

namespace standin {

// Credits `coins` to the current player at the game server.
using VideoCredit = std::function<void(int coins)>;

// Timings of the demonstration networks.
struct DemoTimes {
    static constexpr double fetch = 1, start = 1;
    static constexpr int video = 3;
    static constexpr int mediationCoins = 5;
};

class DemoAdNetwork : public platform::AdNetwork {
public:
    static constexpr const char* service = "first ad network";
    DemoAdNetwork(engine::Engine& engine, DemoScreen& screen, VideoCredit credit);
    void start(const std::string& publisherKey, Listener listener) override;
    bool interstitialReady() const override { return started_; }
    void showInterstitial() override;
    void requestVideo() override;
    bool videoReadyToShow() const override { return fetched_; }
    void showVideo() override;

private:
    engine::Engine& engine_;
    DemoScreen& screen_;
    VideoCredit credit_;
    Listener listener_;
    bool started_ = false, fetched_ = false;
    platform::Handle fetch_;
};

class DemoInterstitials : public platform::InterstitialNetwork {
public:
    static constexpr const char* service = "second ad network";
    DemoInterstitials(engine::Engine& engine, DemoScreen& screen) : engine_(engine), screen_(screen) {}
    void start(const std::string&, const std::string&) override { started_ = true; }
    void cache() override;
    bool hasCached() const override { return cached_; }
    void show() override;

private:
    engine::Engine& engine_;
    DemoScreen& screen_;
    bool started_ = false, cached_ = false;
    platform::Handle caching_;
};

class DemoVideoMediation : public platform::VideoMediation {
public:
    static constexpr const char* service = "video mediation";
    DemoVideoMediation(engine::Engine& engine, DemoScreen& screen, VideoCredit credit);
    void start(const std::string& appKey, const std::string& userId, Listener listener) override;
    void show() override;

private:
    engine::Engine& engine_;
    DemoScreen& screen_;
    VideoCredit credit_;
    Listener listener_;
    platform::Handle starting_;
};

}  // namespace standin
