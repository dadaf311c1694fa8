#include "game/core/OfflineRefill.h"

#include <algorithm>

namespace core {

std::optional<OfflineRefill> OfflineRefill::compute(int lifes, int64_t lastTime, int64_t serverTime) {
    if (lifes >= fullLives) return std::nullopt;
    OfflineRefill refill;
    refill.storedTime = serverTime;
    const int64_t passed = std::max<int64_t>(0, serverTime - lastTime);
    if (passed > fillAllSeconds) {
        refill.lifes = fullLives;
        refill.redraw = true;
        return refill;
    }
    const int64_t gained = passed / lifeSeconds, partial = passed - gained * lifeSeconds;
    refill.lifes = static_cast<int>(std::min<int64_t>(fullLives, lifes + gained));
    refill.redraw = gained != 0;
    if (refill.lifes < fullLives) {
        refill.countdown = lifeSeconds - partial;
        // The half hour under way keeps its start, or every new start of the game would begin it again.
        refill.storedTime = serverTime - partial;
    }
    return refill;
}

}  // namespace core
