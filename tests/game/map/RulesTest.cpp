// The map's rules that need no display: the slot table read from the road's own file, page arithmetic,
// label words, avatar places, the award text and the daily prize's icon.
#include <gtest/gtest.h>

#include "game/map/AwardText.h"
#include "game/map/DailyBonus.h"
#include "game/map/PageRules.h"
#include "game/map/SlotTable.h"

using namespace map;

// Slots 0, 5 and 29 are the first slot, the first slot of the second column and the last slot, so
// a row lost or shifted along the way shows in at least one of them. Ring and stars places are
// compared for slot 29 alone.
TEST(SlotTable, TheRoadFileHoldsTheTellingRows) {
    const SlotTable& t = SlotTable::builtIn();
    EXPECT_EQ(t[0].icon, (engine::Point{264, 194}));
    EXPECT_EQ(t[0].road, (engine::Point{165, 205}));
    EXPECT_EQ(t[0].label, (engine::Point{111, 143}));
    EXPECT_FLOAT_EQ(t[0].labelTurn, -0.13f);
    EXPECT_EQ(t[5].icon, (engine::Point{461, 830}));
    EXPECT_EQ(t[5].road, (engine::Point{561, 850}));
    EXPECT_EQ(t[5].label, (engine::Point{627, 803}));
    EXPECT_FLOAT_EQ(t[5].labelTurn, 0.21f);
    EXPECT_EQ(t[29].icon, (engine::Point{1931, 181}));
    EXPECT_EQ(t[29].ring, (engine::Point{1941, 158}));
    EXPECT_EQ(t[29].stars, (engine::Point{1921, 165}));
    EXPECT_EQ(t[29].road, (engine::Point{1832, 145}));
    EXPECT_EQ(t[29].label, (engine::Point{1776, 76}));
    EXPECT_FLOAT_EQ(t[29].labelTurn, 0.08f);
}

TEST(SlotTable, TheRoadSnakesAndIconsAlternateSides) {
    const SlotTable& t = SlotTable::builtIn();
    for (int s = 0; s < SlotTable::slots; ++s) {
        // Five slots make a column: slots 0 to 4 run down the page with y growing, 5 to 9 run back
        // up. A column's first slot has no neighbour above or below it to compare with, so it is
        // left out.
        const bool down = (s / 5) % 2 == 0;
        if (s % 5 != 0) {
            EXPECT_EQ(t[s].road.y > t[s - 1].road.y, down) << "slot " << s;
        }
        // Even slots have the icon on the right up to slot 9, odd ones from slot 10 on. Slots 9
        // and 10 therefore both have it on the left.
        const bool right = (s % 2 == 0) == (s < 10);
        EXPECT_EQ(t[s].icon.x > t[s].road.x, right) << "slot " << s;
        // The avatar stands on the other side of the road from the icon.
        EXPECT_EQ(avatarSide(s) < 0, right) << "slot " << s;
    }
}

TEST(SlotTable, AFaultyTableIsNamed) {
    const std::string header =
        "slot\troad_x\troad_y\ticon_x\ticon_y\tring_x\tring_y\tstars_x\tstars_y\tlabel_x\tlabel_y\tlabel_turn\n";
    struct Case {
        std::string text, error;
    };
    const Case cases[] = {
        {"", "empty"},
        {"slot\troad\n", "line 1: 2 columns"},
        {header + "0\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t0.1\n", "1 slots, expected 30"},
        {header + "1\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t0.1\n", "line 2: slot 1 where slot 0 belongs"},
        {header + "0\t1\tx\t3\t4\t5\t6\t7\t8\t9\t10\t0.1\n", "road_y \"x\" is no number"},
        {header + "0\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t0.5\n", "label_turn 0.5"},
        {header + "0\t1\t5000\t3\t4\t5\t6\t7\t8\t9\t10\t0.1\n", "far off the page"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SlotTable::parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(PageRules, PagesSlotsAndTheComingSoonSlot) {
    EXPECT_EQ(pageOfLevel(1), 1);
    EXPECT_EQ(pageOfLevel(30), 1);
    EXPECT_EQ(pageOfLevel(31), 2);
    EXPECT_EQ(pageOfLevel(210), 7);
    // Held between the first and the last page.
    EXPECT_EQ(pageOfLevel(0), 1);
    // Thirty levels to a page would put level 5000 on page 167; the result is held at 7.
    EXPECT_EQ(pageOfLevel(5000), 7);
    EXPECT_EQ(heldPage(9), 7);
    EXPECT_EQ(slotOfLevel(31), 0);
    EXPECT_EQ(slotOfLevel(180), 29);
    // Page 6 holds levels 151 to 180, so level 161 is in slot 10 and the result is the slot after
    // it.
    EXPECT_EQ(maxLevelSlot(6, 161), 11);
    EXPECT_EQ(maxLevelSlot(5, 161), noSlot);
    // After a page's last level the result is 30, one past the table's last index, so it must not
    // be used to look up a slot.
    EXPECT_EQ(maxLevelSlot(6, 180), 30);
    EXPECT_FLOAT_EQ(columnTilt(4), 0);
    EXPECT_FLOAT_EQ(columnTilt(5), 0.24f);
    EXPECT_FLOAT_EQ(columnTilt(29), 0.24f);
}

TEST(PageRules, LabelsAndColours) {
    EXPECT_EQ(labelText(31, 1, "en_US"), "31.Set");
    EXPECT_EQ(labelText(1, 0, "de_DE"), "1.Tutorial");
    // The two trailing spaces belong to the expected word; trimming the label would fail here.
    EXPECT_EQ(labelText(7, 4, "ru_RU"), "7.Соя  ");
    EXPECT_EQ(labelText(8, 14, "fr_FR"), "8.Time");
    EXPECT_EQ(labelText(9, 12, "ru_RU"), "9.Время");
    // A type without a word, known or not, still gives the number and its dot.
    EXPECT_EQ(labelText(9, 2, "en_US"), "9.");
    EXPECT_EQ(labelText(9, 99, "en_US"), "9.");
    EXPECT_EQ(pageColours(1).text, 0xFD262Eu);
    EXPECT_EQ(pageColours(4).road, 0xD76D33u);
    EXPECT_EQ(pageColours(7).text, 0xD0080Au);
}

TEST(PageRules, AvatarPlaces) {
    const engine::Point road{100, 200};
    EXPECT_EQ(playerAnchor(0, road), (engine::Point{42, 222}));
    EXPECT_EQ(playerAnchor(1, road), (engine::Point{138, 222}));
    // The sides swap at slot 10, so it matches slot 1 and not slot 0: 100 + 38 = 138, against 100
    // - 58 = 42.
    EXPECT_EQ(playerAnchor(10, road), (engine::Point{138, 222}));
    EXPECT_EQ(playerAnchor(11, road), (engine::Point{42, 222}));
    EXPECT_EQ(friendAnchor(0, road, false), (engine::Point{52, 222}));
    EXPECT_EQ(friendAnchor(0, road, true), (engine::Point{102, 222}));
    EXPECT_EQ(walkEnd(12, road), (engine::Point{148, 222}));
}

TEST(AwardText, SplitsAroundTheDisc) {
    struct Case {
        std::string text, first, second;
    };
    // The spaces around the marker go when it has one on both sides, but a space before a marker
    // that ends the text stays. Anything from a second marker on is dropped.
    const Case cases[] = {
        {"Your gift NNN New friends in game!", "Your gift", "New friends in game!"},
        {"友達NNNゲーム", "友達", "ゲーム"},
        {"Arkadaşlarından NNN", "Arkadaşlarından ", ""},
        {"A NNN b NNN c", "A", "b"},
        {"", "Your gain is", "Spend it smartly!"},
        {"no marker here", "Your gain is", "Spend it smartly!"},
    };
    for (const Case& c : cases) {
        // The second argument is split in the same way when the text is empty or has no marker.
        const auto [first, second] = splitAward(c.text, "Your gain is NNN Spend it smartly!");
        EXPECT_EQ(first, c.first) << c.text;
        EXPECT_EQ(second, c.second) << c.text;
    }
}

TEST(DailyPrize, TheNameChoosesTheIcon) {
    EXPECT_EQ(DailyBonus::prizeIndex("life1"), 0);
    EXPECT_EQ(DailyBonus::prizeIndex("swap1"), 1);
    EXPECT_EQ(DailyBonus::prizeIndex("destroy1"), 2);
    EXPECT_EQ(DailyBonus::prizeIndex("time60"), 3);
    EXPECT_EQ(DailyBonus::prizeIndex("seconds30"), 3);
    EXPECT_EQ(DailyBonus::prizeIndex("5moves"), 4);
    // The name contains both "life" and "time", and life has to win.
    EXPECT_EQ(DailyBonus::prizeIndex("lifetime"), 0);
    // A name that matches nothing gets the same index as swap1.
    EXPECT_EQ(DailyBonus::prizeIndex("hammer"), 1);
}
