// Lives that came back while the game was closed, worked out from the time service's clock and the time
// of the last refill: the offline form of one life every 30 minutes.
#pragma once

#include <cstdint>
#include <optional>

namespace core {

struct OfflineRefill {
    static constexpr int64_t lifeSeconds = 1800;
    static constexpr int64_t fillAllSeconds = 9000;  // this long, or longer, and the lives are full
    static constexpr int fullLives = 5;

    int lifes = 0;           // the count to hold now
    int64_t countdown = 0;   // seconds to the next life; 0 when the lives are full
    bool redraw = false;     // the count changed
    int64_t storedTime = 0;  // the time to store with the count: when the next life's half hour began

    // None when nothing changes (the lives are full). A stored time later than the server's (a clock set
    // back, a changed store) counts as no time passed: it gives no lives and takes none.
    static std::optional<OfflineRefill> compute(int lifes, int64_t lastTime, int64_t serverTime);
};

}  // namespace core
