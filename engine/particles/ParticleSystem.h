// Emits, moves and draws particles from a description with one texture; a display object that an animation
// clock moves (clock.add(system)). Off the clock it keeps its last picture.
//
// The emitter sits at (emitterX, emitterY) in the system's own coordinates, which move with the system; the
// particles already emitted stay where they are in those coordinates. Settings such as the emission rate,
// speed and angle may be changed while it runs (through description()).
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/animation/Animatable.h"
#include "engine/assets/Texture.h"
#include "engine/display/DisplayObject.h"
#include "engine/particles/ParticleDescription.h"

namespace engine::particles {

class ParticleSystem : public DisplayObject, public animation::Animatable {
public:
    ParticleSystem(ParticleDescription description, Texture texture);

    ParticleDescription& description() { return d_; }
    const ParticleDescription& description() const { return d_; }
    const Texture& texture() const { return texture_; }

    // Emits for `seconds` (below 0: the description's duration; -1 there means without end).
    void start(double seconds = -2);
    // No new particles; the living ones fly on. With `clear` they go at once.
    void stop(bool clear = false);
    void clear();
    bool emitting() const { return emitLeft_ != 0; }
    int numParticles() const { return static_cast<int>(particles_.size()); }

    float emitterX() const { return emitterX_; }
    float emitterY() const { return emitterY_; }
    void setEmitterPosition(float x, float y);
    // Random draws for the particles; a fixed seed gives the same picture each time.
    void seed(uint32_t seed) { random_.seed(seed); }

    // Complete goes out once emission has ended and the last particle has died.
    void advance(double seconds) override;
    bool finished() const override { return false; }
    Rect localBounds() const override;
    DisplayPtr hitTest(Point) override { return nullptr; }
    void paint(Painter& painter) const override;

    struct Particle {
        float x, y, startX, startY, velocityX, velocityY;
        float radialAcceleration, tangentialAcceleration;
        float emitRadius, emitRadiusDelta, emitRotation, emitRotationDelta;
        float size, sizeDelta, rotation, rotationDelta;
        Color4 color, colorDelta;
        float life, total;
    };
    const std::vector<Particle>& particles() const { return particles_; }

private:
    void emit();
    void move(Particle& p, float seconds);
    float spread(float value, float variance);

    ParticleDescription d_;
    Texture texture_;
    std::vector<Particle> particles_;
    float emitterX_ = 0, emitterY_ = 0;
    double emitLeft_ = 0, frameTime_ = 0;  // emitLeft: seconds of emission left, -1 endless
    bool announced_ = true;
    std::minstd_rand random_{12345};
};

using ParticleSystemPtr = std::shared_ptr<ParticleSystem>;

}  // namespace engine::particles
