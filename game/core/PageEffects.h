// The running effects of the current map page (snow, fire, falling leaves): modal windows pause them, the
// fade's release resumes them, and a level start or a page change removes them.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Animatable.h"
#include "engine/animation/Clock.h"
#include "engine/display/DisplayObject.h"

namespace core {

// One effect that a map page registers.
class MapEffect {
public:
    virtual ~MapEffect() = default;
    // What runs on the animation clock, and what is drawn (often the same object).
    virtual std::shared_ptr<engine::animation::Animatable> animatable() = 0;
    virtual engine::DisplayPtr display() = 0;
    // Show and emit; hide or stop emitting; drop every particle or leaf; let go of everything held.
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void clear() = 0;
    virtual void dispose() = 0;
};

class PageEffects {
public:
    explicit PageEffects(engine::animation::Clock& clock) : clock_(clock) {}

    void add(std::shared_ptr<MapEffect> effect) { effects_.push_back(std::move(effect)); }
    const std::vector<std::shared_ptr<MapEffect>>& effects() const { return effects_; }
    bool empty() const { return effects_.empty(); }

    // Off the clock and stopped.
    void pauseParticles();
    // On the clock (once) and started.
    void resumeParticles();
    // Stopped, cleared, disposed, taken from their parents and off the clock; the list is emptied.
    void removeParticles();

private:
    engine::animation::Clock& clock_;
    std::vector<std::shared_ptr<MapEffect>> effects_;
};

}  // namespace core
