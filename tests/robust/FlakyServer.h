// The network between the game and its local server, made unreliable on purpose: requests go through to the
// server as they are, or fail the way real networks fail (no connection, a server error page, a reply cut
// short or empty), at a rate the monkey turns up and down.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "platform/Http.h"

namespace robust {

class FlakyServer {
public:
    enum class Weather { Calm, Flaky, Down };

    explicit FlakyServer(uint32_t seed) : random_(seed) {}

    // Answers one request of the game: through to the address it names (loopback only), or a failure.
    platform::HttpResponse answer(const platform::HttpRequest& request);

    Weather weather = Weather::Flaky;  // from the start: the login meets failures too
    int passed = 0, failed = 0;

private:
    platform::HttpResponse failure(const platform::HttpRequest& request);
    std::mt19937 random_;
};

// Sends a request to a server on loopback and waits for its answer; other hosts answer as unreachable.
platform::HttpResponse sendOnLoopback(const platform::HttpRequest& request);

}  // namespace robust
