/*
 * Checks what a purchase does to the player and the server, how rows come and go on the shop's
 * tabs, and whether pictures and texts stay within their places. The behaviour tests share one
 * shop built by the fixture and read the outcome from `player`, `services` and `shell`. The layout
 * tests first give the kit an atlas with real sizes and then build a shop of their own, because
 * the plain kit has no "wins" pictures. Tabs count from 1 and rows from 0, except in removeButton.
 */
#include "game/screens/Shop.h"
#include "game/screens/TextMeasure.h"
#include "game/screens/TopBar.h"
#include "tests/game/screens/ScreenFixture.h"
#include "tests/game/screens/ShippedText.h"

namespace screens::testing {
namespace {

class ShopTest : public ScreenFixture {
protected:
    // The shop is left with its rows made and tab 1 shown. That matters because buyItem takes only
    // a row and acts on the tab that is open.
    ShopTest() {
        player.setLifes(3);
        overlays.topBar = std::make_shared<TopBar>(kit);
        shopBar = std::make_shared<Shop>(kit);
        shopBar->createItems();
        shopBar->changeTab(1);
    }
    std::shared_ptr<Shop> shopBar;
};

TEST_F(ShopTest, ABuyTakesTheCoinsAtOnceAndAsksTheServer) {
    player.setCoins(5);
    shopBar->buyItem(0);
    EXPECT_EQ(player.coins(), 4);
    EXPECT_EQ(player.lifes(), 4) << "a life is added at once";
    // The server is asked for the item's id, 2, and not for its row, 0.
    EXPECT_TRUE(services.called("buyItem 2"));
    EXPECT_EQ(shell.events.back(), "Shop/Buy/life1");
    player.lifeUnlim = 1e12;
    shopBar->buyItem(0);
    EXPECT_EQ(player.coins(), 3) << "unlimited lives: the coin still goes";
    EXPECT_EQ(player.lifes(), 4);
}

TEST_F(ShopTest, TooFewCoinsOrTheLimitBuyNothing) {
    player.setCoins(1);
    shopBar->changeTab(2);
    shopBar->buyItem(0);
    EXPECT_EQ(shell.messages.back(), "Not enough coins");
    // Still on the boosters: the change of tab waits for a timer, so only run below brings it
    // about.
    EXPECT_EQ(shopBar->currentTab(), 2);
    // The extra 0.05 s is about three frames, enough to carry the timer past its delay despite
    // rounding.
    run(Shop::coinsTabDelay + 0.05);
    EXPECT_EQ(shopBar->currentTab(), 3) << "the coins tab a second later";
    // Puts the second row at its limit. The row is drawn from the catalogue when tab 2 is opened
    // again below.
    shop.tab(2)[1].itemAmount = "10";
    // Plenty of coins, so that it is the limit and not the price that refuses the purchase.
    player.setCoins(50);
    shopBar->changeTab(2);
    EXPECT_TRUE(shopBar->maxShown(2, 1));
    EXPECT_FALSE(shopBar->maxShown(2, 0));
    shopBar->buyItem(1);
    EXPECT_EQ(shell.messages.back(), "You reach your limit");
    EXPECT_EQ(player.coins(), 50);
    // Holds for both refusals above, the one for coins and the one for the limit.
    EXPECT_TRUE(services.calls.empty());
    EXPECT_TRUE(shopBar->countShown(2, 0));
    shopBar->changeTab(1);
    EXPECT_FALSE(shopBar->countShown(1, 0)) << "no count on the lives tab";
}

TEST_F(ShopTest, BoosterCountsFollowTheServer) {
    // The fields i and j name the place of the count, tab 2 and row 1, and n is the number shown
    // there.
    player.boosters["swap1"] = {.n = 4, .i = 2, .j = 1, .id = "12"};
    shopBar->updateBoosters();
    EXPECT_EQ(shopBar->countText(2, 1), "4");
    // Tab 9 does not exist, and in the next call tab 2 has no row 7; both must be ignored without
    // touching a neighbouring count.
    shopBar->updateBooster(9, 0, 1);
    shopBar->updateBooster(2, 7, 1);
    EXPECT_EQ(shopBar->countText(2, 1), "4") << "a row that is not there changes nothing";
}

TEST_F(ShopTest, ExtraRowsComeAndGo) {
    int pressed = 0;
    shopBar->setVisible(true);
    // The plates and buy buttons belong to row slots that all tabs share, so this has a meaning
    // only while tab 3 is the open one.
    const auto nothingOnTheCoinsTab = [&] {
        return shopBar->rowCount(3) == 0 && !shopBar->rowBack(0)->visible() && !shopBar->buyButton(0)->visible();
    };
    shopBar->changeTab(3);
    EXPECT_TRUE(nothingOnTheCoinsTab()) << "no video: no row, and nothing that looks like one";
    shopBar->buyItem(0);
    EXPECT_TRUE(services.calls.empty());
    // The result is the new row's number, counted from 1, and 0 when the tab is full.
    EXPECT_EQ(shopBar->addButton(3, "video2", "Earn free coins", "", [&pressed] { ++pressed; }), 1);
    EXPECT_EQ(shopBar->addButton(3, "video2", "Second", "", [] {}), 2);
    shopBar->changeTab(3);
    // An extra row runs its own function in place of a purchase, which is why no server call
    // follows.
    shopBar->buyItem(0);
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(services.calls.empty()) << "an extra row costs nothing";
    EXPECT_TRUE(shopBar->buyButton(0)->visible() && shopBar->buyButton(0)->touchable()) << "it still takes the touch";
    EXPECT_FLOAT_EQ(shopBar->buyButton(0)->alpha(), 0) << "unseen, behind the row's long bar";
    EXPECT_FALSE(shopBar->rowBack(0)->visible()) << "the slot's plate would notch the long bar";
    shopBar->changeTab(2);
    EXPECT_FLOAT_EQ(shopBar->buyButton(0)->alpha(), 1) << "a catalogue row shows its price on it";
    EXPECT_TRUE(shopBar->rowBack(0)->visible());
    shopBar->changeTab(3);
    // Rows are numbered from 1 here, as addButton gave them, and later ones move up. Removing
    // number 1 twice therefore empties a tab of two.
    shopBar->removeButton(3, 1);
    EXPECT_EQ(shopBar->rowCount(3), 1);
    shopBar->removeButton(3, 1);
    EXPECT_TRUE(nothingOnTheCoinsTab()) << "the last video gone, the tab is empty again";
    shopBar->addButton(3, "video2", "Second", "", [] {});
    // Only one row is left, so number 5 removes nothing.
    shopBar->removeButton(3, 5);
    EXPECT_EQ(shopBar->rowCount(3), 1);
    // One row and four more make five, the most a tab holds.
    for (int i = 0; i < 4; ++i) shopBar->addButton(3, "video2", "More", "", [] {});
    EXPECT_EQ(shopBar->rowCount(3), 5);
    EXPECT_EQ(shopBar->addButton(3, "video2", "Full", "", [] {}), 0) << "a full tab takes no more";
}

TEST_F(ShopTest, TheMatStaysOnALandscapeStage) {
    auto wins = std::make_shared<engine::Atlas>();
    for (const auto& [name, w, h] : {std::tuple{"back2", 520, 460},
                                     {"backbooster", 390, 360},
                                     {"tab1", 88, 54},
                                     {"tab2", 88, 58},
                                     {"close2", 70, 70}})
        wins->add(name, engine::Texture::fromPixels(w, h, std::vector<uint8_t>(size_t(w) * h * 4, 255)));
    // Holds the local `wins` by reference, so the kit may ask for an atlas only while this test
    // body runs.
    kit.atlas = [&](std::string_view name) { return name == "wins" ? wins : name == "items" ? items : nullptr; };
    // A fresh shop, since the fixture's one was built before these pictures were available.
    auto shown = std::make_shared<Shop>(kit);
    const auto& mat = shown->childAt(0);
    // Stops the test if another picture comes first, as the bounds below would then measure the
    // wrong thing.
    ASSERT_FLOAT_EQ(mat->width(), 520) << "the mat is the shop's first picture";
    // As the application places it in landscape: at the centre, its content 50 units low, h / 800 x 1.3.
    for (const auto& [w, h] : {std::pair{1280.0f, 720.0f}, {1024.0f, 768.0f}, {1920.0f, 1080.0f}}) {
        stage->setSize(w, h);
        stage->addChild(shown);
        shown->setPivotY(-50);
        // At a height of 720 the scale is 1.17: the mat's 460 units take 538.2 on the stage, and
        // the pivot lowers the content by 58.5.
        shown->setScale(h / 800 * 1.3f);
        shown->setPosition(w / 2, h / 2);
        const engine::Rect onStage = mat->bounds(stage.get());
        EXPECT_LE(onStage.y + onStage.height, h) << w << " x " << h;
        EXPECT_GE(onStage.y, 0) << w << " x " << h;
    }
}

// What a text sprite's ink covers, in the coordinates of its parent.
engine::Rect inkInParent(const engine::Container& sprite) {
    // The ink comes in the sprite's own coordinates, so pivot, scale and position are applied by
    // hand; rotation is not considered. With x 100, pivot 10 and scale 2, ink from 15 with a width
    // of 30 covers 110 to 170.
    const engine::Rect ink = inkBounds(sprite);
    return {sprite.x() + (ink.x - sprite.pivotX()) * sprite.scaleX(),
            sprite.y() + (ink.y - sprite.pivotY()) * sprite.scaleY(), ink.width * sprite.scaleX(),
            ink.height * sprite.scaleY()};
}

TEST_F(ShopTest, TitlesStayOnTheirTabsAndCountsBesideTheirIconsInEveryLanguage) {
    if (!fontsBaked()) GTEST_SKIP() << "the fonts are not baked in this build";
    auto wins = shippedAtlas("wins");
    kit.atlas = [&](std::string_view name) { return name == "wins" ? wins : items; };
    // The widest count a row can hold.
    for (int tab : {2, 4})
        for (auto& item : shop.tab(tab)) item.itemAmount = "10";
    // The tab's picture is clear at its sides and has a dark rim inside them.
    constexpr float tabRim = 5;
    // The row's plate has rounded ends.
    constexpr float plateEnd = 6;
    for (const std::string& code : shippedLanguages) {
        ShippedSprites shipped(code);
        // Built after kit.atlas is replaced, so it carries the shipped pictures. It refers to
        // `shipped`, which lives as long as this pass of the loop.
        ScreenKit shippedKit = kitWith(shipped.language, shipped.sprites);
        Shop shown(shippedKit);
        shown.createItems();
        for (int tab = 1; tab <= Shop::tabs; ++tab) {
            shown.changeTab(tab);
            // Measures the glyphs and not the text box, which may be wider than what is drawn.
            // Title and tab are compared by their places within the shop.
            const engine::Rect ink = inkInParent(*shown.tabTitle(tab));
            const auto& face = shown.activeTab(tab);
            EXPECT_GE(ink.x, face->x() + tabRim) << code << " tab " << tab;
            EXPECT_LE(ink.right(), face->x() + face->width() - tabRim) << code << " tab " << tab;
        }
        // Tab 3 is left out: it has no catalogue rows, only those that addButton brings.
        for (int tab : {1, 2, 4}) {
            for (int row = 0; row < shown.rowCount(tab); ++row) {
                const engine::Rect label = inkInParent(*shown.label(tab, row));
                // The plates are shared by the tabs, so the labels of each tab can be measured
                // against them without opening it.
                const engine::Rect plate = shown.rowBack(row)->bounds(&shown);
                EXPECT_GE(label.x, plate.x + plateEnd)
                    << code << ": the label " << tab << "/" << row << " is on its plate";
                EXPECT_LE(label.right(), plate.right() - plateEnd) << code << ": the label " << tab << "/" << row;
            }
        }
        // Only the booster tabs are checked for counts; the lives tab shows none. From left to
        // right a row has its icon, its count and then its plate, and the count must fit the gap
        // between.
        for (int tab : {2, 4}) {
            for (int row = 0; row < shown.rowCount(tab); ++row) {
                const engine::Rect count = inkInParent(*shown.count(tab, row));
                const engine::Rect icon = shown.icon(tab, row)->bounds(&shown);
                EXPECT_GE(count.x, icon.right())
                    << code << ": the count " << tab << "/" << row << " is clear of its icon";
                EXPECT_LE(count.right(), shown.rowBack(row)->x()) << code << ": and of the row's plate";
            }
        }
    }
}

TEST_F(ShopTest, TheCloseButtonStaysOnAStageTurnedUpright) {
    auto wins = shippedAtlas("wins");
    kit.atlas = [&](std::string_view name) { return name == "wins" ? wins : items; };
    // Set before the shop is made, so that it is built for a phone.
    mode.isMobile = true;
    auto shown = std::make_shared<Shop>(kit);
    stage->addChild(shown);
    // Made on a wide stage, then turned; placed as the application places it on a tall phone stage.
    for (const auto& [w, h] : {std::pair{720.0f, 1280.0f}, {1080.0f, 1920.0f}, {600.0f, 1280.0f}}) {
        stage->setSize(w, h);
        // Has to follow setSize, as the shop was made for the wide stage and places its parts anew
        // here.
        shown->onResize();
        shown->setPivotY(-50);
        // The scale grows with the width, so the room right of the centre is the same in shop
        // units on all three stages: 730 / 2.8, about 260.7.
        shown->setScale(w / 730 * 1.4f);
        shown->setPosition(w / 2, h / 2);
        EXPECT_LE(shown->closeButton()->bounds(stage.get()).right(), w) << w << " x " << h;
    }
}

TEST_F(ShopTest, PressingTheShownTabPlaysNoClick) {
    int clicks = 0;
    // Counts plays and gives no channel back. It refers to `clicks`, so it must not be played
    // after the test body ends.
    struct Counting : platform::Sound {
        explicit Counting(int& n) : n(n) {}
        std::shared_ptr<platform::Channel> play(bool, float) override {
            ++n;
            return nullptr;
        }
        double seconds() const override { return 0; }
        int& n;
    };
    auto click = std::make_shared<Counting>(clicks);
    // Replaced after the fixture's shop was built, and still heard, because the shop asks the kit
    // for the sound when it plays one.
    kit.sound = [click](std::string_view name) -> std::shared_ptr<platform::Sound> {
        return name == "click" ? click : nullptr;
    };
    // Tab 1 is already open from the fixture's constructor.
    shopBar->onClickTab(1);
    EXPECT_EQ(clicks, 0);
    shopBar->onClickTab(2);
    EXPECT_EQ(clicks, 1);
    // The next click goes to a tab that is not open, so the silence comes from this setting alone.
    soundOn = false;
    shopBar->onClickTab(3);
    EXPECT_EQ(clicks, 1) << "sounds off, no click";
}

}  // namespace
}  // namespace screens::testing
