// The music loops: one plays at a time, a switch fades the old one out over a second.
#include <gtest/gtest.h>

#include "engine/animation/Clock.h"
#include "game/core/Music.h"

using namespace core;

namespace {

// Remembers the last volume and whether it was stopped, so a fade can be read off step by step.
struct FakeChannel : platform::Channel {
    std::string name;
    float volume = 1;
    bool on = true;
    void stop() override { on = false; }
    void setVolume(float v) override { volume = v; }
    bool playing() const override { return on; }
};

struct FakeSound : platform::Sound {
    std::string name;
    // Points to the fixture's list, which must outlive the sound.
    std::vector<std::shared_ptr<FakeChannel>>* plays;
    std::shared_ptr<platform::Channel> play(bool loop, float volume) override {
        EXPECT_TRUE(loop);
        auto channel = std::make_shared<FakeChannel>();
        channel->name = name;
        channel->volume = volume;
        plays->push_back(channel);
        return channel;
    }
    double seconds() const override { return 30; }
};

struct MusicTest : testing::Test {
    engine::animation::Clock clock;
    std::vector<std::shared_ptr<FakeChannel>> plays;
    // Declared after clock and plays because it uses both: members are built in this order and
    // destroyed in reverse.
    Music music{clock, [this](std::string_view name) {
                    auto sound = std::make_shared<FakeSound>();
                    sound->name = std::string(name);
                    sound->plays = &plays;
                    return sound;
                }};
    void run(double seconds) {
        // Adding 0.05 repeatedly misses round numbers by a hair. The small margin prevents an
        // extra step, so run(0.5) makes ten.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) clock.advance(0.05);
    }
};

}  // namespace

TEST_F(MusicTest, ASwitchFadesTheOldLoopOutThenPlaysTheNewOne) {
    music.startMusic();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0]->name, "Music_loop");
    music.switchTo(Music::mapLoop);  // already the one: nothing happens
    run(2);
    EXPECT_EQ(plays.size(), 1u);

    music.switchTo(Music::levelLoop);
    run(0.5);
    // Halfway through the fade. The wide bounds show that it is under way without fixing its
    // curve.
    EXPECT_LT(plays[0]->volume, 0.8f);
    EXPECT_GT(plays[0]->volume, 0.2f);
    EXPECT_EQ(plays.size(), 1u);
    // Now 1.1 seconds after the switch, just past the end of the fade.
    run(0.6);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_FALSE(plays[0]->on);
    EXPECT_EQ(plays[1]->name, "game_loop");
    EXPECT_FLOAT_EQ(plays[1]->volume, 1);
}

TEST_F(MusicTest, OffAndOnAgainWithinTheFadeRestartsAtOnce) {
    music.startMusic();
    music.stopMusic();
    run(0.4);
    music.startMusic();
    // The restart doesn't wait for the remaining 0.6 seconds: the old channel stops and a new one
    // begins.
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_FALSE(plays[0]->on);
    EXPECT_TRUE(plays[1]->on);
    // Well past the point where the abandoned fade would have ended, which must neither stop the
    // new loop nor start a third.
    run(2);
    EXPECT_EQ(plays.size(), 2u);
    EXPECT_TRUE(plays[1]->on);

    music.stopMusic();
    run(1.1);
    EXPECT_FALSE(music.playing());
    EXPECT_FALSE(plays[1]->on);
    music.stopMusic();  // nothing plays: nothing to do
    music.enableMusic = false;
    music.startMusic();
    EXPECT_EQ(plays.size(), 2u);
}
