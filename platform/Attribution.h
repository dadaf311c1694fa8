// Install attribution: where the player came from, and milestone events.
#pragma once

#include <string>

namespace platform {

class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void start(const std::string& appToken, bool production) = 0;
    virtual void trackEvent(const std::string& eventToken) = 0;
};

}  // namespace platform
