// The second advertising network of a phone: interstitials only, cached one ahead.
#pragma once

#include <string>

namespace platform {

class InterstitialNetwork {
public:
    virtual ~InterstitialNetwork() = default;
    virtual void start(const std::string& appId, const std::string& signature) = 0;
    virtual void cache() = 0;
    virtual bool hasCached() const = 0;
    virtual void show() = 0;
};

}  // namespace platform
