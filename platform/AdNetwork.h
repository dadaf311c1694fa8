// The first advertising network of a phone: interstitials, and rewarded videos fetched one at a time.
#pragma once

#include <functional>
#include <string>

namespace platform {

class AdNetwork {
public:
    struct Listener {
        std::function<void()> videoFetched, videoFetchFailed, videoCompleted;
    };
    virtual ~AdNetwork() = default;
    virtual void start(const std::string& publisherKey, Listener listener) = 0;
    virtual bool interstitialReady() const = 0;
    virtual void showInterstitial() = 0;
    virtual void requestVideo() = 0;
    virtual bool videoReadyToShow() const = 0;
    virtual void showVideo() = 0;
};

}  // namespace platform
