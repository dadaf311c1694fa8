// The level lock against the local server: a win that reaches a locked level locks the map, the poll asks
// again each minute while the player stands at that level on the map, rests in a level, and stops when the
// server lifts the lock.
#include <gtest/gtest.h>

#include "Harness.h"
#include "ServerFixture.h"

using harness::Device;

TEST(Lock, LockPollRestAndLifting) {
    harness::ServerFixture server({3});
    Device phone(server.folder("phone"), server.address());
    phone.boot();
    ASSERT_TRUE(phone.settle());
    phone.play(1, true, 1000, 1);
    ASSERT_TRUE(phone.settle());
    EXPECT_EQ(phone.player.lockedLevel, 0);
    EXPECT_FALSE(phone.online->calls.pollArmed());

    phone.play(2, true, 1000, 1);
    ASSERT_TRUE(phone.settle());
    EXPECT_EQ(phone.player.levelLast(), 3);
    EXPECT_EQ(phone.player.lockedLevel, 3);
    EXPECT_TRUE(phone.online->calls.pollArmed());
    EXPECT_GE(phone.host.locksShown, 1);

    // A minute later on the map the poll asks; the lock stands, and the poll goes on.
    phone.passTime(59);
    EXPECT_EQ(phone.online->client.pending(), 0);
    phone.passTime(1);
    EXPECT_EQ(phone.online->client.pending(), 1);
    ASSERT_TRUE(phone.settle());
    EXPECT_EQ(phone.player.lockedLevel, 3);
    EXPECT_TRUE(phone.online->calls.pollArmed());

    // In a level the poll sends nothing and rests; the next result arms it again.
    auto map = phone.host.scene;
    phone.host.scene = std::make_shared<harness::StubScene>(phone.clock, false);
    phone.passTime(60);
    EXPECT_EQ(phone.online->client.pending(), 0);
    EXPECT_FALSE(phone.online->calls.pollArmed());
    phone.play(1, false, 10, 0);
    ASSERT_TRUE(phone.settle());
    EXPECT_TRUE(phone.online->calls.pollArmed());
    phone.host.scene = map;

    // A lock on a level other than the highest open one is not asked about.
    phone.player.setLevelLast(4);
    phone.passTime(60);
    EXPECT_EQ(phone.online->client.pending(), 0);
    phone.player.setLevelLast(3);
    phone.online->calls.updateLocked();

    // The server lifts the lock after its time: the next poll hears it, and stops.
    server.advance(600);
    phone.passTime(60);
    ASSERT_TRUE(phone.settle());
    EXPECT_EQ(phone.player.lockedLevel, 0);
    EXPECT_FALSE(phone.online->calls.pollArmed());
    phone.passTime(120);
    EXPECT_EQ(phone.online->client.pending(), 0);
}
