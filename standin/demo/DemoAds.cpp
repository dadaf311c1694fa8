/*
 * Imitates advertising networks with timers and panels on a DemoScreen. Fetching sets a flag after
 * a delay, and showing uses that flag up; the mediation shows its video without one. When a video
 * pays, the game server's credit is called before the listener.
 */
#include "standin/demo/DemoAds.h"

namespace standin {

DemoAdNetwork::DemoAdNetwork(engine::Engine& engine, DemoScreen& screen, VideoCredit credit)
    : engine_(engine), screen_(screen), credit_(std::move(credit)) {}

void DemoAdNetwork::start(const std::string&, Listener listener) {
    listener_ = std::move(listener);
    started_ = true;
}

void DemoAdNetwork::showInterstitial() {
    screen_.ask(service, "An advertisement would show here.", {{"Close", nullptr}});
}

void DemoAdNetwork::requestVideo() {
    // The video becomes showable only when the timer fires, and the flag is set first so that a
    // listener may show it at once.
    fetch_ = engine_.timers().after(DemoTimes::fetch, [this] {
        fetched_ = true;
        if (listener_.videoFetched) listener_.videoFetched();
    });
}

void DemoAdNetwork::showVideo() {
    if (!fetched_) return;
    fetched_ = false;
    screen_.play(
        service, DemoTimes::video,
        [this] {
            if (credit_) credit_(1);
            // The second callback below pays nothing and makes the same video showable again
            // without another fetch.
            if (listener_.videoCompleted) listener_.videoCompleted();
        },
        [this] { fetched_ = true; });
}

void DemoInterstitials::cache() {
    // Does nothing before start(). Each show() uses up the cached advertisement, so cache() must
    // be called again for the next.
    if (!started_) return;
    caching_ = engine_.timers().after(DemoTimes::fetch, [this] { cached_ = true; });
}

void DemoInterstitials::show() {
    if (!cached_) return;
    cached_ = false;
    screen_.ask(service, "An advertisement of the second network would show here.", {{"Close", nullptr}});
}

DemoVideoMediation::DemoVideoMediation(engine::Engine& engine, DemoScreen& screen, VideoCredit credit)
    : engine_(engine), screen_(screen), credit_(std::move(credit)) {}

void DemoVideoMediation::start(const std::string&, const std::string& userId, Listener listener) {
    listener_ = std::move(listener);
    screen_.note(service, "started for user " + userId);
    starting_ = engine_.timers().after(DemoTimes::start, [this] {
        if (listener_.initialised) listener_.initialised();
    });
}

void DemoVideoMediation::show() {
    screen_.play(
        service, DemoTimes::video,
        [this] {
            if (credit_) credit_(DemoTimes::mediationCoins);
            if (listener_.credited) listener_.credited(std::to_string(DemoTimes::mediationCoins));
            // Both outcomes report closed, but only this one pays, and it reports the coins first.
            if (listener_.closed) listener_.closed();
        },
        [this] {
            if (listener_.closed) listener_.closed();
        });
}

}  // namespace standin
