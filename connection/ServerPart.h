// A part of the online services that speaks to the game server: the login, the results and the other
// calls. It reaches the services through `online_` and hears its methods' replies for as long as it lives.
#pragma once

#include <functional>
#include <vector>

#include "connection/ServerMethod.h"
#include "platform/Handle.h"

namespace connection {

class Online;
struct Call;

class ServerPart {
public:
    ServerPart(const ServerPart&) = delete;
    ServerPart& operator=(const ServerPart&) = delete;

protected:
    explicit ServerPart(Online& online) : online_(online) {}
    ~ServerPart() = default;

    // Runs `listener` on every reply of `method`, until the part goes.
    void onReply(Method method, std::function<void(const Call&)> listener);
    // The player holds a server token: without one, no call is sent.
    bool hasToken() const;

    Online& online_;

private:
    std::vector<platform::Handle> listening_;
};

}  // namespace connection
