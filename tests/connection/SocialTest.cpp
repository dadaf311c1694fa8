// The social login against the local server: a guest whose social id the server already knows on another
// account is moved onto it, and takes the results it queued as a guest along; cancelled and failed logins.
#include <gtest/gtest.h>

#include "Harness.h"
#include "ServerFixture.h"
#include "standin/SamplePeople.h"

using harness::Device;
using harness::TestSocial;

namespace {

const std::string socialId = standin::samplePlayer().id;

harness::DeviceSetup withSocial(std::shared_ptr<TestSocial> social) {
    harness::DeviceSetup setup;
    setup.services = [social] {
        platform::PhoneServices services;
        services.social = social;
        return services;
    };
    return setup;
}

// Logs in to the social network and waits for the game server's record.
void socialLogin(Device& device) {
    device.online->facade()->openSession();
    device.passTime(0);
    for (int i = 0; i < 6; ++i) device.settle();
}

}  // namespace

TEST(Social, GuestToSocialLoginWithMigrationCarriesTheGuestsQueue) {
    harness::ServerFixture server;
    harness::LogLines log;
    // Another device has linked the social id to an account that reached level 3.
    {
        auto social = std::make_shared<TestSocial>(socialId);
        Device tablet(server.folder("tablet"), server.address(), withSocial(social));
        tablet.boot();
        ASSERT_TRUE(tablet.settle());
        socialLogin(tablet);
        EXPECT_TRUE(tablet.host.firstRun);
        EXPECT_EQ(tablet.player.fb_id, socialId);
        tablet.play(1, true, 3000, 1);
        tablet.play(2, true, 3500, 2);
        ASSERT_TRUE(tablet.settle());
        EXPECT_EQ(tablet.player.levelLast(), 3);
        // The friends of the sample network come with the record.
        EXPECT_FALSE(tablet.player.friends.empty());
        EXPECT_FALSE(tablet.player.toInvite.empty());
    }
    auto social = std::make_shared<TestSocial>(socialId);
    Device phone(server.folder("phone"), server.address(), withSocial(social));
    phone.boot();
    ASSERT_TRUE(phone.settle());
    const std::string guestToken = phone.player.serverToken;
    ASSERT_FALSE(guestToken.empty());
    phone.play(1, true, 1000, 1);
    ASSERT_TRUE(phone.settle());
    // The guest wins level 2 while the server is away.
    server.stop();
    phone.play(2, true, 9999, 3);
    ASSERT_TRUE(phone.settle());
    ASSERT_EQ(phone.online->results.offlineGames.size(), 1u);
    server.start();

    socialLogin(phone);
    EXPECT_EQ(phone.player.fb_id, socialId);
    EXPECT_FALSE(phone.host.firstRun);
    EXPECT_NE(phone.player.serverToken, guestToken);
    // The record is the social account's, and the guest's win went to it.
    EXPECT_EQ(phone.player.levelLast(), 3);
    EXPECT_TRUE(phone.online->results.offlineGames.empty());
    EXPECT_EQ(phone.options.get(phone.options.userKey("", "_games")), "");
    ASSERT_TRUE(phone.player.progress.find(2));
    EXPECT_EQ(phone.player.progress.find(2)->score, 9999);
    EXPECT_EQ(phone.options.get(phone.options.appKey("_fb_id")), socialId);
    EXPECT_EQ(phone.options.get(phone.options.userKey(socialId, "_token")), phone.player.serverToken);
    EXPECT_FALSE(log.contains(phone.player.serverToken));
    EXPECT_FALSE(log.contains(guestToken));

    // A restart with the login kept logs in with the social account's token at once.
    phone.online.reset();
    Device again(server.folder("phone"), server.address(), withSocial(social));
    again.boot();
    again.passTime(0);
    for (int i = 0; i < 3; ++i) again.settle();
    EXPECT_EQ(again.player.levelLast(), 3);
    EXPECT_EQ(again.online->login.authN(), 1);
    EXPECT_FALSE(again.host.isOffline);
}

TEST(Social, CancelledAndFailedLoginsOfferConnectAgain) {
    harness::ServerFixture server;
    auto social = std::make_shared<TestSocial>(socialId);
    Device phone(server.folder("phone"), server.address(), withSocial(social));
    phone.boot();
    ASSERT_TRUE(phone.settle());
    phone.host.splash = true;
    struct Case {
        TestSocial::Outcome outcome;
        std::string failure;
        bool relogin;
    };
    for (const Case& c :
         {Case{TestSocial::Outcome::Cancel, "", false}, Case{TestSocial::Outcome::Failure, "network down", false},
          Case{TestSocial::Outcome::Failure, "error validating access token", true}}) {
        social->outcome = c.outcome;
        social->failure = c.failure;
        phone.shell.messages.clear();
        const int offered = phone.host.connectOffered;
        // A share waits for the login; the failed login drops it.
        phone.online->facade()->wallPost("I won!");
        phone.passTime(0);
        EXPECT_EQ(phone.host.connectOffered, offered + 1);
        EXPECT_EQ(phone.player.fb_id, "");
        EXPECT_EQ(phone.online->facade()->onConnectAction, "");
        // A failure that asks to log in again in the network's own app says so before the usual message.
        EXPECT_EQ(phone.shell.messages.size(), c.relogin ? 2u : 1u);
    }
    // A share as a guest runs once, after the login.
    social->outcome = TestSocial::Outcome::Success;
    phone.online->facade()->wallPost("Level 2: 5000");
    phone.passTime(0);
    ASSERT_EQ(social->shares.size(), 1u);
    EXPECT_EQ(social->shares[0], "Level 2: 5000");
    for (int i = 0; i < 6; ++i) phone.settle();
    EXPECT_EQ(social->shares.size(), 1u);
}

TEST(Social, AGuestAfterASocialPlayerLogsInToItsOwnAccount) {
    harness::ServerFixture server;
    std::string guestToken;
    {
        auto social = std::make_shared<TestSocial>(socialId);
        Device phone(server.folder("phone"), server.address(), withSocial(social));
        phone.boot();
        ASSERT_TRUE(phone.settle());
        guestToken = phone.player.serverToken;
        phone.play(1, true, 1000, 1);
        phone.play(2, true, 2000, 2);
        ASSERT_TRUE(phone.settle());
        socialLogin(phone);
        ASSERT_EQ(phone.player.fb_id, socialId);
    }
    // The next run finds nobody logged in to the social network: the guest plays on from where it was.
    Device again(server.folder("phone"), server.address(), withSocial(std::make_shared<TestSocial>(socialId)));
    again.boot();
    ASSERT_TRUE(again.settle());
    EXPECT_EQ(again.player.fb_id, "");
    EXPECT_EQ(again.player.serverToken, guestToken);
    EXPECT_EQ(again.player.levelLast(), 3);
    ASSERT_TRUE(again.player.progress.find(2));
    EXPECT_EQ(again.player.progress.find(2)->score, 2000);
}
