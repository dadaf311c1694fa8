// The engine on the headless platform: frames that draw only after a change, the time scale, stopping,
// input to the layer above and the stage, failing handlers, the statistics and a lost context.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/display/Quad.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/HeadlessWindow.h"

using namespace engine;

namespace {
// Runs the engine on a platform whose time moves only when a test says so, so frame counts and
// clock readings can be checked exactly. The fixture starts the engine and swallows log output for
// the test's length. A test then changes the stage, clock or input, steps time through frames() or
// the platform directly, and reads back what was presented, counted or heard. The log sink is set
// by a free function and outlives the fixture, which is why TearDown has to put it back.
struct Running : ::testing::Test {
    platform::HeadlessPlatform platform{platform::PlatformConfig{}};
    Engine engine{platform};
    void SetUp() override {
        engine.start();
        platform::setLogSink([](platform::LogLevel, std::string_view) {});
    }
    void TearDown() override { platform::setLogSink(nullptr); }
    // Turns a number of frames into seconds, so 30 frames at a rate of 60 advance the platform by
    // 0.5.
    void frames(int n) { platform.advance(n / platform.window().frameRate()); }
};
}  // namespace

TEST_F(Running, DrawsOnlyFramesInWhichSomethingChanged) {
    auto quad = engine.stage().add(std::make_shared<Quad>(10, 10));
    frames(3);
    EXPECT_EQ(platform.presentedFrames(), 1);
    quad->setX(4);
    frames(3);
    EXPECT_EQ(platform.presentedFrames(), 2);
    engine.layerAbove().add(std::make_shared<Quad>(5, 5));
    frames(1);
    EXPECT_EQ(platform.presentedFrames(), 3);
    // One quad comes from the stage and one from the layer above: both go into the same frame's
    // count.
    EXPECT_EQ(engine.renderer().stats().quads, 2);
    // A tween changes the stage every frame it runs.
    engine.clock().tween(quad, 0.5)->to(Property::Y, 50);
    // Twice the tween's length: its 0.5 s cover 30 of these 60 frames, and the 30 after it must
    // present nothing.
    frames(60);
    EXPECT_EQ(quad->y(), 50);
    EXPECT_EQ(platform.presentedFrames(), 3 + 30);
    engine.setSkipUnchangedFrames(false);
    frames(2);
    // With skipping off, both idle frames are presented too: 33 and 2.
    EXPECT_EQ(platform.presentedFrames(), 35);
}

TEST_F(Running, TheTimeScaleMovesTheClockButNotTheTimers) {
    int timerRuns = 0;
    auto timer = engine.timers().after(1, [&] { ++timerRuns; });
    engine.setTimeScale(3);
    EXPECT_EQ(engine.timeScale(), 3);
    frames(1);  // the first frame starts the count
    double before = engine.clock().elapsed();
    platform.advance(1);
    EXPECT_NEAR(engine.clock().elapsed() - before, 3, 1e-6);
    EXPECT_EQ(timerRuns, 1);
    // Too large a scale is cut to 10 rather than refused, and the stall below relies on that 10.
    engine.setTimeScale(100);
    EXPECT_EQ(engine.timeScale(), 10);
    // A stall counts as one long frame at most; stopped, nothing moves.
    before = engine.clock().elapsed();
    platform.frame(5);
    EXPECT_NEAR(engine.clock().elapsed() - before, Engine::maxFrameTime * 10, 1e-6);
    engine.stop();
    before = engine.clock().elapsed();
    frames(30);
    EXPECT_EQ(engine.clock().elapsed(), before);
    engine.start();
    // Two frames, since the first after a start only begins the count again and may add no time.
    frames(1);
    frames(1);
    EXPECT_GT(engine.clock().elapsed(), before);
}

TEST_F(Running, InputGoesAboveFirstAndAFailingHandlerEndsOnlyItself) {
    auto below = engine.stage().add(std::make_shared<Quad>(100, 100));
    auto above = engine.layerAbove().add(std::make_shared<Quad>(50, 50));
    int onBelow = 0, onAbove = 0, keys = 0, framesSeen = 0;
    below->on(EventType::Touch, [&](Event&) { ++onBelow; });
    above->on(EventType::Touch, [&](Event&) { ++onAbove; });
    engine.stage().on(EventType::Key, [&](Event& e) { keys += e.key->down ? 1 : 0; });
    // Registered ahead of the counting handler, so its exception comes first in each frame and
    // must not keep the other from running.
    auto broken = engine.onFrame([](double) { throw std::runtime_error("broken"); });
    auto counting = engine.onFrame([&](double) { ++framesSeen; });
    // This point lies in both quads and the next only in the lower one. Had touches passed through
    // the upper quad, onBelow would reach 4.
    platform.tap(10, 10);
    platform.tap(80, 80);
    platform.key(platform::keys::Enter);
    frames(2);
    EXPECT_EQ(onAbove, 2);  // began and ended
    EXPECT_EQ(onBelow, 2);
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(framesSeen, 2);
    // The hand shows over a button-like object.
    above->setUseHandCursor(true);
    platform.touch({.phase = platform::TouchPhase::Hover, .x = 10, .y = 10, .mouse = true});
    auto& window = static_cast<platform::HeadlessWindow&>(platform.window());
    EXPECT_EQ(window.cursor(), platform::Cursor::Hand);
    platform.touch({.phase = platform::TouchPhase::Hover, .x = 80, .y = 80, .mouse = true});
    EXPECT_EQ(window.cursor(), platform::Cursor::Arrow);
}

TEST_F(Running, ShowsStatisticsInTheCornerAndHearsOfTheContext) {
    platform.resize(640, 480);
    engine.showStatistics(true);
    // One frame to start the count and 60 more to fill a second for the rate.
    frames(61);
    ASSERT_TRUE(engine.statistics());
    EXPECT_NEAR(engine.statistics()->fps(), 60, 1);
    Rect b = engine.statistics()->bounds();
    // The panel keeps 4 from the right and bottom edges of the 640 by 480 stage.
    EXPECT_NEAR(b.right(), 636, 0.5);
    EXPECT_NEAR(b.bottom(), 476, 0.5);
    std::vector<bool> heard;
    auto listening = engine.onContext([&](bool restored) { heard.push_back(restored); });
    platform.loseContext();
    frames(2);
    // Loss is reported as false, and the context's return as true follows within the two frames
    // without further help from the test.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    engine.showStatistics(false);
    EXPECT_EQ(engine.layerAbove().numChildren(), 0);
}
