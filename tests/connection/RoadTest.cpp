// The client against the local server over loopback HTTP: the road of a player from the first login through a
// purchase, results, a lost server, offline wins and restarts, until every result is delivered.
#include <gtest/gtest.h>

#include "Harness.h"
#include "ServerFixture.h"
#include "connection/ResultQueue.h"

using harness::Device;

namespace {

int stars(const core::Player& player, int level) {
    const core::LevelProgress* entry = player.progress.find(level);
    return entry && entry->played ? entry->stars : -1;
}

}  // namespace

TEST(Road, LoginPurchaseResultsOfflineRestartAndDelivery) {
    harness::ServerFixture server;
    const std::string folder = server.folder("phone");
    std::string token;
    {
        Device phone(folder, server.address());
        phone.boot();
        ASSERT_TRUE(phone.settle());
        // The first login: a new player of the server.
        EXPECT_FALSE(phone.player.serverToken.empty());
        token = phone.player.serverToken;
        EXPECT_GT(std::stoi(phone.player.serverId), 1000);
        EXPECT_EQ(phone.player.levelLast(), 1);
        EXPECT_EQ(phone.player.levelMax, 173);
        EXPECT_EQ(phone.player.lifes(), 5);
        EXPECT_EQ(phone.player.coins(), 30);
        EXPECT_FALSE(phone.mode.enableKeys);
        EXPECT_FALSE(phone.host.isOffline);
        EXPECT_EQ(phone.host.gameStarts, 1);
        EXPECT_EQ(phone.options.get(phone.options.userKey("", "_token")), token);

        // A purchase: the shop takes the price off and asks the server, which counts the booster.
        const core::ShopItem* swap = phone.shop.find("swap1");
        ASSERT_TRUE(swap && swap->itemString);
        phone.player.setCoins(phone.player.coins() - 2);
        phone.online->calls.soap_buyItem(swap->itemId);
        EXPECT_FALSE(phone.host.shopTouchable);
        ASSERT_TRUE(phone.settle());
        EXPECT_TRUE(phone.host.shopTouchable);
        EXPECT_EQ(phone.player.boosters["swap1"].n, 1);

        // A result, delivered at once.
        phone.play(1, true, 4200, 2);
        ASSERT_TRUE(phone.settle());
        EXPECT_EQ(phone.player.levelLast(), 2);
        EXPECT_TRUE(phone.online->results.offlineGames.empty());
        EXPECT_EQ(phone.player.lifes(), 5);

        // The server goes away: three wins are kept and queued.
        server.stop();
        phone.play(2, true, 5100, 3);
        ASSERT_TRUE(phone.settle());
        EXPECT_TRUE(phone.host.isOffline);
        phone.play(3, true, 5300, 1);
        phone.play(4, true, 6100, 2);
        ASSERT_TRUE(phone.settle());
        EXPECT_EQ(phone.online->results.offlineGames.size(), 3u);
        EXPECT_EQ(phone.player.levelLast(), 5);
    }
    {
        // A restart while the server is away: the game plays from what it stored.
        Device phone(folder, server.address());
        phone.boot();
        ASSERT_TRUE(phone.settle());
        EXPECT_TRUE(phone.host.isOffline);
        EXPECT_EQ(phone.host.localStarts, 0);  // a phone starts locally when its assets are in, not from the login
        EXPECT_EQ(phone.player.levelLast(), 5);
        EXPECT_EQ(stars(phone.player, 3), 1);
        EXPECT_EQ(phone.online->results.offlineGames.size(), 3u);
    }
    server.start();
    {
        // The server is back: the next run's record keeps the levels the queue opened, and the batch goes out.
        Device phone(folder, server.address());
        phone.boot();
        ASSERT_TRUE(phone.settle());
        ASSERT_TRUE(phone.settle());
        EXPECT_FALSE(phone.host.isOffline);
        EXPECT_EQ(phone.player.serverToken, token);
        EXPECT_TRUE(phone.online->results.offlineGames.empty());
        EXPECT_EQ(phone.player.levelLast(), 5);
        EXPECT_EQ(stars(phone.player, 2), 3);
        EXPECT_EQ(stars(phone.player, 3), 1);
        EXPECT_EQ(stars(phone.player, 4), 2);
        EXPECT_EQ(phone.options.get(phone.options.userKey("", "_games")), "");
    }
    {
        // And the server has them: a new run's record alone shows them.
        Device phone(folder, server.address());
        phone.boot();
        ASSERT_TRUE(phone.settle());
        EXPECT_EQ(phone.player.levelLast(), 5);
        EXPECT_EQ(stars(phone.player, 4), 2);
        EXPECT_EQ(phone.player.progress.find(4)->score, 6100);
        EXPECT_EQ(phone.player.boosters["swap1"].n, 1);
        EXPECT_EQ(phone.player.coins(), 28);
    }
}
