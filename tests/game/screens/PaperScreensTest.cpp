/*
 * Runs the start and end screens against fakes and checks what they ask for and where their parts
 * stand. A test first sets the player, services, ratings or kit, then calls show(), presses a
 * handler and looks for recorded calls such as "showMap 2" or for changed visibility. Layout tests
 * build their own screen after replacing kit.atlas, and bring bounds into one coordinate space
 * before comparing them. Tests on shipped texts repeat this for each shipped language and are
 * skipped where the fonts are not baked.
 */
#include "game/screens/EndScreen.h"
#include "game/screens/LevelHooks.h"
#include "game/screens/StartScreen.h"
#include "game/screens/TextMeasure.h"
#include "game/screens/TopBar.h"
#include "tests/game/screens/ScreenFixture.h"
#include "tests/game/screens/ShippedText.h"

namespace screens::testing {
namespace {

// Makes a level with a single goal; the other two goal slots stay zero. The 16 leading numbers end
// with the 9 x 9 board size, and 81 cells follow. The star scores match those in
// EndScreenTest::result().
levels::LevelArray levelOf(int type, int goal, int count) {
    levels::LevelArray level = {type, 1, 5, 0, 20, goal, count, 0, 0, 0, 0, 1000, 2000, 3000, 9, 9};
    level.resize(level.size() + 81, 1);
    return level;
}

// Answers isMap() with true, which lets a test close the start screen as if it stood over the map.
class FakeMap : public core::Scene {
public:
    explicit FakeMap(engine::animation::Clock& clock) : Scene(clock) {}
    bool isMap() const override { return true; }
};

// Scene and level hooks in one object, so the end screen can reach the hooks through
// services.scene. Calls to go to the map or play again are counted instead of carried out.
class FakeLevel : public core::Scene, public LevelHooks {
public:
    explicit FakeLevel(engine::animation::Clock& clock) : Scene(clock) {}
    bool isLevel() const override { return true; }
    void setWaitHelp(bool) override {}
    void exitLevel() override {}
    std::string historyCurrent() const override { return ""; }
    std::vector<std::vector<int>> historyPositions() const override { return {}; }
    int prizeCounter() const override { return 7; }
    void showMapScene() override { ++toMap; }
    void recreateGame() override { ++again; }
    float topPanelsBottom() const override { return panelsBottom; }
    // Nothing sets these back between shows; a test that loops over cases has to do it itself.
    int toMap = 0, again = 0;
    // Set this before show(): it is the lower edge of the level's panels, and the Close button has
    // to stand below it.
    float panelsBottom = 0;
};

// Levels 20 and 21 differ in type, 1 against 11, and so cover both kinds of booster hole. Setting
// levelLast to 21 gives the arrow test its upper end. The screen is built with the fixture's
// default atlas, so tests that need other pictures make a second one.
class StartScreenTest : public ScreenFixture {
protected:
    StartScreenTest() {
        overlays.topBar = std::make_shared<TopBar>(kit);
        handOver.levelEdited[20] = levelOf(1, 4, 10);
        handOver.levelEdited[21] = levelOf(11, 4, 10);
        screen = std::make_shared<StartScreen>(kit);
        stage->addChild(screen);
        player.progress.levelLast = 21;
    }
    std::shared_ptr<StartScreen> screen;
};

// Takes the obstacles away one at a time, which also fixes the order of the refusals: login,
// coins, the item's limit, then the server token. Reordering the checks in buyItem() would change
// the messages expected here.
TEST_F(StartScreenTest, ABoosterIsBoughtForCoinsOrExplainedWhyNot) {
    screen->show(20);
    // One coin is too little as well, yet the guest is told to log in, so the login is checked
    // before the price.
    player.setCoins(1);
    screen->buyItem(2, 0);
    EXPECT_EQ(shell.messages.back(), "Log in with Facebook to continue") << "a guest";
    // Waits longer than the shop delay, to show that a guest's refusal does not lead to the coins
    // tab.
    run(2);
    EXPECT_FALSE(shell.called("openShop 3"));
    player.fb_id = "42";
    screen->buyItem(2, 0);
    EXPECT_EQ(shell.messages.back(), "Not enough coins");
    run(StartScreen::shopDelay + 0.05);
    EXPECT_TRUE(shell.called("openShop 3")) << "the coins tab a second later";
    player.setCoins(30);
    // The limit is tested on the second item, so the first one can still be bought below.
    shop.tab(2)[1].itemAmount = "10";
    screen->buyItem(2, 1);
    EXPECT_EQ(shell.messages.back(), "You reach your limit");
    screen->buyItem(2, 0);
    // One call is allowed for, because showing a level online without rows may already have asked
    // for them.
    EXPECT_TRUE(services.calls.size() <= 1) << "no server token, nothing bought";
    player.serverToken = "t";
    screen->buyItem(2, 0);
    // The price of 3 comes off the 30 coins straight away; the test gives no answer from the
    // server in between.
    EXPECT_EQ(player.coins(), 27) << "the coins go at once";
    EXPECT_TRUE(services.called("buyItem 13"));
}

// A level shows one of holes 2 and 3, depending on its type. Going from level 20 to 21 on the same
// screen also proves that the hole of the first is hidden again.
TEST_F(StartScreenTest, ShowsTheHoleOfItsKindOfLevel) {
    screen->show(20);
    EXPECT_TRUE(screen->hole(2)->visible());
    EXPECT_FALSE(screen->hole(3)->visible());
    screen->show(21);
    EXPECT_FALSE(screen->hole(2)->visible());
    EXPECT_TRUE(screen->hole(3)->visible());
    EXPECT_TRUE(screen->count(3)->visible());
    EXPECT_TRUE(services.called("getLevel 21")) << "online without rows, the leaderboard is asked for";
}

TEST_F(StartScreenTest, TheTitleLiesOnAPanelThreeHundredWide) {
    auto wins = std::make_shared<engine::Atlas>();
    wins->add("level_panel", engine::Texture::fromPixels(86, 48, std::vector<uint8_t>(86 * 48 * 4, 255)));
    // Has to be replaced before the next line, since the screen takes its pictures while it is
    // being built.
    kit.atlas = [this, wins](std::string_view name) { return name == "items" ? items : wins; };
    auto titled = std::make_shared<StartScreen>(kit);
    const auto& panel = *titled->levelPanel();
    // The picture is 86 wide, which at a scale of 1.5 gives 129. Reaching 300 means it is
    // stretched to 200 before scaling, while the height stays unstretched at 48 * 1.5 = 72.
    EXPECT_NEAR(panel.width(), 300, 0.01) << "its scale of 1.5 included";
    EXPECT_NEAR(panel.height(), 48 * 1.5f, 0.01);
    EXPECT_NEAR(panel.bounds(titled.get()).x, -150, 0.01) << "centred on the paper";
}

// Title ink is measured in the title's own space, so both corners go through global coordinates
// into the screen's space, where the panel was measured too. The levels cover numbers of one, two
// and three digits. The rim is kept clear at the left and right; above and below, the panel's
// outer edge is the limit.
TEST_F(StartScreenTest, TheTitleStaysOnItsPanelInEveryLanguageUpToTheLastLevel) {
    if (!fontsBaked()) GTEST_SKIP() << "the fonts are not baked in this build";
    auto wins = shippedAtlas("wins");
    kit.atlas = [&](std::string_view name) { return name == "wins" ? wins : items; };
    // The panel's dark face lies inside its gold rim.
    constexpr float rim = 12;
    for (const std::string& code : shippedLanguages) {
        ShippedSprites shipped(code);
        ScreenKit shippedKit = kitWith(shipped.language, shipped.sprites);
        auto shown = std::make_shared<StartScreen>(shippedKit);
        stage->addChild(shown);
        const engine::Rect panel = shown->levelPanel()->bounds(shown.get());
        for (int level : {1, 17, 88, 173}) {
            shown->show(level);
            const auto title = std::dynamic_pointer_cast<engine::Container>(shown->title()->childAt(0));
            ASSERT_TRUE(title);
            const engine::Rect ink = inkBounds(*title);
            const engine::Point left = shown->globalToLocal(title->localToGlobal({ink.x, ink.y}));
            const engine::Point right = shown->globalToLocal(title->localToGlobal({ink.right(), ink.bottom()}));
            EXPECT_GE(left.x, panel.x + rim) << code << " " << level;
            EXPECT_LE(right.x, panel.right() - rim) << code << " " << level;
            EXPECT_GE(left.y, panel.y) << code << " " << level;
            EXPECT_LE(right.y, panel.bottom()) << code << " " << level;
        }
        // Takes this language's screen off the stage before the next one is added.
        shown->removeFromParent();
    }
}

TEST_F(StartScreenTest, AHoleStopsGlowingWhenThePointerLeavesIt) {
    auto wins = std::make_shared<engine::Atlas>();
    for (const auto& [name, w, h] :
         {std::tuple{"hole1", 110, 110}, {"paperFriends1", 500, 490}, {"paperFriends3", 480, 240}})
        wins->add(name, engine::Texture::fromPixels(w, h, std::vector<uint8_t>(size_t(w) * h * 4, 255)));
    kit.atlas = [this, wins](std::string_view name) { return name == "items" ? items : wins; };
    auto holes = std::make_shared<StartScreen>(kit);
    stage->addChild(holes);
    holes->show(20);
    run(1.2);
    // Half the side of the 110 x 110 hole picture, turned into global coordinates for touch().
    const engine::Point at = holes->hole(0)->localToGlobal({55, 55});
    touch(platform::TouchPhase::Hover, at.x, at.y);
    EXPECT_TRUE(holes->icon(0)->filter());
    // A point close to the stage's corner, away from the hole. Leaving has to undo both effects,
    // the filter and the changed scale.
    touch(platform::TouchPhase::Hover, 5, 5);
    EXPECT_FALSE(holes->icon(0)->filter()) << "off the screen the hole goes out";
    EXPECT_FLOAT_EQ(holes->icon(0)->scaleX(), 1) << "and stops pulsing";
}

// Level 20 has rows and level 21 has none. Showing 20 first puts two entries on the list, so a 0
// afterwards means they were cleared and not that nothing was ever drawn.
TEST_F(StartScreenTest, ALevelWithoutRowsNeverShowsAnotherLevelsList) {
    ratings.at(20) = {{"a", "", 300}, {"b", "", 200}};
    screen->show(20);
    EXPECT_EQ(screen->papers().ranking().plan().entries(), 2);
    services.offline = true;
    screen->show(21);
    EXPECT_EQ(screen->papers().ranking().plan().entries(), 0) << "offline the list of level 20 does not stay";
    // The recorded calls are not cleared in this test, so this check is what lets the last one
    // prove that the request came from the online visit.
    EXPECT_FALSE(services.called("getLevel 21")) << "and nothing is asked for";
    services.offline = false;
    screen->show(20);
    screen->show(21);
    EXPECT_EQ(screen->papers().ranking().plan().entries(), 0);
    EXPECT_TRUE(services.called("getLevel 21")) << "online the rows are asked for";
}

// Level 1 is the lower end and levelLast the upper. The last step back to 20 shows that a refused
// arrow leaves the screen working.
TEST_F(StartScreenTest, ArrowsStopAtTheEnds) {
    screen->show(1);
    screen->onPrevLevel();
    EXPECT_EQ(screen->currentLevel(), 1);
    screen->show(21);
    screen->onNextLevel();
    EXPECT_EQ(screen->currentLevel(), 21);
    screen->onPrevLevel();
    EXPECT_EQ(screen->currentLevel(), 20);
}

// The shell may refuse to start a level, and then the screen has to stay open or the player would
// be left without one. Once the level is accepted, the screen hides, the pending walk is cleared
// and the level number stays.
TEST_F(StartScreenTest, PlayShowsTheLevelOnlyWhenItWasStarted) {
    screen->show(20);
    shell.acceptLevels = false;
    screen->onPlayHandler();
    EXPECT_TRUE(screen->visible());
    EXPECT_FALSE(shell.called("showLevel"));
    shell.acceptLevels = true;
    services.walk = 20;
    screen->onPlayHandler();
    EXPECT_FALSE(screen->visible());
    EXPECT_TRUE(shell.called("showLevel"));
    EXPECT_EQ(services.walk, 0);
    EXPECT_EQ(screen->currentLevel(), 20) << "Play keeps the level";
}

// With a walk pending and a map as the scene, hide() draws map 2 again, the number in mapN, and
// places the avatar. Unlike Play, closing resets the current level to 0.
TEST_F(StartScreenTest, ClosingAfterAWalkRebuildsTheMap) {
    auto map = std::make_shared<FakeMap>(clock);
    services.scene = map;
    services.mapN = 2;
    services.walk = 31;
    screen->show(31);
    screen->hide();
    EXPECT_TRUE(shell.called("showMap 2"));
    EXPECT_TRUE(services.called("placeAvatar"));
    EXPECT_EQ(services.walk, 0);
    EXPECT_EQ(screen->currentLevel(), 0);
}

// The four rows fit the landscape list but exceed the three of portrait, so the count tells which
// layout was used. No player id is set, which is why Connect is shown and Invite is not.
TEST_F(StartScreenTest, TurningTheStageRedrawsTheListInTheOtherLayout) {
    ratings.at(20) = {{"a", "", 300}, {"b", "", 200}, {"c", "", 100}, {"d", "", 50}};
    screen->show(20);
    EXPECT_EQ(screen->papers().ranking().plan().entries(), 4) << "landscape: a guest sees up to six";
    stage->setSize(720, 1280);
    // The stage must have its new size before this call, which picks the layout from it.
    screen->onResize();
    EXPECT_EQ(screen->papers().ranking().plan().entries(), 3) << "portrait: three";
    EXPECT_TRUE(screen->papers().facebookButton()->visible()) << "a guest sees Connect";
    EXPECT_FALSE(screen->papers().inviteButton()->visible());
}

// An empty list still has children, its frames and a note, though its plan has no entries. In both
// orientations the note must lie between the lowest frame and the Connect button and within the
// sheet's sides, whatever the length of its text.
TEST_F(StartScreenTest, AnEmptyListShowsItsPlacesAndWhatFillsThemInEveryLanguage) {
    if (!fontsBaked()) GTEST_SKIP() << "the fonts are not baked in this build";
    auto wins = shippedAtlas("wins");
    kit.atlas = [&](std::string_view name) { return name == "wins" ? wins : items; };
    for (const std::string& code : shippedLanguages) {
        ShippedSprites shipped(code);
        ScreenKit shippedKit = kitWith(shipped.language, shipped.sprites);
        auto shown = std::make_shared<StartScreen>(shippedKit);
        stage->addChild(shown);
        for (const auto& [w, h] : {std::pair{1280.0f, 720.0f}, {720.0f, 1280.0f}}) {
            stage->setSize(w, h);
            shown->show(20);
            // Lets the papers finish flipping before their bounds are measured.
            run(Papers::flipSeconds + 0.1);
            const Papers& papers = shown->papers();
            const std::string where = code + (w > h ? " wide" : " upright");
            EXPECT_EQ(papers.ranking().plan().entries(), 0) << where << ": empty places are no entries";
            const auto& list = papers.list();
            // Stops on an empty list, where the index of the last child would be -1.
            ASSERT_GT(list->numChildren(), 0) << where;
            // The note comes last, below the empty frames and above the Connect button, on the sheet.
            const auto note = std::dynamic_pointer_cast<engine::Container>(list->childAt(list->numChildren() - 1));
            ASSERT_TRUE(note) << where;
            const engine::Rect ink = inkBounds(*note);
            const engine::Point topLeft = note->localToGlobal({ink.x, ink.y});
            const engine::Point bottomRight = note->localToGlobal({ink.right(), ink.bottom()});
            float framesBottom = 0;
            // Runs over the children except the last, which is the note, and keeps the lowest edge
            // found in stage coordinates.
            for (int i = 0; i + 1 < list->numChildren(); ++i)
                framesBottom = std::max(framesBottom, list->childAt(i)->bounds(stage.get()).bottom());
            const engine::Rect sheet = papers.friendsPaper()->bounds(stage.get());
            EXPECT_GE(topLeft.y, framesBottom) << where;
            EXPECT_LE(bottomRight.y, papers.facebookButton()->bounds(stage.get()).y) << where;
            EXPECT_GE(topLeft.x, sheet.x) << where;
            EXPECT_LE(bottomRight.x, sheet.right()) << where;
        }
        shown->hide();
        shown->removeFromParent();
    }
}

// The fake level is made by its member initializer, before the constructor body hands it to
// services. Setting levelMax to 173 makes that level the last one, which the test of the Next
// button relies on.
class EndScreenTest : public ScreenFixture {
protected:
    EndScreenTest() {
        overlays.topBar = std::make_shared<TopBar>(kit);
        handOver.levelEdited[20] = levelOf(1, 4, 10);
        screen = std::make_shared<EndScreen>(kit);
        stage->addChild(screen);
        services.scene = level;
        player.levelMax = 173;
    }
    // The star scores turn a test's score into flowers: 500 gives none, 2500 gives two and 3500
    // gives three.
    core::LevelResult result(int levelNumber, bool win, int score) {
        core::LevelResult r;
        r.level = levelNumber;
        r.win = win;
        r.score = score;
        r.starScores = {1000, 2000, 3000};
        r.goalCounters = {3, 0, 0};
        return r;
    }
    std::shared_ptr<FakeLevel> level = std::make_shared<FakeLevel>(clock);
    std::shared_ptr<EndScreen> screen;
};

// Shows three results on one screen, so each has to undo what the one before left visible. A score
// of 2500 passes 1000 and 2000 but not 3000, hence the first two flowers. Goal rows appear just
// for the failed level.
TEST_F(EndScreenTest, AWinShowsStarsAndTheWayOnAFailOnlyAgain) {
    screen->show(result(20, true, 2500));
    run(EndScreen::activateDelay + 0.05);
    EXPECT_TRUE(screen->visible());
    EXPECT_TRUE(screen->nextButton()->visible());
    EXPECT_TRUE(screen->shareButton()->visible());
    EXPECT_FALSE(screen->againButton()->visible());
    EXPECT_TRUE(screen->flowerShown(0));
    EXPECT_TRUE(screen->flowerShown(1));
    EXPECT_FALSE(screen->flowerShown(2));
    EXPECT_TRUE(screen->papers().goalRows().drawn().empty());

    // No time is run after this show(), so the buttons and flowers must already be right when it
    // returns.
    screen->show(result(20, false, 500));
    EXPECT_FALSE(screen->nextButton()->visible());
    EXPECT_TRUE(screen->againButton()->visible());
    EXPECT_FALSE(screen->flowerShown(0));
    EXPECT_FALSE(screen->papers().goalRows().drawn().empty());

    auto replay = result(20, true, 2500);
    replay.replay = true;
    screen->show(replay);
    EXPECT_TRUE(screen->againButton()->visible()) << "after a replay even a win shows only Again";
    EXPECT_FALSE(screen->nextButton()->visible());
}

TEST_F(EndScreenTest, AWinsTitleAndScoreKeepClearOfTheBranch) {
    // Gives the test font glyphs of its own from space to z, so this test also runs where the
    // fonts are not baked.
    for (char32_t c = U' '; c <= U'z'; ++c) gold->addGlyph({c, {}, 0, 0, 10});
    auto wins = std::make_shared<engine::Atlas>();
    wins->add("branch", engine::Texture::fromPixels(110, 380, std::vector<uint8_t>(110 * 380 * 4, 255)));
    kit.atlas = [&](std::string_view name) { return name == "wins" ? wins : name == "items" ? items : nullptr; };
    auto shown = std::make_shared<EndScreen>(kit);
    // Finds the left and right edges of a text in its holder's space: the field's bounds are
    // scaled by the sprite and moved by its x. Bounds from 0 to 100 with a scale of 0.5 and an x
    // of -20 give -20 and 30.
    const auto glyphs = [&](const engine::ContainerPtr& holder) {
        const auto& sprite = std::dynamic_pointer_cast<engine::Container>(holder->childAt(0));
        const auto& field = std::dynamic_pointer_cast<engine::TextField>(sprite->childAt(0));
        const engine::Rect bounds = field->textBounds();
        return std::pair{sprite->x() + bounds.x * sprite->scaleX(),
                         sprite->x() + (bounds.x + bounds.width) * sprite->scaleX()};
    };
    // The branch is placed by its centre, so its right edge is x plus half the width, here x + 55.
    const float branchRight = shown->branch()->x() + shown->branch()->width() / 2;
    // A title that fills its 440-wide box, and a score of ten digits.
    shown->show(result(20, true, 1234567890));
    for (const auto& text : {shown->titleText(), shown->scoreText()}) {
        const auto [left, right] = glyphs(text);
        EXPECT_GT(left, branchRight);
        EXPECT_LE(right, 235.5f) << "within the paper";
    }
    shown->show(result(20, false, 500));
    const auto [left, right] = glyphs(shown->titleText());
    // Equal distances on both sides of 0 mean the text is centred; a failed level has no branch to
    // avoid.
    EXPECT_NEAR(left, -right, 0.5f) << "without the branch the title stays in the middle";
}

// Each case gives the stage's width and height and the lower edge of the level's panels. The parts
// must stay within the stage's width, Close must start below the panels, and the friends' paper
// must end above the stage's bottom.
TEST_F(EndScreenTest, InPortraitTheBranchStaysOnTheStageAndCloseClearsTheLevelsPanels) {
    auto wins = shippedAtlas("wins");
    kit.atlas = [&](std::string_view name) { return name == "wins" ? wins : items; };
    auto shown = std::make_shared<EndScreen>(kit);
    stage->addChild(shown);
    // Stages of phones upright, with the level's moves and score panels along the top as the tall layout
    // puts them.
    for (const auto& [w, h, panels] : {std::tuple{720.0f, 1280.0f, 212.0f},
                                       {1080.0f, 1920.0f, 318.0f},
                                       {720.0f, 1008.0f, 144.0f},
                                       {600.0f, 1280.0f, 0.0f}}) {
        // Stage size and panel edge are both set ahead of show(), so that the layout can take them
        // into account.
        stage->setSize(w, h);
        level->panelsBottom = panels;
        shown->show(result(20, true, 3500));
        // Waits for the activation and then the flip, so the bounds are those of papers at rest.
        run(EndScreen::activateDelay + Papers::flipSeconds + 0.1);
        const std::string size = std::to_string(int(w)) + " x " + std::to_string(int(h));
        const std::vector<engine::DisplayPtr> parts = {shown->branch(),
                                                       shown->flower(0),
                                                       shown->flower(1),
                                                       shown->flower(2),
                                                       shown->papers().closeButton(),
                                                       shown->papers().mainPaper()};
        for (const engine::DisplayPtr& part : parts) {
            const engine::Rect r = part->bounds(stage.get());
            EXPECT_GE(r.x, 0) << size;
            EXPECT_LE(r.right(), w) << size;
        }
        // The score of 3500 is above the third star score, so the flowers measured above are ones
        // the player sees.
        for (int star = 0; star < 3; ++star) ASSERT_TRUE(shown->flowerShown(star));
        const engine::Rect close = shown->papers().closeButton()->bounds(stage.get());
        EXPECT_GE(close.y, panels) << size << ": Close stands below the level's panels";
        EXPECT_LE(shown->papers().friendsPaper()->bounds(stage.get()).bottom(), h) << size;
    }
}

// Measures the ink itself, first and last visible pixel, with the real texts and fonts. Levels 7
// and 173 give a short and a long title. The paper is centred on 0, so half its width is the right
// limit, and the branch's edge is the left one.
TEST_F(EndScreenTest, AWinsTitleInkKeepsClearOfTheBranchInEveryLanguage) {
    if (!fontsBaked()) GTEST_SKIP() << "the fonts are not baked in this build";
    auto wins = shippedAtlas("wins");
    kit.atlas = [&](std::string_view name) { return name == "wins" ? wins : items; };
    for (const std::string& code : shippedLanguages) {
        ShippedSprites shipped(code);
        ScreenKit shippedKit = kitWith(shipped.language, shipped.sprites);
        EndScreen shown(shippedKit);
        const float branchRight = shown.branch()->x() + shown.branch()->width() / 2;
        for (int levelNumber : {7, 173}) {
            shown.show(result(levelNumber, true, 12345));
            for (const auto& holder : {shown.titleText(), shown.scoreText()}) {
                const auto text = std::dynamic_pointer_cast<engine::Container>(holder->childAt(0));
                const engine::Rect ink = inkBounds(*text);
                EXPECT_GT(text->x() + ink.x * text->scaleX(), branchRight) << code << " " << levelNumber;
                EXPECT_LE(text->x() + ink.right() * text->scaleX(), shown.papers().mainWidth() / 2)
                    << code << " " << levelNumber << ": on the paper";
            }
        }
    }
}

// Covers the ways Next can go. After 30 the walk leads to 31 on map 1, after 31 it leads to 32 on
// map 2. With 41 locked, level 40 goes back to the map without a walk, and so does 173, the last
// level, which adds a banner.
TEST_F(EndScreenTest, NextWalksOnOrReturnsToTheMap) {
    struct Case {
        int level, locked;
        std::string call;
    };
    const std::vector<Case> cases = {
        {30, 0, "showMap 1"},
        {31, 0, "showMap 2"},
        {40, 41, ""},
        {173, 0, "showGamesBanner Come back soon"},
    };
    for (const Case& c : cases) {
        // One screen and one set of fakes serve the whole table, so traces of the previous case
        // are wiped first.
        shell.calls.clear();
        level->toMap = 0;
        services.walk = 0;
        player.lockedLevel = c.locked;
        screen->show(result(c.level, true, 2500));
        screen->onNextHandler();
        // True when the expected call starts with "showMap"; "showGamesBanner" does not and takes
        // the other branch, where no walk may be set.
        if (c.call.rfind("showMap", 0) == 0) {
            EXPECT_TRUE(shell.called(c.call)) << c.level;
            EXPECT_EQ(services.walk, c.level + 1) << c.level;
        } else {
            EXPECT_EQ(level->toMap, 1) << c.level;
            EXPECT_EQ(services.walk, 0) << c.level;
            if (!c.call.empty()) {
                EXPECT_TRUE(shell.called(c.call)) << c.level;
            }
        }
    }
}

// Level 20's two rows are shown first, so the 0 for level 21 proves they were removed and not just
// never drawn.
TEST_F(EndScreenTest, OfflineALevelWithoutRowsShowsAnEmptyList) {
    ratings.at(20) = {{"a", "", 300}, {"b", "", 200}};
    screen->show(result(20, true, 2500));
    EXPECT_EQ(screen->papers().ranking().plan().entries(), 2);
    services.offline = true;
    screen->show(result(21, false, 100));
    EXPECT_EQ(screen->papers().ranking().plan().entries(), 0);
}

// With no lives, Again goes to the map and the message appears without a restart. With two lives
// the shell is asked to start level 20 and the scene is recreated once. The counts run through the
// whole test, so the 0 in the first half matters for the 1 in the second.
TEST_F(EndScreenTest, AgainNeedsALife) {
    player.setLifes(0);
    screen->show(result(20, false, 100));
    screen->onAgainHandler();
    EXPECT_EQ(level->toMap, 1);
    EXPECT_TRUE(shell.called("showNoLives"));
    EXPECT_EQ(level->again, 0);
    player.setLifes(2);
    screen->show(result(20, false, 100));
    screen->onAgainHandler();
    EXPECT_TRUE(shell.called("startLevel 20"));
    EXPECT_EQ(level->again, 1);
}

TEST_F(EndScreenTest, ShareTellsTheLevelAndTheScore) {
    screen->show(result(20, true, 2500));
    screen->onShareHandler();
    // The list is empty even after show(), so showing this result makes no service call of its own
    // that could be mistaken for a share.
    EXPECT_TRUE(services.calls.empty()) << "no social network, no share";
    services.social = true;
    // The template has to be in the language text before changeLanguage() is called. NNN is then
    // filled with the level, 20, and MMM with the score, 2500.
    english.insert(english.size() - 9, "<shareWallText>Level NNN: MMM!</shareWallText>");
    language.changeLanguage("en_US");
    screen->onShareHandler();
    EXPECT_TRUE(services.called("wallPost Level 20: 2500!"));
}

}  // namespace
}  // namespace screens::testing
