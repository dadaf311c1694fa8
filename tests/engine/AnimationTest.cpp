// The animation clock: easing curves, tweens with delay, repeat and reverse, groups that die with their owner,
// delayed calls, clips, and real-time timers.
#include <gtest/gtest.h>

#include "engine/animation/Clock.h"
#include "engine/animation/Timers.h"
#include "engine/display/Clip.h"
#include "engine/display/Quad.h"
#include "platform/Log.h"

using namespace engine;
using namespace engine::animation;

TEST(Easing, EveryCurveRunsFromZeroToOneAndHasItsName) {
    for (int i = 0; i <= int(Easing::EaseOutInBounce); ++i) {
        auto e = Easing(i);
        EXPECT_EQ(ease(e, 0), 0) << easingName(e);
        EXPECT_EQ(ease(e, 1), 1) << easingName(e);
        EXPECT_EQ(easingNamed(easingName(e)), e);
        for (double t = 0.05; t < 1; t += 0.05) EXPECT_TRUE(std::isfinite(ease(e, t))) << easingName(e);
    }
    EXPECT_FALSE(easingNamed("easeSideways"));
    EXPECT_NEAR(ease(Easing::EaseOut, 0.3), 1 - ease(Easing::EaseIn, 0.7), 1e-12);
    EXPECT_NEAR(ease(Easing::EaseInOut, 0.5), 0.5, 1e-12);
    // Back overshoots its end, elastic wobbles past it, bounce never leaves the range.
    EXPECT_GT(ease(Easing::EaseOutBack, 0.7), 1);
    EXPECT_LT(ease(Easing::EaseInBack, 0.2), 0);
    double highest = 0;
    for (double t = 0; t <= 1; t += 0.01) {
        highest = std::max(highest, ease(Easing::EaseOutElastic, t));
        EXPECT_LE(ease(Easing::EaseOutBounce, t), 1 + 1e-9);
        EXPECT_GE(ease(Easing::EaseOutBounce, t), 0);
    }
    EXPECT_GT(highest, 1.1);
}

TEST(Tween, ReadsItsStartAfterTheDelayAndEndsOnce) {
    Clock clock;
    auto quad = std::make_shared<Quad>(10, 10);
    int completed = 0;
    clock.tween(quad, 1.0)->moveTo(100, 50).delay(0.5).onComplete([&] { ++completed; });
    clock.advance(0.25);
    quad->setX(20);  // moved during the delay: the tween starts from here
    clock.advance(0.75);
    EXPECT_NEAR(quad->x(), 60, 1e-4);
    EXPECT_NEAR(quad->y(), 25, 1e-4);
    clock.advance(2);
    EXPECT_EQ(quad->x(), 100);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(clock.size(), 0);
}

TEST(Tween, RepeatsForthAndBackAndChainsTheNext) {
    Clock clock;
    auto quad = std::make_shared<Quad>(10, 10);
    auto next = std::make_shared<Tween>(quad, 1.0);
    next->to(Property::Alpha, 0);
    clock.tween(quad, 1.0, Easing::EaseInOut)->scaleTo(2).repeat(2).reverse().then(next);
    clock.advance(1.0);
    EXPECT_FLOAT_EQ(quad->scaleX(), 2);
    clock.advance(0.25);
    EXPECT_GT(quad->scaleX(), 1.5);  // on its way back, slowly at first
    clock.advance(0.75);
    EXPECT_FLOAT_EQ(quad->scaleY(), 1);
    clock.advance(0.5);
    EXPECT_NEAR(quad->alpha(), 0.5, 1e-4);  // the next one started where the first ended
    // Endless repeats, and a tween whose object dies ends silently.
    bool called = false;
    auto gone = std::make_shared<Quad>(1, 1);
    clock.tween(gone, 0.1)->to(Property::X, 5).repeat(0).onComplete([&] { called = true; });
    clock.advance(1.05);
    EXPECT_TRUE(clock.hasTweensOf(gone.get()));
    gone.reset();
    clock.advance(0.1);
    EXPECT_FALSE(called);
}

TEST(Group, NothingItStartedRunsAfterItDies) {
    Clock clock;
    auto quad = std::make_shared<Quad>(10, 10);
    int calls = 0;
    {
        Group group(clock);
        group.tween(quad, 1.0)->to(Property::X, 100);
        group.delay(0.5, [&] { ++calls; });
        clock.advance(0.25);
        EXPECT_NEAR(quad->x(), 25, 1e-4);
    }
    clock.advance(1);
    EXPECT_NEAR(quad->x(), 25, 1e-4);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(clock.size(), 0);
}

TEST(Clock, TakesAndDropsAnimationsWhileItRuns) {
    Clock clock;
    Group group(clock);
    std::vector<int> order;
    auto quad = std::make_shared<Quad>(10, 10);
    // A call that clears its own group, one that adds a call, one that stops tweens of an object.
    group.delay(0.1, [&] {
        order.push_back(1);
        group.delay(0, [&] { order.push_back(3); });
        clock.stopTweensOf(quad.get());
    });
    clock.tween(quad, 1.0)->to(Property::X, 10);
    group.delay(0.1, [&] {
        order.push_back(2);
        group.clear();
    });
    group.delay(0.1, [&] { order.push_back(99); });
    clock.advance(0.1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FALSE(clock.hasTweensOf(quad.get()));
    clock.advance(0.1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));  // cleared with the group before it ran
    // Repeating calls, and a call that throws only ends itself.
    int ticks = 0;
    clock.delay(
        0.2, [&] { ++ticks; }, 3);
    clock.delay(0.1, [] { throw std::runtime_error("bad call"); });
    platform::setLogSink([](platform::LogLevel, std::string_view) {});
    clock.advance(0.5);
    platform::setLogSink(nullptr);
    EXPECT_EQ(ticks, 2);
    clock.advance(1);
    EXPECT_EQ(ticks, 3);
}

TEST(Clip, PlaysItsFramesAndCompletesOnce) {
    Clock clock;
    std::vector<Texture> frames;
    for (int i = 0; i < 3; ++i) frames.push_back(Texture::fromPixels(1, 1, {uint8_t(i), 0, 0, 255}));
    auto clip = std::make_shared<Clip>(frames, 10);
    clip->setLoop(false);
    clip->setFrameDuration(0, 0.3);
    int completes = 0;
    clip->on(EventType::Complete, [&](Event&) { ++completes; });
    clock.add(clip);
    clock.advance(0.25);
    EXPECT_EQ(clip->currentFrame(), 0);
    clock.advance(0.1);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->texture(), frames[1]);
    clock.advance(0.3);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_TRUE(clip->complete());
    clock.advance(1);
    EXPECT_EQ(completes, 1);
    EXPECT_DOUBLE_EQ(clip->totalTime(), 0.5);
    // Held weakly: a dropped clip leaves the clock.
    clip.reset();
    EXPECT_EQ(clock.size(), 0);
}

TEST(Timers, RunInTimeOrderAndStopWithTheirHandle) {
    Timers timers;
    std::vector<std::string> ran;
    auto late = timers.after(2, [&] { ran.push_back("late"); });
    auto early = timers.after(1, [&] { ran.push_back("early"); });
    int ticks = 0;
    auto tick = timers.every(0.5, [&] { ++ticks; });
    timers.update(100);  // the first update is where they count from
    EXPECT_TRUE(ran.empty());
    timers.update(102.1);
    EXPECT_EQ(ran, (std::vector<std::string>{"early", "late"}));
    EXPECT_EQ(ticks, 1);  // a late update runs missed ticks once
    timers.update(102.6);
    EXPECT_EQ(ticks, 2);
    tick.reset();
    timers.update(110);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(timers.pending(), 0);
    // A timer that cancels another due in the same update keeps it from running.
    platform::Handle second;
    auto first = timers.after(1, [&] { second.reset(); });
    second = timers.after(1, [&] { ran.push_back("second"); });
    timers.update(111);
    EXPECT_EQ(ran.size(), 2u);
}
