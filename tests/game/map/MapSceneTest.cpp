// The map pages in the whole game on the headless platform: the page build, the view's bounds, slides
// back and forth, the walk, the keys and the coin award. The real map atlases stand in the small asset
// folder, so that every picture has its real size.
#include <filesystem>

#include <gtest/gtest.h>
#include <malloc.h>

#include "../../platform/TempFolder.h"
#include "../app/AssetFixture.h"
#include "connection/Online.h"
#include "game/Factories.h"
#include "game/MapWiring.h"
#include "game/TobrelloGame.h"
#include "game/map/Avatars.h"
#include "game/map/CoinBonus.h"
#include "game/map/DailyBonus.h"
#include "game/map/Leafs.h"
#include "game/map/MapKeys.h"
#include "game/map/MapScene.h"
#include "game/map/PageDecoration.h"
#include "game/map/PageRules.h"
#include "game/map/ParticleEffect.h"
#include "game/screens/SplashScreen.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

namespace fs = std::filesystem;

// Stands in for the start screen: remembers the levels it was opened on.
class StartScreenProbe : public core::StartScreenRole {
public:
    void show(int level) override {
        shown.push_back(level);
        setVisible(true);
    }
    std::vector<int> shown;
};

class MapTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const std::string name :
             {"menu", "wins", "items", "invite", "border2", "border3", "border4", "border5", "border6", "border7"}) {
            for (const auto& file : fs::directory_iterator(ASSETS_DIR)) {
                const std::string base = file.path().filename().string();
                if (base == name + ".xml" || (base.rfind(name, 0) == 0 && file.path().extension() == ".png"))
                    fs::copy_file(file.path(), folder.path() / base, fs::copy_options::overwrite_existing);
            }
        }
    }

    void start(int levelLast, int width = 1280, int height = 720, const std::string& language = "en_US",
               const std::string& device = "developer") {
        platform::PlatformConfig config;
        config.device = platform::deviceFactsFor(device, {"en-US"});
        config.assetFolder = assets.folder().string();
        config.width = width;
        config.height = height;
        platform = std::make_unique<platform::HeadlessPlatform>(config);
        const std::string languageParameter = "language=" + language;
        const char* args[] = {"tobrello", languageParameter.c_str()};
        const auto parsed = game::parseCommandLine(2, args);
        game = std::make_unique<game::TobrelloGame>(*platform, settings, *parsed.line, game::gameFactories());
        for (double t = 0; t < 10 && !app().startup.started(); t += 0.1) platform->advance(0.1);
        ASSERT_TRUE(app().startup.started()) << app().startup.failure();
        app().player.setLevelLast(levelLast);
        app().overlays.startScreen = startScreen;
        startScreen->setVisible(false);
        app().particles.removeParticles();
        app().showMap(0);
        platform->advance(0.1);
    }

    game::App& app() { return *game->app(); }
    map::MapScene& page() {
        auto* scene = dynamic_cast<map::MapScene*>(app().currentScene().get());
        EXPECT_NE(scene, nullptr);
        return *scene;
    }
    void advance(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) platform->advance(1.0 / 30);
    }
    void key(int code, bool shift = false) {
        platform::KeyEvent k;
        k.code = code;
        k.shift = shift;
        game->engine().onKey(k);
        k.down = false;
        game->engine().onKey(k);
    }
    int greyIcons() {
        int grey = 0;
        for (const auto& icon : page().icons)
            if (auto* image = dynamic_cast<engine::Image*>(icon.get());
                image && image->color() != 0xffffff && image->filter())
                ++grey;
        return grey;
    }

    TempFolder folder;
    AssetFixture assets{folder.path()};
    core::Settings settings = core::Settings::defaults();
    std::unique_ptr<platform::HeadlessPlatform> platform;
    std::unique_ptr<game::TobrelloGame> game;
    std::shared_ptr<StartScreenProbe> startScreen = std::make_shared<StartScreenProbe>();
};

int countTree(const engine::DisplayObject& object) {
    int n = 1;
    if (auto* c = dynamic_cast<const engine::Container*>(&object))
        for (const auto& child : c->children()) n += countTree(*child);
    return n;
}

TEST_F(MapTest, APageOfTheCurrentLevelShowsItsMarksAndCentresIt) {
    start(16);
    auto& p = page();
    EXPECT_EQ(p.mapN, 1);
    EXPECT_EQ(p.level, 15);
    ASSERT_TRUE(p.redCircle && p.yellowDraw);
    EXPECT_EQ(p.yellowDraw->x(), p.slots[15].road.x);
    EXPECT_EQ(greyIcons(), 14);
    EXPECT_FALSE(p.nextButton->visible());
    // Whoever showed the page, the player stands at the current level.
    ASSERT_TRUE(p.avatars->avatar());
    EXPECT_TRUE(p.avatars->avatar()->button->visible());
    EXPECT_EQ(p.avatars->avatar()->button->x(), map::playerAnchor(15, p.slots[15].road).x);
    // The current level's road point stands in the middle of the stage.
    // As near the middle of the stage as the bounds let the view come.
    const float centred = 640 - p.yellowDraw->x() * p.map->scaleX();
    EXPECT_FLOAT_EQ(p.map->x(), std::clamp(centred, p.map->minX(), p.map->maxX()));
    // Leaves fall on page 1, registered with the application.
    ASSERT_EQ(app().particles.effects().size(), 1u);
    EXPECT_TRUE(dynamic_cast<map::Leafs*>(app().particles.effects().front().get()));
    // They fall over the map and under the top bar and every pop-up, on a page made after the overlays.
    auto leaves = app().particles.effects().front()->display();
    ASSERT_EQ(leaves->parent(), app().root.get());
    EXPECT_EQ(app().root->childIndex(leaves.get()), app().root->childIndex(&p) + 1);
    ASSERT_TRUE(app().overlays.topBar && app().overlays.shopBar);
    EXPECT_LT(app().root->childIndex(leaves.get()), app().root->childIndex(app().overlays.topBar.get()));
    EXPECT_LT(app().root->childIndex(leaves.get()), app().root->childIndex(app().overlays.shopBar.get()));
}

TEST_F(MapTest, TheSnowAndFirePagesRunTwoLayersThatMoveALittleLater) {
    start(210);
    struct Case {
        int page;
        bool overPage;  // snow lies over the page; fire burns on the map itself
    };
    for (const Case c : {Case{2, true}, Case{7, false}}) {
        app().particles.removeParticles();
        app().showMap(c.page);
        advance(0.1);
        ASSERT_EQ(page().mapN, c.page);
        const auto effects = app().particles.effects();
        ASSERT_EQ(effects.size(), 2u) << c.page;
        const engine::Container* holder = c.overPage ? app().root.get() : page().map.get();
        for (const auto& effect : effects) {
            EXPECT_TRUE(dynamic_cast<map::ParticleEffect*>(effect.get())) << c.page;
            EXPECT_EQ(effect->display()->parent(), holder) << c.page;
            EXPECT_FALSE(game->engine().clock().contains(effect->animatable().get())) << c.page;
        }
        advance(map::PageDecoration::effectDelay);
        for (const auto& effect : effects)
            EXPECT_TRUE(game->engine().clock().contains(effect->animatable().get())) << c.page;
    }
}

TEST_F(MapTest, TheNextPagesLevelLeavesThisPageWithoutMarks) {
    start(31);
    app().showMap(1);
    advance(0.1);
    auto& p = page();
    EXPECT_FALSE(p.redCircle);
    EXPECT_TRUE(p.nextButton->visible());
    EXPECT_EQ(greyIcons(), 0);
    EXPECT_FLOAT_EQ(p.map->x(), p.map->maxX());
}

TEST_F(MapTest, TheComingSoonSignEndsThePageAtTheLastLevelOffered) {
    start(161);
    app().player.levelMax = 161;
    app().showMap(6);
    advance(0.1);
    auto& p = page();
    ASSERT_TRUE(p.construction);
    EXPECT_EQ(p.construction->x(), p.slots[11].road.x);
    EXPECT_EQ(p.iButtons.size(), 11u);
    EXPECT_EQ(greyIcons(), 0);
    // Short of the last level the rest is grey and there is no sign.
    app().player.setLevelLast(155);
    app().showMap(6);
    advance(0.1);
    EXPECT_FALSE(page().construction);
    EXPECT_EQ(page().iButtons.size(), 30u);
    EXPECT_EQ(greyIcons(), 25);
}

TEST_F(MapTest, TheViewKeepsThePictureOverTheStage) {
    start(1);
    auto& m = *page().map;
    EXPECT_NEAR(m.minScale(), 362.0f / 512, 1e-4);
    m.setScale(1);
    m.onResize();
    EXPECT_FLOAT_EQ(m.maxX(), -1);
    EXPECT_FLOAT_EQ(m.maxY(), -1);
    EXPECT_FLOAT_EQ(m.minX(), -764);
    EXPECT_FLOAT_EQ(m.minY(), -304);
    // A wheel step of 3 zooms by 0.15 about the pointer; zooming stays within the range.
    m.zoomAt(0.15f, 0, 0);
    EXPECT_FLOAT_EQ(m.scaleX(), 1.15f);
    m.zoomAt(100, 0, 0);
    EXPECT_FLOAT_EQ(m.scaleX(), map::MapScene::maxViewScale);
    m.zoomAt(-100, 0, 0);
    EXPECT_FLOAT_EQ(m.scaleX(), m.minScale());
}

TEST_F(MapTest, ADimmedPageIsTakenAgainAtANewSize) {
    start(16);
    app().fade(core::FadeLook::Dark);
    const auto dim = page().filter();
    ASSERT_TRUE(dim && dim->cached());
    const int before = dim->version();
    platform->resize(1000, 700);
    advance(0.1);
    EXPECT_GT(dim->version(), before);
    EXPECT_TRUE(dim->cached());
}

TEST_F(MapTest, ADimmedPageIsTakenAgainWhenPicturesComeOnIt) {
    // As after a login on the splash screen: the player's and the friends' pictures arrive under the dimming.
    start(16);
    advance(2);  // the top bar has come
    app().fade(core::FadeLook::Dark);
    const auto dim = page().filter();
    ASSERT_TRUE(dim && dim->cached());
    const int before = dim->version();
    app().player.friends = {{"f1", "Ann", "", 5}, {"f2", "Bo", "", 12}};
    page().placeAvatar();
    advance(0.1);
    const int placed = dim->version();
    EXPECT_GT(placed, before);
    advance(1);  // the pictures have loaded and grown to their size
    EXPECT_GT(dim->version(), placed);
    EXPECT_TRUE(dim->cached());
    EXPECT_EQ(page().avatars->stackOn(4).size(), 1u);
}

TEST_F(MapTest, PagingBackAndForthLeavesNothingBehind) {
    start(210);
    app().showMap(3);
    advance(1);
    const auto& clock = game->engine().clock();
    auto measure = [&] {
        return std::tuple{clock.size(), countTree(game->engine().stage()), app().particles.effects().size()};
    };
    auto slide = [&](bool forward) {
        if (forward)
            page().nextMap();
        else
            page().backMap();
        advance(1.2);
    };
    slide(true);
    slide(false);
    const auto before = measure();
    const size_t heap = mallinfo2().uordblks;
    for (int i = 0; i < 200; ++i) slide(i % 2 == 0);
    EXPECT_EQ(page().mapN, 3);
    EXPECT_EQ(measure(), before);
    // Within a small slack for the allocator's own books.
    EXPECT_LT(mallinfo2().uordblks, heap + 512 * 1024);
    EXPECT_EQ(app().scenes.retired(), 0);
}

TEST_F(MapTest, SlidesAreRefusedAtTheEdgesOfProgress) {
    start(16);
    auto& p = page();
    p.nextMap();
    advance(1.2);
    EXPECT_EQ(page().mapN, 1);
    page().nextMap(2);
    EXPECT_TRUE(app().transitionScene);
    advance(1.2);
    EXPECT_EQ(page().mapN, 2);
    EXPECT_FALSE(app().transitionScene);
    EXPECT_EQ(app().startup.currentMapN, 2);
}

TEST_F(MapTest, TheWalkHopsToTheNextLevelAndOpensItsStartScreen) {
    start(13);
    advance(2);
    auto& host = page().host;
    host.mapState().transitionLevel = 13;
    app().showMap(1);
    advance(0.05);
    auto& p = page();
    EXPECT_FALSE(p.touchable());
    ASSERT_TRUE(p.avatars->avatar());
    const auto& button = *p.avatars->avatar()->button;
    EXPECT_NEAR(button.x(), map::playerAnchor(11, p.slots[11].road).x, 0.5);
    // The hop keeps the avatar in sight below the top bar, on a wide stage too.
    const float bar = host.topBarPadding();
    ASSERT_GT(bar, 0);
    float highest = 1e9f;
    for (double t = 0; t < 2.4; t += 0.1) {
        advance(0.1);
        highest = std::min(highest, button.bounds(nullptr).y);
    }
    EXPECT_GE(highest, bar);
    EXPECT_NEAR(button.x(), map::walkEnd(12, p.slots[12].road).x, 0.5);
    EXPECT_NEAR(p.redCircle->scaleX(), 1.4f, 0.05);
    EXPECT_TRUE(startScreen->shown.empty());
    advance(1.1);
    EXPECT_EQ(startScreen->shown, std::vector<int>{13});
}

TEST_F(MapTest, TheWalkAcrossThePageEdgeArrivesOnTheNextPage) {
    start(31);
    page().host.mapState().transitionLevel = 31;
    app().showMap(1);
    advance(1.6 + 0.8);
    EXPECT_EQ(page().mapN, 2);
    EXPECT_EQ(app().startup.currentMapN, 2);
    advance(1.5);
    EXPECT_EQ(startScreen->shown, std::vector<int>{31});
}

TEST_F(MapTest, AStackFansOutUnderThePointerAndFoldsWhicheverPictureItLeft) {
    start(16);
    app().player.friends = {{"f1", "Ann", "", 5}, {"f2", "Bo", "", 5}, {"f3", "Cy", "", 5}, {"f4", "Di", "", 30}};
    page().placeAvatar();
    advance(1);
    auto& avatars = *page().avatars;
    const auto& stack = avatars.stackOn(4);
    ASSERT_EQ(stack.size(), 3u);
    EXPECT_EQ(avatars.stackOn(29).size(), 1u);
    const auto& first = *stack.front()->button;
    auto hover = [&](const engine::DisplayObject& over) {
        const engine::Point at = page().map->localToGlobal({over.x(), over.y()});
        platform->touch({0, platform::TouchPhase::Hover, at.x, at.y, true});
        advance(1);
    };
    auto expectFolded = [&] {
        for (size_t i = 1; i < stack.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(stack[i]->button->y(), first.y() + 8.0f * static_cast<float>(i), 0.01);
            EXPECT_NEAR(stack[i]->button->scaleX(), 1, 0.01);
            EXPECT_FALSE(stack[i]->button->touchable());
        }
    };
    expectFolded();
    hover(first);
    ASSERT_EQ(avatars.openedLevel(), 4);
    EXPECT_NEAR(stack[2]->button->y(), first.y() + 130, 0.01);
    // The pointer goes down the fan to the last picture, which grows, then leaves the stack.
    hover(*stack[2]->button);
    EXPECT_EQ(avatars.openedLevel(), 4);
    EXPECT_GT(stack[2]->button->scaleX(), 1.2f);
    hover(*page().icons[20]);
    EXPECT_FALSE(avatars.openedLevel());
    expectFolded();
}

TEST_F(MapTest, BackspaceEditsThePickersSearchAndEscapeClosesThePicker) {
    start(16);
    app().player.toInvite = {{"g1", "Gus", ""}, {"g2", "Guy", ""}};
    auto& online = app().online.connection();
    online.loadInvite();
    advance(0.5);
    ASSERT_TRUE(online.invite->picker());
    auto& picker = *online.invite->picker();
    picker.searchFocus(true);
    platform->text("gus");
    platform->advance(0.05);
    EXPECT_EQ(picker.list().lines().size(), 1u);
    key(platform::keys::Backspace);
    ASSERT_TRUE(online.invite->picker()) << "the picker stays open";
    EXPECT_EQ(picker.list().lines().size(), 2u) << "the search reads gu";
    EXPECT_EQ(page().menuCounter, 0);
    key(platform::keys::Escape);
    EXPECT_FALSE(online.invite->open());
    // Without the typing focus Backspace closes the picker as the Back key does.
    online.loadInvite();
    advance(0.5);
    ASSERT_TRUE(online.invite->open());
    key(platform::keys::Backspace);
    EXPECT_FALSE(online.invite->open());
}

TEST_F(MapTest, BackOnTheFirstPageSlidesTheTopBarAwayOnlyTowardsASplashScreen) {
    // A developer run from a file has no splash screen: the bar stays, and so does the page's touch.
    start(16);
    advance(2);
    ASSERT_FALSE(page().host.splashExists());
    const float shown = page().host.topBarPadding();
    ASSERT_GT(shown, 0);
    key(platform::keys::Escape);
    page().backMap();
    advance(1);
    EXPECT_FLOAT_EQ(page().host.topBarPadding(), shown);
    EXPECT_TRUE(page().touchable());
    // A phone's bar slides out over 0.6 s, and its splash screen follows.
    game.reset();
    start(16, 1280, 720, "en_US", "android");
    advance(1.5);
    auto splash = std::dynamic_pointer_cast<screens::SplashScreen>(app().overlays.splashScreen);
    ASSERT_TRUE(splash);
    splash->onStartHandler();
    advance(2);
    ASSERT_FALSE(page().host.splashShown());
    ASSERT_GT(page().host.topBarPadding(), 0);
    page().backMap();
    advance(0.3);
    EXPECT_GT(page().host.topBarPadding(), 0);
    advance(0.5);
    EXPECT_FLOAT_EQ(page().host.topBarPadding(), 0);
    EXPECT_TRUE(page().host.splashShown());
}

TEST_F(MapTest, TheLevelNumberEntryOpensAllowedLevels) {
    start(15);
    app().mode.debug = false;
    app().mode.enableConsole = false;
    auto& keys = *page().keys;
    for (int code : {76, 50, 48, 13}) key(code);
    EXPECT_TRUE(keys.setLevel);
    EXPECT_TRUE(startScreen->shown.empty());
    // Allowed: the entry closes and the level's start screen opens.
    for (int code : {76, 49, 50, 13}) key(code);
    EXPECT_FALSE(keys.setLevel);
    EXPECT_EQ(startScreen->shown, std::vector<int>{12});
    for (int code : {76, 49, 13}) key(code);
    EXPECT_EQ(startScreen->shown, (std::vector<int>{12, 1}));
    // A long number cannot overflow.
    key(76);
    for (int i = 0; i < 30; ++i) key(57);
    EXPECT_GT(keys.setLevelN, 0);
}

TEST_F(MapTest, TheInviteAwardPaysOnceAndBackBeforeTheRevealPaysNothing) {
    start(5);
    app().player.inviteBonusN = 4;
    const int coins = app().player.coins();
    page().onMapReady();
    advance(0.5);
    key(platform::keys::Escape);
    advance(0.1);
    EXPECT_EQ(app().player.coins(), coins);
    EXPECT_EQ(app().player.inviteBonusN, 4);
    // The next ready page opens it again; after the reveal a tap on the disc pays.
    page().onMapReady();
    advance(1.3);
    map::CoinBonus* popup = nullptr;
    for (const auto& child : game->engine().stage().children())
        if (auto* award = dynamic_cast<map::CoinBonus*>(child.get())) popup = award;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->firstText(), "Your gift");
    EXPECT_EQ(popup->secondText(), "New friends in game!");
    ASSERT_TRUE(popup->tappable());
    popup->finish();
    popup->finish();
    EXPECT_EQ(app().player.coins(), coins + 4);
    EXPECT_EQ(app().player.inviteBonusN, 0);
    advance(1.5);
    EXPECT_FALSE(app().currentScene()->filter());
}

TEST_F(MapTest, ALongAwardTextAndALargeAmountStayWhole) {
    start(5, 1280, 720, "de_DE");
    app().player.inviteBonusN = 40;
    page().onMapReady();
    advance(1.2 + 2.4 + 0.2);
    map::CoinBonus* popup = nullptr;
    for (const auto& child : game->engine().stage().children())
        if (auto* award = dynamic_cast<map::CoinBonus*>(child.get())) popup = award;
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->firstPart() && popup->secondPart());
    // The whole row lies on the stage: the first part's text begins, and the second's ends, within it.
    auto textOf = [](const engine::Container& part) -> const engine::TextField& {
        return dynamic_cast<const engine::TextField&>(*part.childAt(0));
    };
    auto textBounds = [&](const engine::Container& part) {
        const engine::TextField& field = textOf(part);
        const engine::Rect inner = field.textBounds();
        const engine::Point from = field.localToGlobal({inner.x, inner.y});
        const engine::Point to = field.localToGlobal({inner.right(), inner.bottom()});
        return std::pair{from.x, to.x};
    };
    EXPECT_GE(textBounds(*popup->firstPart()).first, 0);
    EXPECT_LE(textBounds(*popup->secondPart()).second, 1280);
    // "+40" in the gold font at its own size fits the box it is drawn in.
    const auto& contents = *popup->winIcon()->contents();
    ASSERT_EQ(contents.numChildren(), 1);
    const auto& amount = dynamic_cast<const engine::TextField&>(*contents.childAt(0));
    EXPECT_EQ(amount.text(), "+40");
    const engine::Rect drawn = amount.textBounds();
    EXPECT_GE(drawn.x, 0);
    EXPECT_LE(drawn.right(), amount.width());
    EXPECT_LE(drawn.bottom(), amount.height()) << "on one line";
}

TEST_F(MapTest, BackspaceEditsTheFriendPickersSearchWhileTypingAndOtherwiseClosesThePicker) {
    start(5);
    connection::Online& online = app().online.connection();
    app().player.toInvite = {{"1", "Noor", ""}, {"2", "Kofi", ""}};
    online.loadInvite();
    advance(0.1);
    const auto picker = online.invite->picker();
    ASSERT_TRUE(picker);
    picker->searchFocus(true);
    game->engine().onText("kx");
    advance(0.1);
    EXPECT_TRUE(picker->list().lines().empty());
    key(platform::keys::Backspace);
    advance(0.1);
    // The key went to the search field: one letter less, the picker open, the map's own Back count untouched.
    ASSERT_EQ(online.invite->picker(), picker);
    EXPECT_EQ(picker->list().filter(), "k");
    EXPECT_EQ(picker->list().lines().size(), 1u);
    EXPECT_EQ(page().menuCounter, 0);
    picker->searchFocus(false);
    key(platform::keys::Backspace);
    advance(0.1);
    EXPECT_FALSE(online.invite->open());
}

TEST_F(MapTest, TheDailyPrizeRunsToItsIconThenFadesOutAfterTheTap) {
    start(5);
    app().player.setBooster("5moves", 2);
    bool closed = false;
    auto popup = std::make_shared<map::DailyBonus>(app().context, "7", "5moves", false, [&closed] { closed = true; });
    game->engine().stage().addChild(popup);
    // Thirty steps of the highlight, about 3.6 s and a frame's wait for each at 30 frames a second.
    advance(3.4);
    EXPECT_FALSE(popup->tappable());
    advance(1.0);
    ASSERT_TRUE(popup->tappable());
    EXPECT_EQ(popup->currentIcon(), 4);
    popup->finish();
    EXPECT_EQ(app().player.boosters.at("5moves").n, 3);
    // The prize rises and the line sinks for 1.3 s before the popup goes.
    advance(1.0);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(popup->parent());
    advance(0.5);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(popup->parent());
}

TEST_F(MapTest, TheGiftAwardLaysItsRowOutInTheMiddleAndItsLineOverTheStage) {
    start(5);
    // Its opener re-lays the application out at once, as after a resize.
    game::openMapCoinAward(map::CoinBonus::Kind::Gift, 1, {});
    app().onResize();
    map::CoinBonus* popup = nullptr;
    for (const auto& child : game->engine().stage().children())
        if (auto* award = dynamic_cast<map::CoinBonus*>(child.get())) popup = award;
    ASSERT_NE(popup, nullptr);
    auto fits = [&](float w, float h, float scale) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        EXPECT_NEAR(popup->scaleX(), scale, 1e-4);
        // The middle of the 730 units of the layout stands in the middle of the stage.
        EXPECT_NEAR(popup->localToGlobal({365, 0}).x, w / 2, 0.5);
        const engine::Rect line = popup->childAt(0)->bounds(nullptr);
        EXPECT_NEAR(line.x, 0, 0.5);
        EXPECT_NEAR(line.right(), w, 0.5);
    };
    fits(1280, 720, 720.0f / 830);
    platform->resize(720, 1280);
    advance(0.1);
    fits(720, 1280, app().view.iScale);
}

}  // namespace
