/*
 * Fills in plain descriptions for two snow layers and a fire; nothing here creates a particle
 * system or starts one. The second snow layer is derived from the first, so the two share whatever
 * the derivation leaves alone.
 */
#include "game/map/ParticleEffect.h"

namespace map {

using engine::particles::ParticleDescription;

ParticleDescription snowDescription() {
    ParticleDescription d;
    d.emitterType = 0;
    d.maxParticles = 200;
    d.sourceX = -430;
    d.sourceVarianceX = 860;
    d.lifespan = 10;
    d.angle = 60;
    d.speed = 100;
    d.speedVariance = 10;
    d.gravityY = -10;
    d.radialAcceleration = 10;
    d.radialAccelerationVariance = 5;
    d.startSize = d.finishSize = 10;
    d.duration = -1;
    // Colour values above 1 count as 1: white snow that fades a little over its life.
    d.startColor = {2.55f, 2.55f, 2.55f, 2.55f};
    d.finishColor = {2.55f, 2.55f, 2.55f, 1};
    d.blendSource = 1;
    d.blendDestination = 1;
    return d;
}

// Works on its own copy, so the caller's first layer stays unchanged. Angle, gravity, colours and
// blending carry over, and a change to them in snowDescription reaches this layer too.
ParticleDescription finerSnow(ParticleDescription snow) {
    snow.startSize = snow.finishSize = 20;
    snow.maxParticles = 50;
    snow.speed = 180;
    snow.lifespan = 6;
    return snow;
}

ParticleDescription fireDescription() {
    ParticleDescription d;
    d.emitterType = 0;
    d.maxParticles = 300;
    d.sourceVarianceX = 150.38f;
    d.lifespan = 1;
    d.lifespanVariance = 1;
    d.angle = 270.37f;
    d.angleVariance = 15;
    d.speed = 46;
    d.speedVariance = 30;
    d.gravityX = 46.51f;
    d.startSize = 70;
    d.startSizeVariance = 70;
    d.finishSize = 10;
    d.maxRadius = 100;
    d.duration = -1;
    d.startColor = {1, 0.31f, 0, 0.48f};
    // Same colour as the start with alpha going from 0.48 to 0, so a flame fades without changing
    // hue.
    d.finishColor = {1, 0.31f, 0, 0};
    d.blendSource = 770;
    d.blendDestination = 1;
    d.texture = "fire.png";
    return d;
}

}  // namespace map
