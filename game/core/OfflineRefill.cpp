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
    const int64_t gained = passed / lifeSeconds;
    refill.lifes = static_cast<int>(std::min<int64_t>(fullLives, lifes + gained));
    refill.countdown = refill.lifes < fullLives ? lifeSeconds - (passed - gained * lifeSeconds) : 0;
    refill.redraw = gained != 0;
    return refill;
}

}  // namespace core
