/*
 * Simulates short-lived particles and draws them as rotated, tinted quads. start() sets the
 * seconds of emission left; advance() then moves and removes the living, adds the newborns that
 * fell due and runs the emission time down. emit() draws a particle's start and end values at
 * random and turns them into rates per second, which move() multiplies by the step. Ranges are
 * read from the description at birth, but gravity and the emitter type on every move, so changing
 * those two affects living particles too.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Painter.h"

namespace engine::particles {

namespace {
constexpr float degrees = std::numbers::pi_v<float> / 180;
constexpr float smallestSize = 0.1f;
constexpr int gravityEmitter = 0;

float channel(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

// The emitter position reads d_, not the moved-from parameter, which works because d_ is declared
// before it. Blend mode and source position are taken over here once; changing them later through
// description() does not reach the system.
ParticleSystem::ParticleSystem(ParticleDescription description, Texture texture)
    : d_(std::move(description)), texture_(std::move(texture)), emitterX_(d_.sourceX), emitterY_(d_.sourceY) {
    setBlendMode(d_.blendMode());
    setTouchable(false);
    emitLeft_ = 0;
}

void ParticleSystem::start(double seconds) {
    emitLeft_ = seconds < 0 ? (d_.duration < 0 ? -1 : d_.duration) : seconds;
    // With nothing to emit, announced_ stays as it was, so start(0) alone does not call for a
    // Complete event.
    if (emitLeft_ == 0) return;
    announced_ = false;
}

void ParticleSystem::stop(bool clearToo) {
    // Complete is not sent from here but by the next advance() that finds no particles left.
    emitLeft_ = 0;
    frameTime_ = 0;
    if (clearToo) clear();
}

void ParticleSystem::clear() {
    if (particles_.empty()) return;
    particles_.clear();
    changed();
}

void ParticleSystem::setEmitterPosition(float x, float y) {
    emitterX_ = x;
    emitterY_ = y;
}

float ParticleSystem::spread(float value, float variance) {
    // A zero variance takes no random number, so switching one on shifts all later draws for the
    // same seed.
    if (variance == 0) return value;
    std::uniform_real_distribution<float> r(-1, 1);
    return value + variance * r(random_);
}

void ParticleSystem::emit() {
    Particle p{};
    p.total = spread(d_.lifespan, d_.lifespanVariance);
    if (p.total <= 0) return;
    p.life = p.total;
    p.x = spread(emitterX_, d_.sourceVarianceX);
    p.y = spread(emitterY_, d_.sourceVarianceY);
    // The emitter's own position, without the variance added to p.x and p.y, so radial
    // acceleration pushes away from the emitter's centre.
    p.startX = emitterX_;
    p.startY = emitterY_;
    float angle = spread(d_.angle, d_.angleVariance) * degrees;
    float speed = spread(d_.speed, d_.speedVariance);
    p.velocityX = speed * std::cos(angle);
    p.velocityY = speed * std::sin(angle);
    p.radialAcceleration = spread(d_.radialAcceleration, d_.radialAccelerationVariance);
    p.tangentialAcceleration = spread(d_.tangentialAcceleration, d_.tangentialAccelerationVariance);
    p.emitRadius = spread(d_.maxRadius, d_.maxRadiusVariance);
    p.emitRadiusDelta = (d_.minRadius - d_.maxRadius) / p.total;
    p.emitRotation = angle;
    p.emitRotationDelta = spread(d_.rotatePerSecond, d_.rotatePerSecondVariance) * degrees;
    p.size = std::max(spread(d_.startSize, d_.startSizeVariance), smallestSize);
    // Rates divide by the lifespan, which the check above keeps positive. From size 10 to 30 over
    // 2 seconds gives 10 per second.
    p.sizeDelta = (std::max(spread(d_.finishSize, d_.finishSizeVariance), smallestSize) - p.size) / p.total;
    p.rotation = spread(d_.rotationStart, d_.rotationStartVariance) * degrees;
    p.rotationDelta = (spread(d_.rotationEnd, d_.rotationEndVariance) * degrees - p.rotation) / p.total;
    auto colour = [&](const Color4& base, const Color4& variance) {
        // Braces fix the order of the draws as red, green, blue, alpha; a seed gives the same
        // colours only while that order stays.
        return Color4{channel(spread(base.red, variance.red)), channel(spread(base.green, variance.green)),
                      channel(spread(base.blue, variance.blue)), channel(spread(base.alpha, variance.alpha))};
    };
    p.color = colour(d_.startColor, d_.startColorVariance);
    Color4 end = colour(d_.finishColor, d_.finishColorVariance);
    p.colorDelta = {(end.red - p.color.red) / p.total, (end.green - p.color.green) / p.total,
                    (end.blue - p.color.blue) / p.total, (end.alpha - p.color.alpha) / p.total};
    particles_.push_back(p);
}

void ParticleSystem::move(Particle& p, float s) {
    p.life -= s;
    if (d_.emitterType == gravityEmitter) {
        float dx = p.x - p.startX, dy = p.y - p.startY;
        // A particle born exactly on the emitter has distance 0; the floor makes its direction (0,
        // 0) instead of a division by zero, so at first only gravity acts on it.
        float distance = std::max(std::sqrt(dx * dx + dy * dy), 0.01f);
        float rx = dx / distance, ry = dy / distance;
        // Radial pushes away from where it was born, tangential at right angles to that.
        float ax = d_.gravityX + rx * p.radialAcceleration - ry * p.tangentialAcceleration;
        float ay = d_.gravityY + ry * p.radialAcceleration + rx * p.tangentialAcceleration;
        p.velocityX += ax * s;
        p.velocityY += ay * s;
        p.x += p.velocityX * s;
        p.y += p.velocityY * s;
    } else {
        p.emitRotation += p.emitRotationDelta * s;
        p.emitRadius += p.emitRadiusDelta * s;
        // The position is worked out anew from the emitter's present place, so these particles
        // follow setEmitterPosition(), unlike those of the gravity type.
        p.x = emitterX_ - std::cos(p.emitRotation) * p.emitRadius;
        p.y = emitterY_ - std::sin(p.emitRotation) * p.emitRadius;
    }
    p.size = std::max(p.size + p.sizeDelta * s, 0.0f);
    p.rotation += p.rotationDelta * s;
    p.color.red += p.colorDelta.red * s;
    p.color.green += p.colorDelta.green * s;
    p.color.blue += p.colorDelta.blue * s;
    p.color.alpha += p.colorDelta.alpha * s;
}

void ParticleSystem::advance(double seconds) {
    if (seconds <= 0) return;
    float s = float(seconds);
    for (auto& p : particles_) move(p, s);
    std::erase_if(particles_, [](const Particle& p) { return p.life <= 0; });
    if (emitting()) {
        float rate = d_.rate();
        // Negative when maxParticles was lowered below the number alive; the loop then waits until
        // enough have died.
        int room = d_.maxParticles - numParticles();
        if (rate > 0) {
            double between = 1.0 / rate;
            // frameTime_ is the time owed to emission, and at or below 0 nothing is due. At 10 per
            // second a frame of 0.25 from 0 emits at 0.25, 0.15 and 0.05, which are also the
            // newborns' ages, and leaves -0.05.
            frameTime_ += seconds;
            // Each newborn has already lived the part of the frame since it was due.
            while (frameTime_ > 0 && room > 0) {
                emit();
                --room;
                if (!particles_.empty()) move(particles_.back(), float(std::min(frameTime_, seconds)));
                frameTime_ -= between;
            }
            // Time still owed when the room ran out is dropped, so no burst follows once particles
            // die.
            frameTime_ = std::min(frameTime_, 0.0);
        }
        // Endless emission is held as -1 and so is not counted down.
        if (emitLeft_ > 0) emitLeft_ = std::max(emitLeft_ - seconds, 0.0);
    }
    // While Complete is still owed, the change is reported even without particles, so that the
    // disappearance of the last one gets drawn.
    if (!particles_.empty() || !announced_) changed();
    if (!emitting() && particles_.empty() && !announced_) {
        // Set before the event goes out, so that a listener calling start() can clear it again for
        // the next run.
        announced_ = true;
        Event e(EventType::Complete, false);
        dispatch(e);
    }
}

Rect ParticleSystem::localBounds() const {
    Rect r;
    for (auto& p : particles_) r = r.united({p.x - p.size / 2, p.y - p.size / 2, p.size, p.size});
    return r;
}

void ParticleSystem::paint(Painter& painter) const {
    if (!texture_ || particles_.empty()) return;
    float alpha = painter.alpha();
    // Size is the width, and the height follows the texture: a 32 by 64 picture at size 10 is
    // drawn 10 wide and 20 high.
    float aspect = texture_.width() > 0 ? texture_.height() / texture_.width() : 1;
    Rect uv = texture_.uv();
    std::array<Point, 4> uvs{Point{uv.x, uv.y}, {uv.right(), uv.y}, {uv.x, uv.bottom()}, {uv.right(), uv.bottom()}};
    for (auto& p : particles_) {
        float hw = p.size / 2, hh = p.size * aspect / 2;
        float c = std::cos(p.rotation), s = std::sin(p.rotation);
        auto corner = [&](float x, float y) { return Point{p.x + x * c - y * s, p.y + x * s + y * c}; };
        // Packs 0xRRGGBB, rounding to the nearest step: 0.5 becomes 128. Clamping comes first
        // because the stepped colours can drift past 0 or 1, and would then spill into the
        // neighbouring channel.
        uint32_t rgb = uint32_t(channel(p.color.red) * 255 + 0.5f) << 16 |
                       uint32_t(channel(p.color.green) * 255 + 0.5f) << 8 |
                       uint32_t(channel(p.color.blue) * 255 + 0.5f);
        painter.quad(texture_, {corner(-hw, -hh), corner(hw, -hh), corner(-hw, hh), corner(hw, hh)}, uvs,
                     {rgb, rgb, rgb, rgb}, alpha * channel(p.color.alpha));
    }
}

}  // namespace engine::particles
