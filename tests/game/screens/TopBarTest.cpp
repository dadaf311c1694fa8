/*
 * Drives the top bar without a server or a window: the fixture's kit supplies recording fakes, and
 * run moves time forward. Many tests first put a fake map or level into services.scene, because
 * the bar acts by the kind of scene it finds there. A handler or a touch then changes the bar, and
 * the outcome is read from the player, the store, or the calls noted by services and shell. Tests
 * of the countdown and the slide depend on exact amounts of time, so their run calls can't be
 * reordered or merged freely.
 */
#include <regex>

#include "game/screens/LevelHooks.h"
#include "game/screens/Shop.h"
#include "game/screens/TopBar.h"
#include "tests/game/screens/ScreenFixture.h"

namespace screens::testing {
namespace {

// Keeps what the bar asks of a level, the last wait flag and the number of exits, for the tests to
// read. The positions are filled in by the test of the hidden report.
class FakeLevel : public core::Scene, public LevelHooks {
public:
    explicit FakeLevel(engine::animation::Clock& clock) : Scene(clock) {}
    bool isLevel() const override { return true; }
    void setWaitHelp(bool waiting) override { waitHelp = waiting; }
    void exitLevel() override { ++exits; }
    std::string historyCurrent() const override { return "5|1|18|42|112"; }
    std::vector<std::vector<int>> historyPositions() const override { return positions; }
    int prizeCounter() const override { return 0; }
    void showMapScene() override {}
    void recreateGame() override {}
    bool waitHelp = false;
    int exits = 0;
    std::vector<std::vector<int>> positions;
};

// Counts the calls of checkLevel, by which the preview test sees that the map was told of the new
// highest level.
class FakeMap : public core::Scene {
public:
    explicit FakeMap(engine::animation::Clock& clock) : Scene(clock) {}
    bool isMap() const override { return true; }
    void checkLevel() override { ++checks; }
    int checks = 0;
};

// Its show does nothing, since the countdown only depends on whether this screen is visible.
class FakeStartScreen : public core::StartScreenRole {
public:
    void show(int) override {}
};

class TopBarTest : public ScreenFixture {
protected:
    // Tests that change lives count from these five.
    TopBarTest() {
        player.setLifes(5);
        bar = std::make_shared<TopBar>(kit);
        stage->addChild(bar);
    }
    // An empty string means that no digits are drawn, not that the time is zero.
    std::string countdown() { return bar->timerText()->numChildren() ? textOf(bar->timerText()->childAt(0)) : ""; }
    std::shared_ptr<TopBar> bar;
};

TEST_F(TopBarTest, LivesAndCoinsAreDrawnAndKept) {
    // The argument is a change, not a new total: 5 + 5 = 10.
    bar->updateLifes(5);
    EXPECT_EQ(player.lifes(), 10) << "no upper bound";
    EXPECT_EQ(store.values["tobrello_lifes"], "10");
    EXPECT_EQ(bar->lifeShift, 7) << "a second digit moves the coins right by 20 - 13";
    player.setCoins(3);
    // 3 - 5 would be -2, which is held at 0.
    bar->updateCoins(-5);
    EXPECT_EQ(player.coins(), 0) << "coins never go below 0";
    EXPECT_EQ(bar->coinShift, 0);
    player.setCoins(120);
    // Without an argument the coins stay at 120 and are only redrawn. Three digits shift by 40,
    // which is 20 for each digit after the first.
    bar->updateCoins();
    EXPECT_EQ(bar->coinShift, 40);

    // The time is 1000 and the unlimited lives last until 5000, so the loss is ignored. The shift
    // also falls from 7 back to 0, although the player still has ten lives.
    millis = 1000;
    player.lifeUnlim = 5000;
    bar->updateLifes(-1);
    EXPECT_EQ(player.lifes(), 10) << "unlimited lives ignore the change";
    EXPECT_EQ(bar->lifeShift, 0);
    // At 6000 the end at 5000 has passed. The same call first clears the unlimited lives and then
    // takes one away: 10 - 1 = 9.
    millis = 6000;
    bar->updateLifes(-1);
    EXPECT_EQ(player.lifeUnlim, 0) << "past their end they are over";
    EXPECT_EQ(player.lifes(), 9);
}

TEST_F(TopBarTest, TheLevelNumberStaysOnItsPlaque) {
    // The fixture's bar was built before this texture was added, so the test adds it first and
    // then makes a bar of its own.
    items->add("level_panel", engine::Texture::fromPixels(86, 48, std::vector<uint8_t>(86 * 48 * 4, 255)));
    auto levelBar = std::make_shared<TopBar>(kit);
    stage->addChild(levelBar);
    handOver.level = 173;
    levelBar->updateLevel();
    levelBar->showLevel();
    run(1);
    // The number is a container with the text field inside it, hence the two steps down to the
    // glyphs.
    const auto& number = levelBar->levelText()->childAt(0);
    const auto& field = std::dynamic_pointer_cast<engine::Container>(number)->childAt(0);
    const engine::Rect glyphs = std::dynamic_pointer_cast<engine::TextField>(field)->textBounds();
    // The corners are taken to stage coordinates, so that the scales and offsets of the containers
    // between count when they are compared with the plaque.
    const engine::Point top = field->localToGlobal({glyphs.x, glyphs.y});
    const engine::Point bottom = field->localToGlobal({glyphs.x + glyphs.width, glyphs.y + glyphs.height});
    const engine::Rect plaque = levelBar->levelPanel()->bounds(nullptr);
    EXPECT_GE(top.y, plaque.y);
    EXPECT_LE(bottom.y, plaque.y + plaque.height);
    EXPECT_NEAR((top.y + bottom.y) / 2, plaque.y + plaque.height / 2, 0.01) << "centred on it";
    EXPECT_GE(top.x, plaque.x);
    EXPECT_LE(bottom.x, plaque.x + plaque.width);
}

TEST_F(TopBarTest, AHighlightGoesWhenThePointerLeavesTheBar) {
    bar->setVisible(true);
    // A pivot of 0 is the bar's place when it has fully slid in. Without it the point 20, 20 would
    // not have to lie on the heart.
    bar->setPivotY(0);
    bar->onResize();
    touch(platform::TouchPhase::Hover, 20, 20);
    EXPECT_TRUE(bar->heartIcon()->filter()) << "the heart is lit under the pointer";
    touch(platform::TouchPhase::Hover, 640, 600);
    EXPECT_FALSE(bar->heartIcon()->filter()) << "and goes out when the pointer leaves the bar";
    touch(platform::TouchPhase::Hover, 20, 20);
    // The bar no longer takes touches from here on, yet the highlight lit just before must still
    // be cleared by the next movement.
    bar->setTouchable(false);  // a pop-up dims the scene and the bar
    touch(platform::TouchPhase::Hover, 640, 600);
    EXPECT_FALSE(bar->heartIcon()->filter()) << "no highlight is left behind under a pop-up";
}

TEST_F(TopBarTest, TheCountdownAsksTheServerWhenItRunsOut) {
    services.scene = std::make_shared<FakeMap>(clock);
    // A time of 0 does not end at once: the countdown shows 0;02 after one second and 0;01 after
    // two, and asks the server on the third.
    bar->setRegeneration(0, 4);
    // The extra hundredth keeps the checks just past a whole second, so that they do not depend on
    // rounding.
    run(1.01);
    EXPECT_EQ(countdown(), "0;02");
    run(1);
    EXPECT_EQ(countdown(), "0;01");
    EXPECT_TRUE(bar->timerPanel()->visible());
    EXPECT_FALSE(services.called("getLifeRegenerationRemain"));
    run(1);
    EXPECT_TRUE(services.called("getLifeRegenerationRemain"));
    EXPECT_EQ(countdown(), "") << "nothing drawn while the server is asked";
    EXPECT_FALSE(bar->timerPanel()->visible());
}

TEST_F(TopBarTest, OfflineACountdownGivesALife) {
    services.offline = true;
    services.scene = std::make_shared<FakeMap>(clock);
    // The second argument replaces the fixture's five lives with three, which is why the end of
    // this countdown brings the player to four.
    bar->setRegeneration(TopBar::offlineRegenerationTime, 3);
    run(1.01);
    EXPECT_EQ(countdown(), "29;59");
    // The text is placed by its length: 29;59 starts at 30, and 0;01, one character shorter,
    // starts at 42.
    EXPECT_FLOAT_EQ(bar->timerText()->childAt(0)->x(), 30);
    // 29;59 is 1799 seconds, so 1798 more leave exactly one.
    run(1798);
    EXPECT_EQ(countdown(), "0;01");
    EXPECT_FLOAT_EQ(bar->timerText()->childAt(0)->x(), 42);
    run(1);
    EXPECT_EQ(player.lifes(), 4);
    EXPECT_EQ(countdown(), "30;00") << "the next countdown starts at once";
    run(1.01);
    EXPECT_EQ(countdown(), "29;59");
    // With four lives the next one fills the player up. The countdown must then stop, and the
    // three seconds run afterwards must not add a sixth.
    bar->setRegeneration(1, 4);
    run(4.05);
    EXPECT_EQ(player.lifes(), 5) << "full lives start no new countdown";
    EXPECT_FALSE(bar->timerPanel()->visible());
    EXPECT_FALSE(bar->countingDown()) << "so that the next life spent starts one";
    run(3);
    EXPECT_EQ(player.lifes(), 5);
}

TEST_F(TopBarTest, TheCountdownHangsClearOfThePagesTitle) {
    services.scene = std::make_shared<FakeMap>(clock);
    // Ten minutes are far longer than the test runs, so the tag can't vanish because the time is
    // up.
    bar->setRegeneration(600, 2);
    run(1.01);
    ASSERT_TRUE(bar->timerPanel()->visible());
    // In landscape the map's page title lies under the lives: the tag hangs right of the coins.
    const float coinsRight = bar->coinPlate()->x() + bar->coinPlate()->width();
    EXPECT_GT(bar->timerPanel()->x(), coinsRight);
    // A thousand more coins widen the plate, so a tag placed once from the old width would end up
    // over it.
    bar->updateCoins(1000);
    EXPECT_GT(bar->timerPanel()->x(), bar->coinPlate()->x() + bar->coinPlate()->width()) << "and follows them";
    stage->setSize(720, 1280);
    bar->onResize();
    EXPECT_LT(bar->timerPanel()->x(), bar->coinPlate()->x()) << "in portrait, under the heart";
    // The start screen would cover it there: it waits until the screen closes.
    auto startScreen = std::make_shared<FakeStartScreen>();
    overlays.startScreen = startScreen;
    // The bar looks at the start screen as time runs, so a second has to pass before the change
    // shows on the tag.
    run(1);
    EXPECT_FALSE(bar->timerPanel()->visible());
    startScreen->setVisible(false);
    run(1);
    EXPECT_TRUE(bar->timerPanel()->visible());
}

TEST_F(TopBarTest, ALongCountdownTitleIsDrawnNarrowerRatherThanSmaller) {
    // Letters and the space get the same width of 10, so the width of a title follows from its
    // number of characters alone.
    for (char32_t c = U'a'; c <= U'z'; ++c) gold->addGlyph({c, {}, 0, 0, 10});
    gold->addGlyph({U' ', {}, 0, 0, 10});
    // The locale text has to be replaced and the language changed before the bar is made, because
    // the title is read from the panel of the new bar. Child 1 of the panel is the title's
    // container.
    const auto titleOf = [&](const std::string& title) {
        english = "<locale><timerTitle>" + title + "</timerTitle></locale>";
        language.changeLanguage("en_US");
        auto made = std::make_shared<TopBar>(kit);
        return std::dynamic_pointer_cast<engine::Container>(made->timerPanel()->childAt(1));
    };
    const auto fieldOf = [](const engine::ContainerPtr& sprite) {
        return std::dynamic_pointer_cast<engine::TextField>(sprite->childAt(0));
    };
    // Eleven characters at 9 each are 99 wide, well within 150, so this title keeps its full
    // scale.
    const auto shortTitle = titleOf("new life in");
    EXPECT_FLOAT_EQ(shortTitle->scaleX(), 1);
    // Nineteen characters are 171 wide at size 18: narrowed into the tag's 150, at the size of a short title.
    const auto longTitle = titleOf("a new life comes in");
    EXPECT_FLOAT_EQ(fieldOf(longTitle)->layout().size, fieldOf(shortTitle)->layout().size);
    // The width of the field is still 171; only its container is narrowed, to about 150 / 171 =
    // 0.88.
    EXPECT_NEAR(fieldOf(longTitle)->textBounds().width * longTitle->scaleX(), 150, 0.5);
    // Both stand in the middle of the tag's strip.
    for (const auto& title : {shortTitle, longTitle}) {
        const engine::Rect glyphs = fieldOf(title)->textBounds();
        // The glyph box is measured inside the container, so its middle is scaled before the
        // container's own place is added.
        EXPECT_NEAR(title->x() + (glyphs.x + glyphs.width / 2) * title->scaleX(), 83.5, 0.5);
    }
}

TEST_F(TopBarTest, NoCountdownInALevel) {
    services.scene = std::make_shared<FakeLevel>(clock);
    bar->showLevel();
    // On a map this call starts a countdown, as the tests above show; with a level as the scene
    // nothing may be drawn.
    bar->setRegeneration(600, 2);
    run(2.01);
    EXPECT_EQ(countdown(), "");
    EXPECT_FALSE(bar->timerPanel()->visible());
}

TEST_F(TopBarTest, TheHelpStopsTheLevelAndTheShopClosesProperly) {
    auto level = std::make_shared<FakeLevel>(clock);
    services.scene = level;
    auto shopBar = std::make_shared<Shop>(kit);
    overlays.shopBar = shopBar;
    // The shop has to be open for this, since opening the help is expected to close it.
    shopBar->setVisible(true);
    bar->onHelpHandler();
    EXPECT_TRUE(shell.called("openShop 0")) << "the shop closes through the application, ending its pause";
    EXPECT_TRUE(bar->help()->visible());
    EXPECT_TRUE(level->waitHelp);
    EXPECT_EQ(shell.fades, 1);
    // The same handler opens and closes the help, so the second call has to undo the wait flag and
    // the fade of the first.
    bar->onHelpHandler();
    EXPECT_FALSE(bar->help()->visible());
    EXPECT_FALSE(level->waitHelp) << "closed by the level's Back key, the timer runs again";
    EXPECT_EQ(shell.unfades, 1);
    // Forgets the earlier openShop 0, so that the check below can only be met by exitHandler.
    shell.calls.clear();
    bar->exitHandler();
    EXPECT_TRUE(shell.called("openShop 0"));
    EXPECT_EQ(level->exits, 1);
}

TEST_F(TopBarTest, SwitchesFlipStoreAndCountTowardsTheCodes) {
    auto map = std::make_shared<FakeMap>(clock);
    services.scene = map;
    // One press has to reach three places: the shared flag, the scene on show and the store.
    bar->onSoundHandler();
    EXPECT_FALSE(soundOn);
    EXPECT_FALSE(map->enableSound);
    EXPECT_EQ(store.values["enableSound"], "0");
    bar->onMusicHandler();
    EXPECT_FALSE(music.enableMusic);
    EXPECT_EQ(store.values["enableMusic"], "0");
    // The two switches are counted apart, as a code is a pair of both counts.
    EXPECT_EQ(bar->codes.soundCounter, 1);
    EXPECT_EQ(bar->codes.musicCounter, 1);
}

TEST_F(TopBarTest, ThePreviewKeepsTheRealLevelAndNeverStoresIt) {
    auto map = std::make_shared<FakeMap>(clock);
    services.scene = map;
    // The preview is to raise levelLast() from 12 to levelMax, 173, and to keep the real 12 in
    // levelLast1.
    player.progress.levelLast = 12;
    player.levelMax = 173;
    int stored = 0;
    // Counts announcements of a changed level; a listener could take one as the order to keep the
    // new number.
    auto listening = player.levelChanged.listen([&stored](int) { ++stored; });
    // A pair is sound presses, then music presses. The first pair gives lives, the second the
    // preview, and the last two are the developer codes. With {1, 0} in front, a single press of
    // sound brings five lives.
    bar->codes = ToggleCodes({{{1, 0}, {2, 0}, {9, 9}, {9, 8}}});
    bar->onSoundHandler();  // five lives
    EXPECT_EQ(player.lifes(), 10);
    // Now {1, 0} is the second pair, so the same single press enters the preview. A match sets the
    // counts back to 0, so one further press enters it again.
    bar->codes = ToggleCodes({{{9, 9}, {1, 0}, {9, 9}, {9, 8}}});
    bar->onSoundHandler();
    EXPECT_EQ(player.levelLast1, 12);
    EXPECT_EQ(player.levelLast(), 173);
    EXPECT_EQ(map->checks, 1);
    // By now levelLast() is 173. Were it taken for the real level again, the 12 in levelLast1
    // would be lost.
    bar->onSoundHandler();  // a second entry
    EXPECT_EQ(player.levelLast1, 12) << "the real highest level survives";
    EXPECT_EQ(stored, 0) << "nobody is told to keep the preview's level";
}

TEST_F(TopBarTest, DeveloperCodesOnlyForTheFixedPlayer) {
    settings.set("toggle_developer_server_id", "77");
    // The third pair is reached by one press of sound, the fourth by one of sound and one of
    // music.
    bar->codes = ToggleCodes({{{9, 9}, {9, 8}, {1, 0}, {1, 1}}});
    player.serverId = "78";
    // The counts fit the third pair, but 78 is not the id in the settings, so no key is sent and
    // the count is not reset.
    bar->onSoundHandler();
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(bar->codes.soundCounter, 1) << "counting goes on";
    // Without this the next press would make two, and {1, 0} would be missed.
    bar->codes.clear();
    player.serverId = "77";
    bar->onSoundHandler();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].code, 48);
    // The match has set both counts to 0, so one press of music and one of sound now make {1, 1},
    // the fourth pair.
    bar->onMusicHandler();
    bar->onSoundHandler();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[1].code, 86);
    EXPECT_TRUE(keys[1].shift);
}

TEST_F(TopBarTest, HoldingTheHeartInALevelSendsOneReport) {
    auto level = std::make_shared<FakeLevel>(clock);
    level->positions = {{18, 5, 1}, {18, 5, 2}};
    player.fb_id = "";
    player.playerName = "Mika";
    bar->setVisible(true);
    bar->setPivotY(0);
    bar->onResize();
    services.scene = std::make_shared<FakeMap>(clock);
    touch(platform::TouchPhase::Began, 20, 20);
    // Slightly longer than the hold needs, so the report would be due if the scene were a level.
    run(HiddenReport::holdSeconds + 0.1);
    EXPECT_TRUE(http.pending.empty()) << "on the map nothing is sent";
    touch(platform::TouchPhase::Ended, 20, 20);
    EXPECT_TRUE(shell.called("openShop 1")) << "the release is a tap on the heart";

    services.scene = level;
    touch(platform::TouchPhase::Began, 20, 20);
    run(HiddenReport::holdSeconds + 0.1);
    ASSERT_EQ(http.pending.size(), 1u);
    const auto& request = http.pending[0].request;
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.url, "http://127.0.0.1:9/levels/reports.php");
    // The report starts with a line break, which is %0A in the encoded body.
    EXPECT_EQ(request.body.rfind("bugs=%0A", 0), 0u) << request.body;
    // Decoded this is ", , Mika": the place of the id stays between its commas even when it is
    // empty.
    EXPECT_NE(request.body.find("%2C%20%2C%20Mika"), std::string::npos) << "a guest has an empty id";
    EXPECT_FALSE(bar->heartIcon()->visible());
    // Status 0 with an error is a request that got no reply. The heart is hidden while the report
    // is under way and must return however it ends.
    http.answer({.status = 0, .error = "refused"});
    EXPECT_TRUE(bar->heartIcon()->visible()) << "back after a failure too";
}

TEST(HiddenReportText, LinesOfTheReport) {
    // Of the positions only the last two are written, the newest first: {5, 6}, then {3, 4}, while
    // {1, 2} is left out.
    const std::string text =
        HiddenReport::bugReport("Tue Dec 29 08:16:09 GMT+0000 2026", "42", "Ann", "5|1|18|7", {{1, 2}, {3, 4}, {5, 6}});
    EXPECT_EQ(text, "\nTue Dec 29 08:16:09 GMT+0000 2026, 42, Ann\n5|1|18|7\n" + HiddenReport::positionCode({5, 6}) +
                        "\n" + HiddenReport::positionCode({3, 4}) + "\n");
    // With fewer than two positions the missing lines are simply dropped, and an empty id or name
    // keeps its comma.
    EXPECT_EQ(HiddenReport::bugReport("d", "", "", "h", {{1}}),
              "\nd, , \nh\n" + HiddenReport::positionCode({1}) + "\n");
    EXPECT_EQ(HiddenReport::bugReport("d", "", "", "h", {}), "\nd, , \nh\n");
    // Time 0 is written in local time, so west of Greenwich it is still Wed Dec 31 1969. The
    // pattern therefore takes both days and any offset.
    const std::string date = HiddenReport::dateText(0);
    EXPECT_TRUE(
        std::regex_match(date, std::regex("(Thu Jan 1|Wed Dec 31) \\d\\d:\\d\\d:\\d\\d GMT[+-]\\d{4} 19(70|69)")))
        << date;
}

TEST(ToggleCodeCount, OrderOfPressesDoesNotMatterAndAMatchStartsAgain) {
    // The presses below run music, sound, music, sound, sound, which makes three of sound and two
    // of music: the first pair, {3, 2}.
    ToggleCodes codes({{{3, 2}, {5, 5}, {1, 9}, {2, 9}}});
    codes.musicPressed();
    EXPECT_FALSE(codes.soundPressed(false));
    codes.musicPressed();
    EXPECT_FALSE(codes.soundPressed(false));
    EXPECT_EQ(codes.soundPressed(false), ToggleCode::Lives);
    EXPECT_EQ(codes.soundCounter + codes.musicCounter, 0);
    // Music stays at 0 here, so three presses of sound do not meet {3, 2}, nor do five meet {5,
    // 5}.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(codes.soundPressed(false));
    EXPECT_FALSE(codes.soundPressed(false)) << "past every sound count nothing matches";
    EXPECT_EQ(readTogglePair(" 7, 3"), (std::pair<int, int>{7, 3}));
    // A missing or unreadable number spoils the whole pair. Counts start at 0 and go up, so -1
    // can't be matched by any presses.
    EXPECT_EQ(readTogglePair("7"), (std::pair<int, int>{-1, -1}));
    EXPECT_EQ(readTogglePair("a,3"), (std::pair<int, int>{-1, -1}));
}

// Adds nothing to its base; it gives the tests of the slide a suite name of their own.
class TopBarSlideTest : public TopBarTest {};

TEST_F(TopBarSlideTest, OnAPhoneTheReadyMapStillPaysTheInviteAward) {
    mode.isMobile = true;
    services.scene = std::make_shared<FakeMap>(clock);
    bar->showTopBar();
    run(1.25);
    EXPECT_TRUE(services.called("onMapReady")) << "the coins taken off at the start come back with the award";
}

TEST_F(TopBarSlideTest, SlidesInAndOutWithTheMapBelowIt) {
    auto map = std::make_shared<FakeMap>(clock);
    services.scene = map;
    bar->showTopBar();
    EXPECT_TRUE(services.transition) << "level starts wait for the slide";
    EXPECT_TRUE(bar->visible());
    // Midway the pivot is still above 0, so the bar is partly out of sight; at 1.25 seconds in all
    // it is in place.
    run(0.6);
    EXPECT_GT(bar->pivotY(), 0);
    run(0.65);
    EXPECT_FLOAT_EQ(bar->pivotY(), 0);
    EXPECT_FALSE(services.transition);
    EXPECT_TRUE(services.called("onMapReady")) << "on a computer the page greets the player";
    EXPECT_NEAR(bar->paddingTop(), bar->barHeight(), 1e-3);

    bar->hideTopBar(0.2);
    EXPECT_FALSE(map->touchable()) << "the map waits while the bar leaves";
    // Just past the 0.2 seconds of the slide, so that its end has been handled.
    run(0.21);
    EXPECT_FALSE(bar->visible());
    EXPECT_TRUE(map->touchable()) << "a build without a splash screen gives the map its touches back";
    EXPECT_NEAR(bar->paddingTop(), 0, 1e-3);
    const float likeRise = bar->likeButton()->pivotY();
    EXPECT_GT(likeRise, 0);
    EXPECT_LT(likeRise, bar->likeButton()->height() / 2) << "the invite button rises for 0.3 s";
}

TEST_F(TopBarSlideTest, AMapBelowTheBarMeetsTheTopWhenTheBarHasGone) {
    services.scene = std::make_shared<FakeMap>(clock);
    // The map starts at the top of the stage, so its later y comes wholly from the bar pushing it
    // down.
    services.map = ScreenServices::MapPlace{0, 0, 720.0f / 1024};
    bar->showTopBar();
    run(1.3);
    ASSERT_NEAR(services.map->y, bar->barHeight(), 1e-3);
    // A slide of no time has no steps between: its end still takes the map up, leaving no gap.
    bar->hideTopBar(0);
    run(0.05);
    EXPECT_FALSE(bar->visible());
    EXPECT_FLOAT_EQ(services.map->y, 0);
}

TEST_F(TopBarSlideTest, AZoomedOutMapFollowsTheBarAndAZoomedInOneStays) {
    services.scene = std::make_shared<FakeMap>(clock);
    // Tall: the map fills the stage's height at 720 / 1024.
    services.map = ScreenServices::MapPlace{0, 0, 720.0f / 1024};
    bar->setVisible(true);
    bar->setPivotY(0);
    // Called directly, without a slide, so that the map's place depends only on the bar's pivot
    // and the map's scale.
    bar->shiftMap();
    EXPECT_NEAR(services.map->y, bar->paddingTop(), 1e-3);
    EXPECT_LT(services.map->scale, 720.0f / 1024) << "it shrinks towards the height below the bar";
    // A scale of 2 is well above 720 / 1024, about 0.7, at which the map just fills the height.
    services.map = ScreenServices::MapPlace{0, 0, 2};
    bar->shiftMap();
    EXPECT_FLOAT_EQ(services.map->y, 0) << "a zoomed-in map does not move";
}

}  // namespace
}  // namespace screens::testing
