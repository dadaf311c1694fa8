// Push notifications: registration gives a device token for the game server, or a refusal.
#pragma once

#include <functional>
#include <string>

namespace platform {

class PushService {
public:
    struct Listener {
        std::function<void(const std::string& token)> token;
        std::function<void(const std::string& message)> refused;
        std::function<void(const std::string& notification)> launchedBy;
    };
    virtual ~PushService() = default;
    virtual void registerDevice(const std::string& senderId, Listener listener) = 0;
};

}  // namespace platform
