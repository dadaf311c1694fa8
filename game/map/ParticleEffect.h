// A particle system run as a page effect (the snow of the winter page, the fire of the volcano page), and
// the descriptions the pages make them from.
#pragma once

#include <memory>

#include "engine/particles/ParticleSystem.h"
#include "game/core/PageEffects.h"

namespace map {

class ParticleEffect : public core::MapEffect {
public:
    explicit ParticleEffect(engine::particles::ParticleSystemPtr system) : system_(std::move(system)) {}

    const engine::particles::ParticleSystemPtr& system() const { return system_; }

    std::shared_ptr<engine::animation::Animatable> animatable() override { return system_; }
    engine::DisplayPtr display() override { return system_; }
    void start() override { system_->start(); }
    void stop() override { system_->stop(); }
    void clear() override { system_->clear(); }
    void dispose() override { system_->dispose(); }

private:
    engine::particles::ParticleSystemPtr system_;
};

// The first snow layer; the second is made from it by `finerSnow`.
engine::particles::ParticleDescription snowDescription();
engine::particles::ParticleDescription finerSnow(engine::particles::ParticleDescription snow);
engine::particles::ParticleDescription fireDescription();

}  // namespace map
