// The video mediation network of a phone: rewarded videos whose credit it reports as an amount.
#pragma once

#include <functional>
#include <string>

namespace platform {

class VideoMediation {
public:
    struct Listener {
        std::function<void()> initialised, initFailed, noMoreOffers, closed;
        std::function<void(const std::string& amount)> credited;  // a whole number, as the network writes it
    };
    virtual ~VideoMediation() = default;
    // Starts the service for a user; each call after the first only starts it again, with the same listener.
    virtual void start(const std::string& appKey, const std::string& userId, Listener listener) = 0;
    virtual void show() = 0;
};

}  // namespace platform
