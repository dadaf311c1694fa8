// The player's stored progress, the signals the screens listen to, leaderboards and the developer keys.
#include <gtest/gtest.h>

#include "game/core/LevelProgress.h"
#include "game/core/Player.h"
#include "game/core/Ratings.h"
#include "game/core/RunMode.h"
#include "game/core/ShopCatalogue.h"

using namespace core;

// The text has four parts split by bars: the last level, then scores, stars and replays. Each list
// opens and closes with a comma, and its first entry belongs to level 1, so "3|,100,200,|" gives
// level 2 a score of 200.
TEST(Progress, ReadsAndWritesTheStoredText) {
    Progress progress = Progress::read("3|,100,200,|,1,2,|,a,b,", 209);
    EXPECT_EQ(progress.levelLast, 3);
    ASSERT_TRUE(progress.find(1) && progress.find(2));
    EXPECT_EQ(progress.find(1)->score, 100);
    EXPECT_EQ(progress.find(1)->stars, 1);
    EXPECT_EQ(progress.find(1)->replay, "a");
    EXPECT_EQ(progress.find(2)->replay, "b");
    // Level 3 has been reached but has no result. It may be absent or present but unplayed; both
    // are fine.
    EXPECT_FALSE(progress.find(3) && progress.find(3)->played);
    EXPECT_EQ(progress.text(), "3|,100,200,|,1,2,|,a,b,");
    EXPECT_EQ(Progress::read(progress.text(), 209).text(), progress.text());

    // Damaged texts read like a new game's, with level 2 as the last. "1|2" shows that a text with
    // parts missing is dropped whole, since its leading 1 is not used.
    for (const char* fallback : {"", "2|,|,|,", "garbage", "1|2"}) {
        const Progress p = Progress::read(fallback, 209);
        EXPECT_EQ(p.levelLast, 2) << fallback;
        EXPECT_FALSE(p.find(1) && p.find(1)->played) << fallback;
    }
    EXPECT_EQ(Progress::read("500|,|,|,", 161).levelLast, 162);        // held at levelMax + 1
    EXPECT_EQ(Progress::read("-4|,|,|,", 161).levelLast, 1);           // absurd values stay in range
    EXPECT_EQ(Progress::read("99999999999|,|,|,", 209).levelLast, 2);  // not a number reads as the default
    // Stars are held at 3, however many are stored.
    EXPECT_EQ(Progress::read("2|,5|,9|,", 209).find(1)->stars, 3);
}

TEST(Player, SignalsOnlyOnChangeAndStopWithTheHandle) {
    Player player;
    std::vector<int> heard;
    {
        // The handle keeps the listener connected and ends with the block, so the 3 set afterwards
        // is not heard.
        platform::Handle handle = player.lifesChanged.listen([&](int lifes) { heard.push_back(lifes); });
        player.setLifes(5);
        player.setLifes(5);
        player.setLifes(4);
    }
    player.setLifes(3);
    // The second 5 is missing because setting the same value sends nothing.
    EXPECT_EQ(heard, (std::vector<int>{5, 4}));
    EXPECT_EQ(player.boosters.size(), 4u);
}

TEST(Player, ListenersMayLeaveWhileTheSignalIsSent) {
    Signal<> signal;
    int first = 0, second = 0;
    // Declared before the first listener, whose lambda captures it by reference, and filled only
    // after that lambda exists. The second send resets it again when it is already empty.
    platform::Handle b;
    platform::Handle a = signal.listen([&] {
        ++first;
        b.reset();  // the second listener leaves during the send and is not called
    });
    b = signal.listen([&] { ++second; });
    signal.send();
    signal.send();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);
}

TEST(ShopCatalogue, Defaults) {
    ShopCatalogue shop;
    int tab = 0, slot = 0;
    ShopItem* swap = shop.find("swap1", &tab, &slot);
    ASSERT_TRUE(swap);
    EXPECT_EQ(tab, ShopCatalogue::boostersTab);
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(swap->buttonString, "2");
    EXPECT_TRUE(shop.tab(ShopCatalogue::coinsTab).empty());
    // A tab number out of range gives an empty tab instead of failing.
    EXPECT_TRUE(shop.tab(9).empty());
}

TEST(Ratings, SamplesStayOnLevelOneOnly) {
    Ratings ratings = Ratings::withSamples(Settings::defaults());
    ASSERT_TRUE(ratings.find(1) && ratings.find(2) && ratings.find(3));
    EXPECT_EQ(ratings.find(1)->size(), 4u);
    EXPECT_EQ(ratings.find(2)->front().score, 22255);
    EXPECT_EQ(ratings.find(3)->back().id, "sample-11");
    EXPECT_FALSE(ratings.find(4));
    ratings.store(1, {{"x", "", 5}});
    ratings.store(2, {{"x", "", 5}});
    // Storing a row leaves level 1 at its four entries, while on level 2 the stored list replaces
    // the samples.
    EXPECT_EQ(ratings.find(1)->size(), 4u);
    EXPECT_EQ(ratings.find(2)->size(), 1u);
}

// There are two ways in: an id that reads in full as a number in the permitted range, with 999
// inside and 1000 outside, or a social id equal to the setting. Two empty texts don't count as
// equal, or each guest would get in while the setting is empty.
TEST(RunMode, DeveloperKeysNeedAMatchThatIsReallyThere) {
    Settings settings = Settings::defaults();
    EXPECT_TRUE(RunMode::opensDeveloperKeys(settings, "999", ""));
    EXPECT_FALSE(RunMode::opensDeveloperKeys(settings, "1000", ""));
    EXPECT_FALSE(RunMode::opensDeveloperKeys(settings, "", ""));  // a guest with an empty setting
    EXPECT_FALSE(RunMode::opensDeveloperKeys(settings, "-5", ""));
    EXPECT_FALSE(RunMode::opensDeveloperKeys(settings, "12abc", ""));
    ASSERT_EQ(settings.set("developer_keys_social_id", "42"), "");
    // 5000 is too high to open the keys by itself, so the match on "42" is what does it.
    EXPECT_TRUE(RunMode::opensDeveloperKeys(settings, "5000", "42"));
    EXPECT_FALSE(RunMode::opensDeveloperKeys(settings, "5000", "43"));
}
