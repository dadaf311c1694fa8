// What start-up loads, and the lives that come back while the game was closed.
#include <algorithm>

#include <gtest/gtest.h>

#include "game/core/AssetQueues.h"
#include "game/core/OfflineRefill.h"

using namespace core;

namespace {

// Names of the queued files that begin with the prefix, in queue order. The empty default matches
// each file. Prefixes are plain text, so "border" finds border2.xml but "items" doesn't find a
// file in a folder.
std::vector<std::string> files(const std::vector<AssetEntry>& queue, std::string_view prefix = "") {
    std::vector<std::string> out;
    for (const AssetEntry& entry : queue) {
        if (entry.file.starts_with(prefix)) out.push_back(entry.file);
    }
    return out;
}

}  // namespace

TEST(AssetQueues, BordersFollowThePlayersPageAndAreLoadedOnce) {
    struct Case {
        int levelLast, levelMax;
        std::vector<std::string> first, second;
    };
    const std::vector<std::string> all = {"border2.xml", "border3.xml", "border4.xml",
                                          "border5.xml", "border6.xml", "border7.xml"};
    // A map page has 30 levels and the first has no border of its own. Level 30 therefore needs
    // none early, 31 opens page 2 and needs border2, and 61 opens page 3. With just 30 levels in
    // all there is a single page, so neither queue has a border.
    const Case cases[] = {
        {30, 161, {}, all},
        {31, 161, {"border2.xml"}, {"border3.xml", "border4.xml", "border5.xml", "border6.xml", "border7.xml"}},
        {61, 209, {"border3.xml"}, {"border2.xml", "border4.xml", "border5.xml", "border6.xml", "border7.xml"}},
        {16, 30, {}, {}},
    };
    for (const Case& c : cases) {
        const auto first = firstQueue({c.levelLast, c.levelMax, false, ""});
        EXPECT_EQ(files(first, "border"), c.first) << c.levelLast;
        std::set<std::string, std::less<>> loaded;
        // Loaded assets are known by name without the ending, so "border2.xml" goes in as
        // "border2". With the ending left on, the second queue would not recognise it and would
        // list the border again.
        for (const std::string& file : c.first) loaded.insert(file.substr(0, file.find('.')));
        EXPECT_EQ(files(secondQueue({c.levelLast, c.levelMax, false, ""}, loaded), "border"), c.second) << c.levelLast;
    }
    EXPECT_EQ(mapPageOf(30), 1);
    EXPECT_EQ(mapPageOf(31), 2);
}

TEST(AssetQueues, FirstQueueHoldsWhatTheMapAndTextsNeedInOrder) {
    // Level 45 lies on page 2, which is why border2.xml stands among the expected files.
    const auto first = firstQueue({45, 209, false, ""});
    const std::vector<std::string> expected = {
        "menu.xml",         "red1.fnt",         "wins.xml",         "border2.xml",      "locale/en_US.xml",
        "locale/ru_RU.xml", "locale/fr_FR.xml", "locale/de_DE.xml", "locale/es_ES.xml", "locale/it_IT.xml",
        "locale/tr_TR.xml", "locale/jp_JP.xml", "gold.fnt",         "goldjapan.fnt"};
    EXPECT_EQ(files(first), expected);
    // The suffix is kept apart from the file name, so the names can be compared above without it.
    // Index 4 is the English text file, the first of the locales.
    EXPECT_EQ(first[4].suffix, "?1.49");
    EXPECT_EQ(first.back().suffix, "?1.1111.49");
    EXPECT_TRUE(std::all_of(first.begin(), first.end(), [](auto& e) { return e.required; }));
}

TEST(AssetQueues, SecondQueueFollowsThemeAndDevice) {
    // A highest level of 30 keeps borders out of this queue.
    const auto page = secondQueue({1, 30, false, ""}, {});
    EXPECT_EQ(files(page, "invite").size(), 1u);
    EXPECT_EQ(files(page, "items").front(), "items.xml");
    EXPECT_EQ(files(page, "mp3/").size(), 31u);
    EXPECT_EQ(files(page, "mp3/").back(), "mp3/game_loop.mp3");

    const auto phone = secondQueue({1, 30, true, "valentine"}, {});
    EXPECT_TRUE(files(phone, "invite").empty());
    EXPECT_EQ(files(phone, "holydays/"),
              (std::vector<std::string>{"holydays/valentine/items.xml", "holydays/valentine/prize.mp3"}));
    // The theme's own items file takes the place of the plain one, so the two are never queued
    // together here.
    EXPECT_TRUE(files(phone, "items").empty());

    // Three assets are already loaded. They are matched by whole name: "texture" drops texture.png
    // but leaves textures.png, and "click" takes one sound off the 31 counted above.
    const auto afterLogo = secondQueue({1, 30, false, ""}, {"gameback2", "texture", "click"});
    EXPECT_TRUE(files(afterLogo, "gameback2").empty());
    EXPECT_TRUE(files(afterLogo, "texture.png").empty());
    EXPECT_EQ(files(afterLogo, "textures.png").size(), 1u);
    EXPECT_EQ(files(afterLogo, "mp3/").size(), 30u);
}

TEST(AssetQueues, PicturesDrawnLongAfterStartUpArePacked) {
    // The other pages' borders, the friend picker, the shop's prices and, unless the texts are Japanese, their font.
    auto packed = [](const std::vector<AssetEntry>& queue) {
        std::vector<std::string> out;
        for (const AssetEntry& entry : queue)
            if (entry.packed) out.push_back(entry.file);
        return out;
    };
    EXPECT_EQ(packed(firstQueue({45, 209, false, ""})), std::vector<std::string>{"goldjapan.fnt"});
    // The fifth value says that the texts are Japanese. The Japanese font is then needed at once,
    // so it is no longer packed.
    EXPECT_TRUE(packed(firstQueue({45, 209, false, "", true})).empty());
    EXPECT_EQ(packed(secondQueue({45, 209, false, ""}, {"border2"})),
              (std::vector<std::string>{"invite.xml", "border3.xml", "border4.xml", "border5.xml", "border6.xml",
                                        "border7.xml", "goldcurrency.fnt"}));
}

// The theme becomes a folder name in the queue, as in holydays/valentine/items.xml, so it must
// match a known name exactly. A different case, a path around the name or an unlisted theme gives
// the empty text, which means no theme.
TEST(AssetQueues, OnlyShippedThemesCount) {
    EXPECT_EQ(knownTheme("valentine"), "valentine");
    for (const char* bad : {"", "../../etc", "Valentine", "valentine/../x", "halloween"})
        EXPECT_EQ(knownTheme(bad), "");
}

TEST(OfflineRefill, LivesComeBackByTheHalfHour) {
    // Times are in seconds. The stored time is given relative to the 100000 at which counting
    // starts.
    struct Case {
        int lifes;
        int64_t passed;
        int expectLifes;
        int64_t countdown;
        bool redraw;
        int64_t stored;  // after the last refill
    };
    // With 3 lives and 2000 seconds, one life returns at 1800; 200 seconds already count towards
    // the next, leaving 1600, and the stored time moves to 1800, not 2000, so those 200 aren't
    // lost. Once the five lives are full, as after 4000 seconds, the countdown is 0 and the stored
    // time is simply now. After 1000 seconds nothing has come back, so nothing is redrawn and the
    // stored time stays.
    const Case cases[] = {
        {3, 10000, 5, 0, true, 10000},  {3, 9000, 5, 0, true, 9000}, {3, 4000, 5, 0, true, 4000},
        {3, 2000, 4, 1600, true, 1800}, {3, 1000, 3, 800, false, 0}, {0, 1800, 1, 1800, true, 1800},
        {1, 4000, 3, 1400, true, 3600},
    };
    for (const Case& c : cases) {
        const auto refill = OfflineRefill::compute(c.lifes, 100000, 100000 + c.passed);
        ASSERT_TRUE(refill) << c.passed;
        EXPECT_EQ(refill->lifes, c.expectLifes) << c.passed;
        EXPECT_EQ(refill->countdown, c.countdown) << c.passed;
        EXPECT_EQ(refill->redraw, c.redraw) << c.passed;
        EXPECT_EQ(refill->storedTime, 100000 + c.stored) << c.passed;
    }
    // With lives already full there is nothing to compute, and the result is empty. Callers must
    // check it before use.
    EXPECT_FALSE(OfflineRefill::compute(5, 0, 100000));
    // A game started again ten seconds later goes on counting down where it was.
    const auto first = OfflineRefill::compute(3, 100000, 101000);
    // The first call left the stored time at 100000, so 1010 seconds have passed and 1800 - 1010 =
    // 790 remain. Had it stored the current time instead, each restart would begin the half hour
    // anew.
    const auto again = OfflineRefill::compute(first->lifes, first->storedTime, 101010);
    EXPECT_EQ(again->countdown, 790);
    EXPECT_EQ(again->lifes, 3);
}

TEST(OfflineRefill, AStoredTimeAheadOfTheServerTakesNothingAway) {
    // The time passed comes out negative here. It counts as none, so the lives stay and a full
    // half hour is left to wait.
    const auto refill = OfflineRefill::compute(3, 500000, 100000);
    ASSERT_TRUE(refill);
    EXPECT_EQ(refill->lifes, 3);
    EXPECT_EQ(refill->countdown, 1800);
    EXPECT_FALSE(refill->redraw);
}
