/*
 * Moves the registered effects on and off the shared animation clock and starts or stops them to
 * match. Pausing keeps the list, so a later resume finds the same effects; removal empties it.
 */
#include "game/core/PageEffects.h"

namespace core {

void PageEffects::pauseParticles() {
    for (const auto& effect : effects_) {
        if (auto running = effect->animatable()) clock_.remove(running.get());
        effect->stop();
    }
}

void PageEffects::resumeParticles() {
    for (const auto& effect : effects_) {
        auto running = effect->animatable();
        // An effect may have nothing to animate, and one that was never paused is still on the
        // clock.
        if (running && !clock_.contains(running.get())) clock_.add(running);
        effect->start();
    }
}

void PageEffects::removeParticles() {
    // Taken out of the list first: an effect's dispose may reach back here.
    const auto effects = std::move(effects_);
    effects_.clear();
    for (const auto& effect : effects) {
        effect->stop();
        effect->clear();
        if (auto running = effect->animatable()) clock_.remove(running.get());
        if (auto drawn = effect->display()) drawn->removeFromParent();
        // Dispose comes last because the effect lets go of what it holds, and the clock and
        // display steps above still ask for it.
        effect->dispose();
    }
}

}  // namespace core
