// The overlay layout for the stage sizes that matter: landscape, portrait and a square between them.
#include <gtest/gtest.h>

#include "game/Layout.h"

using namespace game::layout;

TEST(Layout, LandscapeStage) {
    EXPECT_NEAR(iScale(1280, 720), 1.7534, 1e-4);
    EXPECT_NEAR(messageBar(1280, 720).scale, 0.9542, 1e-4);
    EXPECT_NEAR(messageBar(1280, 720).stripWidth * messageBar(1280, 720).scale, 1280, 1e-3);
    EXPECT_NEAR(shop(1280, 720, true).scale, 1.17, 1e-4);
    EXPECT_FLOAT_EQ(shop(1280, 720, false).x, 640);
    EXPECT_NEAR(popupScale(1280, 720), 0.8675, 1e-4);
    const Placed daily = dailyButton(1280, 720);
    EXPECT_NEAR(daily.scale, 1.0410, 1e-4);
    EXPECT_NEAR(daily.x, 1255.0, 0.05);
    EXPECT_NEAR(daily.y, 699.2, 0.05);
    const Placed rewards = rewardsButton(1280, 720);
    EXPECT_NEAR(rewards.scale, 1.3012, 1e-4);
    EXPECT_NEAR(rewards.x, 314 * 720 / 1016.0 + 15.6, 0.05);  // right of the map page's Back
    EXPECT_NEAR(rewards.y, 707.0, 0.05);
    EXPECT_NEAR(giftPivotX(1280, 720), (730 * 0.86747 - 1280) / 2, 0.01);
}

TEST(Layout, PortraitAndSquareStages) {
    EXPECT_NEAR(iScale(720, 1280), 0.9863, 1e-4);
    EXPECT_NEAR(shop(720, 1280, true).scale, 1.3808, 1e-4);
    EXPECT_NEAR(shop(720, 1280, false).scale, 1.0849, 1e-4);
    EXPECT_NEAR(giftPivotX(720, 1280), (730 * iScale(720, 1280) - 720) / 2, 1e-3);
    // A square falls on the landscape side for the bar and the shop, on the portrait side for the popups.
    EXPECT_NEAR(messageBar(800, 800).scale, 1.0602, 1e-4);
    EXPECT_NEAR(shop(800, 800, true).scale, 1.3, 1e-5);
    EXPECT_NEAR(popupScale(800, 800), 1.0959, 1e-4);
}

TEST(Layout, FriendPickerAndDailyRow) {
    const PickerLayout small = friendPicker(1280, 720, 5.5);
    EXPECT_FLOAT_EQ(small.placed.scale, 3.2f);
    EXPECT_FLOAT_EQ(small.closeX, 448);
    const PickerLayout narrow = friendPicker(500, 900, 10);
    EXPECT_FLOAT_EQ(narrow.placed.scale, 1.25f);
    const PickerLayout large = friendPicker(1280, 720, 10);
    EXPECT_FLOAT_EQ(large.placed.scale, 1.1f);
    EXPECT_FLOAT_EQ(large.closeX, 510);
    EXPECT_FLOAT_EQ(large.placed.x, 640 - 302.5f);
    EXPECT_FLOAT_EQ(dailyIconX(1000, 0, 10), 330);
    EXPECT_FLOAT_EQ(dailyIconX(1000, 4, 5), 750);
}
