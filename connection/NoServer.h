// The transport of a run without a game server: nothing goes out, and every request fails on a later frame as
// an unreachable host would, so the game plays offline.
#pragma once

#include "engine/animation/Timers.h"
#include "platform/Http.h"

namespace connection {

class NoServer : public platform::Http {
public:
    static constexpr const char* reason = "no game server in this run";

    explicit NoServer(engine::animation::Timers& timers) : timers_(timers) {}
    platform::Handle request(platform::HttpRequest, std::function<void(platform::HttpResponse)> done) override {
        return timers_.after(0, [done = std::move(done)] { done(platform::HttpResponse{0, "", reason}); });
    }

private:
    engine::animation::Timers& timers_;
};

}  // namespace connection
