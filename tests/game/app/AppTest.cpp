// The whole application on the headless platform: start-up in every device mode and language, the failure
// of a missing or damaged file, layout, fades, level starts and codes, banners and stored values.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "engine/display/TextField.h"
#include "game/levels/CompressURL.h"
#include "game/levels/MoveHistory.h"

using Launch = GameFixture::Launch;

TEST(App, StartsInEveryDeviceMode) {
    struct Case {
        const char* device;
        bool mobile, debug;
        int levelLast;
        const char* language;
    };
    // Only the developer mode is a debug one, and it begins at level 16 and in German; the other
    // three begin at level 2 and in English.
    const Case cases[] = {
        {"android", true, false, 2, "en_US"},
        {"ios", true, false, 2, "en_US"},
        {"web", false, false, 2, "en_US"},
        {"developer", false, true, 16, "de_DE"},
    };
    for (const Case& c : cases) {
        // Made anew for each case, since only one application may exist at a time: the last one
        // has to be gone before the next starts.
        GameFixture game;
        game.start({c.device});
        // The failure text goes into the message, so that a start-up that stops tells which file
        // or step stopped it.
        ASSERT_TRUE(game.runUntilStarted()) << c.device << ": " << game.app().startup.failure();
        game::App& app = game.app();
        EXPECT_EQ(app.mode.isMobile, c.mobile) << c.device;
        EXPECT_EQ(app.mode.debug, c.debug) << c.device;
        EXPECT_EQ(app.player.levelLast(), c.levelLast) << c.device;
        EXPECT_EQ(app.language.language(), c.language) << c.device;
        EXPECT_TRUE(app.isOffline) << c.device;
        ASSERT_TRUE(app.currentScene()) << c.device;
        EXPECT_TRUE(app.currentScene()->isMap()) << c.device;
        // The dimmed map is released once play has started, and the waiting message is gone.
        game.advance(1.5);
        EXPECT_TRUE(app.currentScene()->touchable()) << c.device;
        EXPECT_FALSE(app.currentScene()->filter()) << c.device;
        EXPECT_FALSE(game.messageShown()) << c.device;
        EXPECT_TRUE(app.music.playing()) << c.device;
        EXPECT_EQ(app.music.currentLoop(), "Music_loop");
    }
}

TEST(App, SpeaksEveryLanguage) {
    // The locale is passed as a start argument, so the language is chosen during start-up and not
    // switched afterwards.
    for (const char* locale : {"en_US", "ru_RU", "fr_FR", "de_DE", "es_ES", "it_IT", "tr_TR", "jp_JP"}) {
        GameFixture game;
        game.start({"android", 1280, 720, {std::string("language=") + locale}});
        ASSERT_TRUE(game.runUntilStarted()) << locale;
        game::App& app = game.app();
        EXPECT_EQ(app.language.language(), locale);
        EXPECT_FALSE(app.language.languageTexts("connectionFB").empty()) << locale;
        // The shop's item names are filled in from the locale, so this fails if the catalogue is
        // built before the chosen language is in place.
        EXPECT_EQ(app.shop.tab(core::ShopCatalogue::livesTab)[0].itemString,
                  app.language.languageTexts("shopItem-life1"));
    }
}

TEST(App, AMissingOrDamagedFileIsNamed) {
    struct Case {
        const char* file;
        bool spoil;
    };
    // Takes files of different kinds, some absent and some present with unusable content, because
    // the two fail at different points: when the file is opened and when it is decoded.
    for (const Case& c :
         {Case{"wins.xml", false}, Case{"gold.fnt", true}, Case{"mp3/click.mp3", true}, Case{"items.xml", false}}) {
        GameFixture game;
        c.spoil ? game.assets.spoil(c.file) : game.assets.remove(c.file);
        game.start({});
        EXPECT_FALSE(game.runUntilStarted()) << c.file;
        // Searches for the name within the failure text, so the wording around it may change
        // freely.
        EXPECT_NE(game.app().startup.failure().find(c.file), std::string::npos) << game.app().startup.failure();
    }
    // A preload that nothing reads only costs a line in the log.
    GameFixture game;
    game.assets.remove("invite.xml");
    game.start({"web"});
    EXPECT_TRUE(game.runUntilStarted()) << game.app().startup.failure();
}

TEST(App, StartUpLoadsTheLoadingFontOnceAndKeepsWhatWaitsPacked) {
    for (const char* language : {"en_US", "jp_JP"}) {
        GameFixture game;
        game.start({.arguments = {fmt::format("language={}", language)}});
        auto& assets = game.app().engine.assets();
        engine::text::FontPtr loadingFont;
        // Notes the font at the moment the loading screen is ready. The check after start-up
        // compares pointers, so a second load of the same font would show up as another object.
        auto seen = game.app().loading.whenLoaded([&] { loadingFont = assets.font("gold"); });
        ASSERT_TRUE(game.runUntilStarted()) << game.app().startup.failure();
        ASSERT_TRUE(loadingFont);
        EXPECT_EQ(assets.font("gold"), loadingFont);
        // Goes from a font to the texture source behind its letter A, which is where the parked
        // state is kept.
        auto page = [&](const char* font) { return assets.font(font)->glyph(U'A')->texture.source(); };
        EXPECT_TRUE(page("goldcurrency")->parked());
        // The Japanese font is unpacked only for jp_JP; in English it stays parked like the
        // currency font.
        EXPECT_EQ(page("goldjapan")->parked(), std::string(language) != "jp_JP");
        EXPECT_FALSE(page("goldn")->parked());
        // Pages 2 to 7 are the border atlases that the asset fixture writes.
        for (int n = 2; n <= 7; ++n)
            EXPECT_TRUE(assets.atlas(fmt::format("border{}", n))->texture("frame").source()->parked()) << n;
    }
}

TEST(App, LaysTheMessageBarAndADimmedSceneOutOnResize) {
    GameFixture game;
    game.start({});
    ASSERT_TRUE(game.runUntilStarted());
    game::App& app = game.app();
    const auto& bar = app.messageBar.bar();
    EXPECT_NEAR(bar->scaleX(), 0.9542, 1e-3);
    // The unit follows the stage's width: 1280 / 730 = 1.7534 here, and 720 / 730 = 0.9863 after
    // the turn below.
    EXPECT_NEAR(app.view.iScale, 1.7534, 1e-3);
    // Lets the fade left from start-up be released first, so that the filter examined next comes
    // from the fade() below.
    game.advance(2);
    app.fade();
    const auto filter = app.currentScene()->filter();
    ASSERT_TRUE(filter && filter->cached());
    // The version tells one picture from the next: cached() alone would also hold for the old
    // picture at the old size.
    const int frozen = filter->version();
    game.platform->resize(720, 1280);
    game.advance(0.1);
    EXPECT_NEAR(app.view.iScale, 0.9863, 1e-3);
    EXPECT_NEAR(bar->scaleX(), 0.9863, 1e-3);
    EXPECT_NEAR(bar->childAt(0)->width(), 730, 0.5);
    // The still picture of the dimmed scene is taken again at the new size, and stays still.
    EXPECT_EQ(app.currentScene()->filter(), filter);
    EXPECT_TRUE(filter->cached());
    EXPECT_NE(filter->version(), frozen);
}

TEST(App, ASecondOneIsRefusedBeforeItStartsAnything) {
    GameFixture first;
    first.start({});
    TempFolder data;
    GameFixture second;
    // The constructor of the fixture makes no application; start() does, and that is the call that
    // has to throw. FAIL() inside the block is reached only if it returns.
    try {
        second.start({"android", 1280, 720, {}, data.path().string()});
        FAIL() << "a second application was made";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "App already created");
    }
    // The refused application must not have taken the place of the first one on its way out.
    EXPECT_EQ(game::App::instance(), &first.app());
    // It started no local server in its data folder.
    EXPECT_TRUE(std::filesystem::is_empty(data.path()));
}

TEST(App, AStageTooNarrowIsNotLaidOut) {
    GameFixture game;
    game.start({});
    // Only a short time passes and start-up is not run to its end, so the loading screen and its
    // logo are still there.
    game.advance(0.2);
    const auto& logo = game.game->loading().logo();
    ASSERT_TRUE(logo);
    EXPECT_FLOAT_EQ(logo->x(), 640);
    const float unit = game.app().view.iScale;
    // At 99 wide the resize is ignored as a whole: the logo stays at 1280 / 2 = 640 and the unit
    // keeps its value.
    game.platform->resize(99, 720);
    game.advance(0.2);
    EXPECT_FLOAT_EQ(logo->x(), 640);
    EXPECT_FLOAT_EQ(game.app().view.iScale, unit);
    // At 400 wide layout works again: the logo moves to 200 and the unit becomes 400 / 730, about
    // 0.548.
    game.platform->resize(400, 720);
    game.advance(0.2);
    EXPECT_FLOAT_EQ(logo->x(), 200);
    EXPECT_FLOAT_EQ(game.app().view.iScale, 400.0f / 730);
}

TEST(App, FadesDimAndFreezeTheSceneAndOneUnfadeReleases) {
    struct Case {
        const char* device;
        bool filtered;
    };
    for (const Case& c : {Case{"android", true}, Case{"web", true}}) {
        GameFixture game;
        game.start({c.device});
        ASSERT_TRUE(game.runUntilStarted());
        game.advance(2);
        game::App& app = game.app();
        app.fade();
        // A second fade on top of the first. Fades are not counted, so the single unfade() below
        // has to give back touch and remove the filter.
        app.fade(core::FadeLook::Dark);
        EXPECT_FALSE(app.currentScene()->touchable());
        EXPECT_EQ(static_cast<bool>(app.currentScene()->filter()), c.filtered);
        app.unfade();
        EXPECT_TRUE(app.currentScene()->touchable());
        EXPECT_FALSE(app.currentScene()->filter());
    }
}

TEST(App, LevelsAndCodes) {
    GameFixture game;
    game.start({"android"});
    ASSERT_TRUE(game.runUntilStarted());
    game::App& app = game.app();
    game.advance(2);
    const int lifes = app.player.lifes();
    // Starting a level takes the life and fills handOver at once; the scene itself changes only
    // with showLevel().
    EXPECT_TRUE(app.startLevel(3, false));
    EXPECT_EQ(app.handOver.level, 3);
    EXPECT_EQ(app.player.lifes(), lifes - 1);
    app.showLevel();
    EXPECT_TRUE(app.currentScene()->isLevel());
    // Leaves time for the music to change over from the map's loop to the level's.
    game.advance(1.2);
    EXPECT_EQ(app.music.currentLoop(), "game_loop");

    struct Case {
        std::string code;
        const char* message;
    };
    // In order: a text that is no code, a position of 84 numbers where 21 + 81 = 102 are needed,
    // one of full length with 17 in entry 0 where 18 is accepted, and one with 18 there but an
    // absurd 99999 in entry 1. Only the third gets a message of its own.
    const Case cases[] = {
        {"!!", "Wrong position"},
        {levels::packPosition(std::vector<int>(84, 1)), "Wrong position"},
        {levels::packPosition([] {
             std::vector<int> p(21 + 81, 1);
             p[0] = 17;
             return p;
         }()),
         "Wrong engine"},
        {levels::packPosition([] {
             std::vector<int> p(21 + 81, 9);
             p[0] = 18, p[1] = 99999, p[4] = 5, p[17] = 9, p[18] = 9;
             return p;
         }()),
         "Wrong position"},
    };
    for (const Case& c : cases) {
        app.startPosition(c.code);
        EXPECT_EQ(game.messageText(), c.message) << c.code;
        EXPECT_TRUE(app.currentScene()->isMap()) << c.code;
        // A refused code must leave no mark in handOver, or the next level started would be taken
        // for a position.
        EXPECT_FALSE(app.handOver.flagPosition);
        // Lets the message run its course, so that the next case cannot pass on the text left by
        // the last one.
        game.advance(3);
    }
    // The smallest change from refused to accepted: the same length and engine as the last case
    // above, but with 1 in entries 1 and 3.
    std::vector<int> good(21 + 81, 9);
    good[0] = 18, good[1] = 1, good[3] = 1, good[4] = 5, good[17] = 9, good[18] = 9;
    app.startPosition(levels::packPosition(good));
    EXPECT_TRUE(app.currentScene()->isLevel());
    EXPECT_TRUE(app.handOver.flagPosition);
    EXPECT_EQ(app.handOver.level, 1);
    EXPECT_EQ(app.player.lifes(), lifes - 1);  // a position start takes no life

    // A replay code is checked as a position code is, and refused with the same message.
    for (const std::string& bad : {std::string("ab-c"), levels::CompressURL::pack("999|1|18|305|023"),
                                   levels::CompressURL::pack("7|2|18|305|023|523")}) {
        // The accepted position has left a level scene open, so the check for the map below also
        // shows that a refused replay leads back there.
        game.advance(3);
        app.startReplay(bad);
        EXPECT_EQ(game.messageText(), "Wrong position") << bad;
        EXPECT_TRUE(app.currentScene()->isMap()) << bad;
        EXPECT_FALSE(app.handOver.flagReplay);
    }
    app.startReplay("ZVpD87cl7kKySs");
    EXPECT_TRUE(app.currentScene()->isLevel());
    EXPECT_TRUE(app.handOver.flagReplay);
    EXPECT_EQ(app.handOver.level, 7);
    // The moves are handed over as separate strings in playing order, ready to be taken one by
    // one.
    EXPECT_EQ(app.handOver.historyPlay, (std::vector<std::string>{"305", "023", "134", "935", "0"}));
    EXPECT_EQ(app.player.lifes(), lifes - 1);  // nor does a replay
}

TEST(App, AbsurdStoredValuesAreReadAsDefaults) {
    GameFixture game;
    // Stored values go in before start(), as the player is read during start-up. They are
    // negative, too large for a 32-bit int, malformed and not a number, and each falls back
    // without stopping the start.
    game.stored = {{"tobrello_lifes", "-5"},
                   {"tobrello_levelMax", "99999999999"},
                   {"tobrello_levels", "999999999|x|y|z"},
                   {"tobrello_coins", "lots"}};
    game.start({"android"});
    ASSERT_TRUE(game.runUntilStarted());
    game::App& app = game.app();
    EXPECT_EQ(app.player.lifes(), 5);
    EXPECT_EQ(app.player.coins(), 0);
    EXPECT_EQ(app.player.levelMax, 209);
    // An upper bound and not an exact value: what matters is that 999999999 does not get through
    // as the last level.
    EXPECT_LE(app.player.levelLast(), 210);
}

TEST(App, OfflineRefillAsksTheTimeService) {
    GameFixture game;
    // set() returns an error text, so an empty string means that the setting was accepted.
    ASSERT_EQ(game.settings.set("game_host", "http://game.test/"), "");
    game.stored = {{"tobrello_lifes", "2"}, {"tobrello_time", "1000"}};
    std::vector<std::string> asked;
    // The game server is not there; the time service is.
    game.http = [&](const platform::HttpRequest& request) {
        // Status 0 with an error text stands for a connection that was never made, which is what
        // puts the game offline.
        if (request.method == "POST") return platform::HttpResponse{0, "", "no route to host"};
        asked.push_back(request.url);
        return platform::HttpResponse{200, "time=4700&x=1", ""};
    };
    game.start({"android"});
    ASSERT_TRUE(game.runUntilStarted());
    game.advance(0.5);
    // The refill needs the time once; a second request would show up here.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "http://game.test/time.php");
    // From 1000 to 4700 are 3700 seconds, which is two half hours of 1800 and 100 over: 2 + 2 = 4
    // lives. The stored time becomes 4700 - 100 = 4600, so the 100 seconds already waited count
    // towards the next life.
    EXPECT_EQ(game.app().player.lifes(), 4);
    EXPECT_EQ(game.platform->store().get("tobrello_lifes"), "4");
    // The half hour under way began 100 seconds before.
    EXPECT_EQ(game.platform->store().get("tobrello_time"), "4600");
}

TEST(App, NoLivesBannerLeadsToTheGamesBanner) {
    GameFixture game;
    game.start({"android"});
    ASSERT_TRUE(game.runUntilStarted());
    game::App& app = game.app();
    game.advance(2);
    app.showNoLives();
    game.advance(1.5);
    EXPECT_TRUE(app.messageBar.bannerUp());
    EXPECT_FALSE(app.currentScene()->touchable());
    app.showNoLives();  // no second banner
    app.bannerClose();
    // Long enough for the banner to leave. Only then is the bar free for another banner and the
    // scene open to touch again.
    game.advance(0.35);
    EXPECT_FALSE(app.messageBar.bannerUp());
    EXPECT_TRUE(app.currentScene()->touchable());
    app.showGamesBanner();
    game.advance(1.5);
    EXPECT_TRUE(app.messageBar.bannerUp());
    EXPECT_EQ(game.messageText(), app.language.languageTexts("nomorelevels_info"));
    // A guest on a phone who closes it, with no video to offer, is asked to log in.
    const auto& bar = app.messageBar.bar();
    engine::Event tap(engine::EventType::Triggered, true);
    // The bar's last child is the button that closes the banner, so this test depends on the order
    // in which the bar adds its children.
    bar->childAt(bar->numChildren() - 1)->dispatch(tap);
    game.advance(0.5);
    EXPECT_FALSE(app.messageBar.bannerUp());
    EXPECT_TRUE(game.messageShown());
    EXPECT_EQ(game.messageText(), app.language.languageTexts("connectForShop"));
}

TEST(App, TheNoLivesBannersHeartAsksAPlayerWithoutTokenOrSocialIdToLogIn) {
    GameFixture game;
    game.start({"android"});
    ASSERT_TRUE(game.runUntilStarted());
    game::App& app = game.app();
    // States the premise: with a token or a social id the heart would lead elsewhere, and the test
    // would fail for a reason hard to see.
    ASSERT_TRUE(app.player.serverToken.empty() && app.player.fb_id.empty());
    game.advance(2);
    app.showNoLives();
    game.advance(1.5);
    const auto& heart = app.messageBar.banner();
    ASSERT_TRUE(heart);
    // Bounds asked for with a null target are used directly as the place of the tap, so they have
    // to be stage coordinates.
    const engine::Rect at = heart->bounds(nullptr);
    // Taps through the platform and not by dispatching an event, so the heart must really lie on
    // top and be touchable at its centre.
    game.platform->tap(at.x + at.width / 2, at.y + at.height / 2);
    game.advance(0.5);
    EXPECT_FALSE(app.messageBar.bannerUp());
    EXPECT_EQ(game.messageText(), app.language.languageTexts("connectForShop"));
}

TEST(App, KeepsTheBestResultAndQueuesIt) {
    GameFixture game;
    // The leading "||" is a separator with nothing before it; it must not turn into an empty first
    // game in the queue.
    game.stored = {{"tobrello_games", "||4|100|1|ab"}};
    game.start({"android"});
    ASSERT_TRUE(game.runUntilStarted());
    game::App& app = game.app();
    EXPECT_EQ(app.online.connection().results.offlineGames, (std::vector<std::string>{"4|100|1|ab"}));
    const int lifes = app.player.lifes();
    // Level, win, score and stars, in that order.
    core::LevelResult lost{1, false, 500, 1};
    lost.history = "1|1|18|2|12";
    app.finishLevel(lost);  // a first play counts even when lost, but only a win waits for the server
    EXPECT_EQ(app.player.progress.find(1)->score, 500);
    EXPECT_EQ(app.player.lifes(), lifes);
    core::LevelResult better = lost;
    better.score = 900;
    app.finishLevel(better);  // a loss never replaces a kept result
    EXPECT_EQ(app.player.progress.find(1)->score, 500);
    // The same score of 900 that was just turned down is now kept, as the win is all that decides
    // it.
    better.win = true;
    better.stars = 3;
    app.finishLevel(better);
    EXPECT_EQ(app.player.progress.find(1)->score, 900);
    EXPECT_EQ(app.player.progress.find(1)->stars, 3);
    // Neither loss changed the lives; the win adds one, which in normal play gives back the life
    // that the level's start took.
    EXPECT_EQ(app.player.lifes(), lifes + 1);
    const std::string packed = levels::CompressURL::pack("1|1|18|2|12");
    // Games are joined by "||" and their fields by "|". The old entry stays first, the two losses
    // are absent, and the history is stored packed.
    EXPECT_EQ(game.platform->store().get("tobrello_games"), "4|100|1|ab||1|900|3|" + packed);
    // The text starts with the last open level, 2, followed by the results; 900 is the score just
    // kept. Only the first seven characters are compared, so the rest of the format is left open.
    EXPECT_EQ(game.platform->store().get("tobrello_levels").value_or("").substr(0, 7), "2|,900,");
}

TEST(App, GoingAwayStopsTheMusicAndTheLevelPreview) {
    GameFixture game;
    game.start({"developer"});
    ASSERT_TRUE(game.runUntilStarted());
    game::App& app = game.app();
    game.advance(1);
    ASSERT_TRUE(app.music.playing());
    // The preview keeps the real last level, 16 in developer mode, in levelLast1 while levelLast
    // pretends to be 200. Going away has to put 16 back and clear levelLast1 to 0, which marks
    // that no preview is on.
    app.player.levelLast1 = app.player.levelLast();
    app.player.setLevelLast(200);  // the hidden preview of every level
    game.platform->setActive(false);
    // The clock is not advanced between setActive(false) and this check, so a fade-out of the
    // music would fail it.
    EXPECT_FALSE(app.music.playing());  // at once: the clock stands still while the game is away
    EXPECT_EQ(app.player.levelLast(), 16);
    EXPECT_EQ(app.player.levelLast1, 0);
    game.platform->setActive(true);
    game.advance(0.1);
    EXPECT_TRUE(app.music.playing());
}

TEST(App, TestRunsTakeTheDownloadedLevelsThatPassTheChecks) {
    GameFixture game;
    ASSERT_EQ(game.settings.set("test_address_marker", "localhost/tobrello"), "");
    ASSERT_EQ(game.settings.set("level_host", "http://levels.test"), "");
    const std::string good = "1,1,5,0,20,1,10,0,0,0,0,100,200,300,1,3,9,9,9";
    const std::string leaking = "1,1,5,0,20,1,10,0,0,0,0,100,200,300,2,1,9,9,7,1,0,0,0";
    std::vector<std::string> asked;
    // The answers are set after start() but before time runs: the levels are requested only once
    // the clock moves, as the one recorded request shows.
    game.start({"web"});
    game.platform->fakeHttp([&](const platform::HttpRequest& request) {
        // Of the four entries only level7 may pass: level8 holds the leaking field, levelx has no
        // number, and 99999 is no level of the game although its content is good.
        asked.push_back(request.url);
        return platform::HttpResponse{200,
                                      "<levels><level7>" + good + "</level7><level8>" + leaking +
                                          "</level8><levelx>1</levelx><level99999>" + good + "</level99999></levels>",
                                      ""};
    });
    ASSERT_TRUE(game.runUntilStarted());
    ASSERT_EQ(asked.size(), 1u);
    // rfind() with position 0 tests for a prefix. What follows the question mark is left open.
    EXPECT_EQ(asked[0].rfind("http://levels.test/levels/levels.xml?", 0), 0u);
    const auto& edited = game.app().handOver.levelEdited;
    ASSERT_EQ(edited.size(), 1u);
    // The 19 comma-separated numbers of the good text arrive complete.
    EXPECT_EQ(edited.at(7).size(), 19u);
}

TEST(App, APhoneTurnsToTheShapeOfItsSizeAndThenToTheStoredOne) {
    struct Case {
        std::string device;
        std::string stored;  // "landscape", or empty for the first run
        bool sizeGiven;      // 720 × 1280 asked for with --size
        int width, height;   // the window after start-up
        std::string kept;    // "landscape" after start-up
    };
    // The built-in phones are 6.7-inch ones, which play in landscape; a size asked for makes a phone of that
    // shape, whose orientation is then kept. A page or a desktop keeps its window.
    const Case cases[] = {{"android", "", false, 1280, 720, "1"},   {"ios", "0", false, 720, 1280, "0"},
                          {"android", "1", false, 1280, 720, "1"},  {"android", "", true, 720, 1280, "0"},
                          {"ios", "1", true, 720, 1280, "0"},       {"web", "", false, 720, 1280, "0"},
                          {"developer", "1", false, 720, 1280, "1"}};
    for (const Case& c : cases) {
        // Names the case in each failure message, as the checks below are the same for all seven.
        SCOPED_TRACE(c.device + " stored " + c.stored + (c.sizeGiven ? " --size" : ""));
        GameFixture fixture;
        // An empty text means that nothing is stored at all, which is not the same as a stored
        // "0".
        if (!c.stored.empty()) fixture.stored.push_back({"landscape", c.stored});
        // Every case opens at 720 by 1280; sizeGiven alone tells whether that was asked for or is
        // just the window's first size. So a phone with "1" stored turns to landscape without it,
        // but stays upright and stores "0" with it.
        fixture.start({.device = c.device, .width = 720, .height = 1280, .sizeGiven = c.sizeGiven});
        ASSERT_TRUE(fixture.runUntilStarted());
        const auto& stage = fixture.game->engine().stage();
        // The window and the stage are both checked, since a turn that reached only one of them
        // would leave the picture and the touches in different shapes.
        EXPECT_EQ(fixture.platform->window().width(), c.width);
        EXPECT_EQ(stage.stageWidth(), c.width);
        EXPECT_EQ(stage.stageHeight(), c.height);
        EXPECT_EQ(fixture.platform->store().get("landscape").value_or(""), c.kept);
        // False only for the two phones with a given size, which end up upright and must count as
        // small ones. The others keep a diagonal above 6 inches, the upright page and desktop
        // among them.
        EXPECT_EQ(fixture.app().mode.screenDiagonalInches > 6, c.width > c.height || !c.sizeGiven);
    }
}

TEST(App, AFinishedLevelIsOnDiskBeforeTheEndScreenShowsIt) {
    TempFolder data;
    GameFixture game;
    // A data folder of its own, so that the store writes a real options.json that can be read back
    // here.
    game.start({"android", 1280, 720, {}, data.path().string()});
    ASSERT_TRUE(game.runUntilStarted());
    game::App& app = game.app();
    core::LevelResult won{app.player.levelLast(), true, 1200, 2};
    won.history = "2|1|18|2|12";
    app.player.setLevelLast(won.level + 1);  // as the level scene raises it on a win
    app.finishLevel(won);
    // At once, as a kill right after it would find the file.
    std::ifstream file(data.path() / "options.json");
    std::stringstream text;
    text << file.rdbuf();
    // Parsing without exceptions turns a half-written or empty file into a value that is no
    // object, so the next line can fail with the file's content in the message.
    const auto options = nlohmann::json::parse(text.str(), nullptr, false);
    ASSERT_TRUE(options.is_object()) << text.str();
    // The last open level comes before the first bar. A start at level 2 gives "3|"; comparing two
    // characters fits as long as that level has one digit.
    EXPECT_EQ(options.value("tobrello_levels", "").substr(0, 2), std::to_string(won.level + 1) + "|");
}
