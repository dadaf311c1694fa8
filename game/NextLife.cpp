#include "game/NextLife.h"

namespace game {

namespace {

constexpr int latestMoment = 2000000000;  // seconds since 1970; any later stored time is absurd
constexpr int64_t millisPerSecond = 1000;

// The moment to store for a countdown that shows `countdown` seconds at `now`.
int64_t halfHourBegan(int64_t now, int64_t countdown) {
    return now - (core::OfflineRefill::lifeSeconds - countdown);
}

}  // namespace

std::string NextLife::key() const {
    return options_.userKey(player_.fb_id, "_time");
}

int64_t NextLife::now() const {
    return clock_.wallMillis() / millisPerSecond;
}

void NextLife::countdownStarted(int seconds, int lifes) {
    // Full lives wait for no life; the next one spent starts its own half hour.
    if (lifes >= core::OfflineRefill::fullLives || seconds <= 0) return;
    options_.set(key(), std::to_string(halfHourBegan(now(), seconds)));
}

void NextLife::lifeSpent() {
    options_.set(key(), std::to_string(now()));
}

std::optional<core::OfflineRefill> NextLife::carryOn(int lifes) const {
    const int stored = options_.integer(key(), 0, latestMoment);
    if (stored <= 0) return std::nullopt;
    return core::OfflineRefill::compute(lifes, stored, now());
}

}  // namespace game
