// Particle systems: the description file, emission within its limits, gravity and radial motion, the end of
// emission and Complete, and the blend a description asks for.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/animation/Clock.h"
#include "engine/particles/ParticleSystem.h"

using namespace engine;
using namespace engine::particles;

namespace {
Texture dot() {
    return Texture::fromPixels(4, 4, std::vector<uint8_t>(64, 255));
}
}  // namespace

TEST(ParticleDescription, ReadsEntriesInAnyOrderAndWritesThemBack) {
    std::string xml = R"(<particles>
        <blendFuncDestination value="1"/><maxParticles value="300"/><angle value="270.37"/>
        <sourcePositionVariance x="150.38" y="0"/><gravity x="46.51" y="-2"/>
        <startColor red="1" green="0.31" blue="0" alpha="0.48"/><finishParticleSizeVariance value="3"/>
        <texture name="fire.png"/><somethingElse value="ignored"/></particles>)";
    ParticleDescription d;
    std::string error;
    ASSERT_TRUE(ParticleDescription::parse(xml, d, error)) << error;
    EXPECT_EQ(d.maxParticles, 300);
    EXPECT_FLOAT_EQ(d.angle, 270.37f);
    EXPECT_FLOAT_EQ(d.sourceVarianceX, 150.38f);
    EXPECT_FLOAT_EQ(d.gravityY, -2);
    EXPECT_FLOAT_EQ(d.startColor.green, 0.31f);
    EXPECT_FLOAT_EQ(d.finishSizeVariance, 3);  // either case of the first letter
    EXPECT_EQ(d.texture, "fire.png");
    EXPECT_EQ(d.blendMode(), BlendMode::Add);
    EXPECT_FLOAT_EQ(d.finishColor.red, 1);  // absent colours are white
    ParticleDescription again;
    ASSERT_TRUE(ParticleDescription::parse(d.toXml(), again, error)) << error;
    EXPECT_EQ(again.toXml(), d.toXml());
    for (auto [bad, says] : std::vector<std::pair<std::string, std::string>>{
             {"<particles><speed value=\"fast\"/></particles>", "<speed> has no number value"},
             {"<emitter/>", "not <particles>"},
             {"<particles><maxParticles value=\"1e9\"/></particles>", "maxParticles"},
             // Whole numbers past the range of an int are refused rather than cut to whatever they cast to.
             {"<particles><maxParticles value=\"1.8e19\"/></particles>", "<maxParticles> has no whole number"},
             {"<particles><blendFuncDestination value=\"-3e9\"/></particles>", "<blendFuncDestination>"},
         }) {
        error.clear();
        EXPECT_FALSE(ParticleDescription::parse(bad, d, error));
        EXPECT_NE(error.find(says), std::string::npos) << error;
    }
}

TEST(ParticleSystem, EmitsWithinItsLimitAndEndsOnce) {
    ParticleDescription d;
    d.maxParticles = 50;
    d.lifespan = 1;
    d.emissionRate = 100;
    d.speed = 100;
    d.angle = 90;  // down
    d.gravityY = -100;
    d.startSize = 10;
    d.finishSize = 0;
    d.duration = 2;
    auto system = std::make_shared<ParticleSystem>(d, dot());
    int completes = 0;
    system->on(EventType::Complete, [&](Event&) { ++completes; });
    animation::Clock clock;
    clock.add(system);
    system->start();
    EXPECT_TRUE(system->emitting());
    for (int i = 0; i < 30; ++i) clock.advance(0.02);
    EXPECT_EQ(system->numParticles(), 50);
    // Gravity up against a start downwards: the oldest has slowed.
    float slowest = 1e9f;
    for (auto& p : system->particles()) slowest = std::min(slowest, p.velocityY);
    EXPECT_LT(slowest, 60);
    EXPECT_GT(system->localBounds().height, 10);
    for (int i = 0; i < 100; ++i) clock.advance(0.02);  // emission ended at 2 s, the last died a second later
    EXPECT_FALSE(system->emitting());
    EXPECT_EQ(system->numParticles(), 0);
    EXPECT_EQ(completes, 1);
    // Started again, then stopped with clearing: gone at once.
    system->start(-1);
    clock.advance(0.1);
    EXPECT_GT(system->numParticles(), 0);
    system->stop(true);
    EXPECT_EQ(system->numParticles(), 0);
    clock.advance(0.1);
    EXPECT_EQ(completes, 2);
}

TEST(ParticleSystem, RadialParticlesCircleTheEmitter) {
    ParticleDescription d;
    d.emitterType = 1;
    d.maxParticles = 1;
    d.lifespan = 10;
    d.emissionRate = 1000;
    d.maxRadius = 50;
    d.minRadius = 50;
    d.rotatePerSecond = 90;
    auto system = std::make_shared<ParticleSystem>(d, dot());
    system->setEmitterPosition(100, 100);
    system->start();
    system->advance(0.001);
    for (int i = 0; i < 10; ++i) system->advance(0.1);
    ASSERT_EQ(system->numParticles(), 1);
    auto& p = system->particles()[0];
    EXPECT_NEAR(std::hypot(p.x - 100, p.y - 100), 50, 1e-3);
    EXPECT_NEAR(p.emitRotation, 3.14159f / 2, 0.01);
}
