// When the next life is due, kept on the device so that a restart carries the countdown on, with a server or
// without one. The stored value (the player's "_time") is the moment the half hour of the life on its way began:
// the offline refill counts whole half hours from it, and what is left of the last one is the countdown.
#pragma once

#include <cstdint>
#include <optional>

#include "game/core/OfflineRefill.h"
#include "game/core/Options.h"
#include "game/core/Player.h"
#include "platform/Clock.h"

namespace game {

class NextLife {
public:
    NextLife(core::Options& options, const core::Player& player, const platform::Clock& clock)
        : options_(options), player_(player), clock_(clock) {}

    // A countdown started that shows `seconds` to the next life.
    void countdownStarted(int seconds, int lifes);
    // A life was spent from full lives while no countdown runs: its half hour begins now.
    void lifeSpent();
    // The lives held now and the countdown to resume, after the time passed since the stored moment; none when
    // no moment is stored (a first run), or when the lives are full.
    std::optional<core::OfflineRefill> carryOn(int lifes) const;

private:
    std::string key() const;
    int64_t now() const;

    core::Options& options_;
    const core::Player& player_;
    const platform::Clock& clock_;
};

}  // namespace game
