// What a particle system emits and how its particles move, read from a small XML file of one element per
// entry under a root <particles>:
//
//   <particles>
//     <emitterType value="0"/>                        0 gravity (particles fly off and fall), 1 radial (they circle)
//     <maxParticles value="200"/>
//     <sourcePosition x="0" y="0"/>  <sourcePositionVariance x="860" y="0"/>
//     <particleLifeSpan value="10"/>  <particleLifespanVariance value="0"/>        seconds
//     <angle value="60"/>  <angleVariance value="0"/>                               degrees; 0 right, 90 down
//     <speed value="100"/>  <speedVariance value="10"/>                            units per second
//     <gravity x="0" y="-10"/>                                                     units per second²
//     <radialAcceleration value="0"/>  <radialAccelVariance value="0"/>
//     <tangentialAcceleration value="0"/>  <tangentialAccelVariance value="0"/>
//     <startParticleSize value="10"/>  <startParticleSizeVariance value="0"/>     units across
//     <finishParticleSize value="10"/>  <FinishParticleSizeVariance value="0"/>
//     <rotationStart value="0"/> <rotationStartVariance value="0"/> <rotationEnd value="0"/>
//     <rotationEndVariance value="0"/>                                              degrees
//     <maxRadius value="100"/> <maxRadiusVariance value="0"/> <minRadius value="0"/>
//     <rotatePerSecond value="0"/> <rotatePerSecondVariance value="0"/>           radial: degrees per second
//     <duration value="-1"/>                                                       seconds of emission; -1 endless
//     <emissionRate value="20"/>          particles per second; when absent maxParticles / particleLifeSpan
//     <startColor red="1" green="1" blue="1" alpha="1"/>  <startColorVariance red="0" green="0" blue="0" alpha="0"/>
//     <finishColor .../>  <finishColorVariance .../>           0..1 each; larger values count as 1
//     <blendFuncSource value="770"/>  <blendFuncDestination value="1"/>     GL factors; destination 1 (one) adds light
//     <texture name="fire.png"/>                                                   for the reader's information
//   </particles>
//
// Entries may come in any order; a missing entry is 0 (the colours 1). A variance v spreads a value evenly
// over value ± v. Y grows downwards, so gravity y below 0 pulls up.
#pragma once

#include <string>
#include <string_view>

#include "engine/display/BlendMode.h"

namespace engine::particles {

struct Color4 {
    float red = 1, green = 1, blue = 1, alpha = 1;
};

struct ParticleDescription {
    int emitterType = 0;
    int maxParticles = 0;
    float sourceX = 0, sourceY = 0, sourceVarianceX = 0, sourceVarianceY = 0;
    float lifespan = 0, lifespanVariance = 0;
    float angle = 0, angleVariance = 0;
    float speed = 0, speedVariance = 0;
    float gravityX = 0, gravityY = 0;
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
    float startSize = 0, startSizeVariance = 0, finishSize = 0, finishSizeVariance = 0;
    float rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0;
    float maxRadius = 0, maxRadiusVariance = 0, minRadius = 0, rotatePerSecond = 0, rotatePerSecondVariance = 0;
    float duration = -1;
    float emissionRate = -1;  // below 0: maxParticles / lifespan
    Color4 startColor, startColorVariance{0, 0, 0, 0}, finishColor, finishColorVariance{0, 0, 0, 0};
    int blendSource = 770, blendDestination = 771;
    std::string texture;

    // Additive when the destination factor is one.
    BlendMode blendMode() const { return blendDestination == 1 ? BlendMode::Add : BlendMode::Normal; }
    float rate() const;

    // False with `error` saying what is wrong (not XML, another root, a value that is no number).
    static bool parse(std::string_view xml, ParticleDescription& out, std::string& error);
    std::string toXml() const;
};

}  // namespace engine::particles
