// The whole game over the build's baked assets, taken through its screens and its levels: it never asks for a
// picture, a glyph, a font or a text that the bake lacks (the engine logs each such request).
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameTour.h"
#include "game/MapWiring.h"
#include "game/editor/EditorScene.h"
#include "game/levels/LevelHeader.h"
#include "game/levels/Levels.h"
#include "game/play/GameScene.h"
#include "game/screens/EndScreen.h"
#include "game/screens/SplashScreen.h"
#include "game/screens/StartScreen.h"
#include "game/screens/TopBar.h"

namespace {

using testing::IsEmpty;

int lastLevel() {
    return levels::Levels::builtIn().lastMapLevel();
}

// The first level with three goals, so that an end screen marks goals met and goals missed.
int threeGoalLevel() {
    for (int level = 1; level <= lastLevel(); ++level) {
        const auto header = levels::readHeader(*levels::Levels::builtIn().find(level));
        if (header.goals[2].type != 0) return level;
    }
    return 1;
}

// Levels whose start screens show every kind of goal row, one of each level type and timed form among them.
constexpr int startScreenLevels[] = {1, 2, 3, 4, 5, 8, 10, 16, 19, 20, 31, 45, 61, 90, 121, 150, 181, 209};
constexpr int pages = 7;
constexpr double look = 1.5;  // seconds on each screen, long enough for its tweens and clips

void mapPages(GameTour& tour) {
    // Played levels show their stars, from none to three.
    for (int level = 1; level < lastLevel(); ++level) {
        core::LevelProgress& played = tour.app().player.progress.at(level);
        played.played = true;
        played.stars = level % 4;
    }
    for (int page = 1; page <= pages; ++page) {
        tour.doing("map page " + std::to_string(page));
        tour.app().showMap(page);
        tour.frames(look);
    }
}

// A player logged in to the social network, with friends who play and friends to invite, named in the
// scripts that names come in.
void befriend(game::App& app) {
    app.player.fb_id = "1001";
    app.player.playerName = "Zoë Şahin";
    app.player.friends = {{"2001", "Ирина Ёлкина", "", 3}, {"2002", "Çağrı Güneş", "", 12}, {"2003", "Ædwin", "", 40}};
    app.player.toInvite = {{"3001", "José Núñez", "", 0}, {"3002", "Łukasz Żółw", "", 0}, {"3003", "Юрий", "", 0}};
}

void overlays(GameTour& tour) {
    game::App& app = tour.app();
    befriend(app);
    auto* bar = dynamic_cast<screens::TopBar*>(app.overlays.topBar.get());
    ASSERT_NE(bar, nullptr);
    tour.doing("the quick help");
    bar->onHelpHandler();
    tour.frames(look);
    bar->onHelpHandler();
    for (int level : startScreenLevels) {
        tour.doing("the start screen of level " + std::to_string(level));
        app.startLevel(level, true);
        tour.frames(1);
    }
    for (int tab = 1; tab <= 4; ++tab) {
        tour.doing("the shop's tab " + std::to_string(tab));
        app.openShop(tab);
        tour.frames(1);
    }
    app.openShop(0);
    tour.doing("the banners");
    app.showNoLives();
    tour.frames(look);
    app.bannerClose();
    tour.frames(look);
    app.showGamesBanner();
    tour.frames(look);
    app.bannerClose();
    tour.frames(look);
}

void offers(GameTour& tour) {
    game::App& app = tour.app();
    connection::Online& online = app.online.connection();
    if (auto* splash = dynamic_cast<screens::SplashScreen*>(app.overlays.splashScreen.get())) splash->hide();
    if (auto* start = dynamic_cast<screens::StartScreen*>(app.overlays.startScreen.get())) start->hide();
    // A network has a video to offer.
    if (connection::Facade* facade = online.facade()) facade->adBuddizVideoReady = true;
    app.showMap(1);
    tour.frames(look);
    tour.doing("the video offer");
    online.showVideoBanner();
    tour.frames(look);
    tour.doing("the promotion picture");
    online.videoOffer->showPromo(false);
    tour.frames(look);
    tour.doing("the friend picker");
    online.loadInvite();
    tour.frames(look);
}

void prizes(GameTour& tour) {
    tour.app().showMap(1);
    tour.frames(1);
    tour.doing("the daily prize");
    game::openMapDailyPrize("1", "life1", [] {});
    tour.frames(2 * look);
    for (auto kind : {map::CoinBonus::Kind::Video, map::CoinBonus::Kind::Invite, map::CoinBonus::Kind::Gift}) {
        tour.doing("a coin award");
        game::openMapCoinAward(kind, 5, [] {});
        tour.frames(2 * look);
    }
}

void levelRoad(GameTour& tour) {
    tour.playLevel(1, 4);
    tour.playLevel(5, 2);
    tour.playToEnd();
    tour.doing("the end screen of a win");
    core::LevelResult win;
    win.level = threeGoalLevel(), win.win = true, win.score = 12000, win.stars = 3;
    win.starScores = {1000, 5000, 10000};
    win.goalCounters = {0, 0, 0};
    tour.app().finishLevel(win);
    auto* end = dynamic_cast<screens::EndScreen*>(tour.app().overlays.endScreen.get());
    ASSERT_NE(end, nullptr);
    end->show(win);
    tour.frames(look);
    tour.doing("the end screen of a fail");
    core::LevelResult fail = win;
    fail.win = false, fail.score = 500, fail.stars = 0;
    fail.goalCounters = {3, 0, 2};
    end->show(fail);
    tour.frames(look);
}

// Every brush of the editor painted onto the board, and the level played.
void editor(GameTour& tour) {
    tour.doing("the editor");
    tour.app().showEditor(12);
    tour.frames(1);
    auto* scene = dynamic_cast<editor::EditorScene*>(tour.app().currentScene().get());
    ASSERT_NE(scene, nullptr);
    int column = 0;
    for (int code = editor::brush::Lowest;; code = editor::nextBrush(code, 1)) {
        tour.doing("the editor's brush " + std::to_string(code));
        scene->setBrush(code);
        const float side = editor::BoardView::cellSize;
        const engine::Point at = scene->all()->localToGlobal({side * (0.5f + column % 9), side * 4.5f});
        tour.tapAt(at.x, at.y);
        ++column;
        if (code == editor::brush::Highest) break;
    }
    tour.frames(1);
    tour.doing("the editor's level played");
    scene->saveAndPlay(true);
    tour.frames(look);
}

void everyScreen(GameTour& tour) {
    mapPages(tour);
    overlays(tour);
    levelRoad(tour);
    editor(tour);
    prizes(tour);
    offers(tour);
}

struct Tour {
    const char* language;
    const char* device;
    int width, height;
    bool demo = false;  // with the demonstration phone services: videos, a loyalty service, a social login
};

std::ostream& operator<<(std::ostream& out, const Tour& run) {
    return out << run.language << " on " << run.device << " " << run.width << "x" << run.height
               << (run.demo ? " with the demonstration services" : "");
}

class EveryLanguage : public testing::TestWithParam<Tour> {};

TEST_P(EveryLanguage, ScreensAskOnlyForWhatIsBaked) {
    const Tour& run = GetParam();
    GameTour tour;
    GameTour::Launch launch{run.language, run.device, run.width, run.height, lastLevel()};
    if (run.demo) launch.parameters.push_back("--demo-services");
    tour.start(launch);
    everyScreen(tour);
    EXPECT_THAT(tour.faults(), IsEmpty()) << tour.report();
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryLanguage,
                         testing::Values(Tour{"en_US", "android", 1280, 720}, Tour{"en_US", "android", 720, 1280, true},
                                         Tour{"ru_RU", "android", 1280, 720}, Tour{"fr_FR", "ios", 1280, 720},
                                         Tour{"de_DE", "android", 720, 1280}, Tour{"es_ES", "web", 1280, 720},
                                         Tour{"it_IT", "android", 1024, 768}, Tour{"tr_TR", "android", 1280, 720},
                                         Tour{"jp_JP", "android", 1280, 720}, Tour{"jp_JP", "ios", 720, 1280},
                                         Tour{"ru_RU", "web", 760, 1280}));

// Every level of the catalogue, some moves each: pieces, obstacles, specials and their effects.
TEST(EveryLevel, BoardsAskOnlyForWhatIsBaked) {
    GameTour tour;
    tour.start({"en_US", "android", 1280, 720, lastLevel()});
    for (int level = 1; level <= lastLevel(); ++level) tour.playLevel(level, 8);
    EXPECT_THAT(tour.faults(), IsEmpty()) << tour.report();
}

TEST(EveryLevel, TheThemeAsksOnlyForWhatIsBaked) {
    GameTour tour;
    tour.start({"en_US", "android", 1280, 720, lastLevel(), {"holyday=valentine"}});
    for (int level = 1; level <= lastLevel(); level += 9) tour.playLevel(level, 8);
    EXPECT_THAT(tour.faults(), IsEmpty()) << tour.report();
}

// The build's bake with one element (from `from` through `until`) taken out of one of its files; every other file
// is the bake's own.
class SpoiltBake {
public:
    SpoiltBake(const std::string& file, const std::string& from, const std::string& until) {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::recursive_directory_iterator(ASSETS_DIR)) {
            const fs::path to = folder_.path() / fs::relative(entry.path(), ASSETS_DIR);
            if (entry.is_directory()) {
                fs::create_directories(to);
            } else if (entry.path() != fs::path(ASSETS_DIR) / file) {
                fs::create_symlink(entry.path(), to);
            }
        }
        std::ostringstream text;
        text << std::ifstream(fs::path(ASSETS_DIR) / file).rdbuf();
        std::string content = text.str();
        const size_t at = content.find(from), end = content.find(until, at);
        found_ = at != std::string::npos && end != std::string::npos;
        if (found_) content.erase(at, end + until.size() - at);
        std::ofstream(folder_.path() / file) << content;
    }
    bool found() const { return found_; }
    std::string folder() const { return folder_.path().string(); }

private:
    TempFolder folder_;
    bool found_ = false;
};

// The tours would see what the bake lacks: a picture of the pieces, a text of the splash screen, a letter of the
// texts' font.
TEST(EveryLevel, WhatTheBakeLacksIsFound) {
    struct Case {
        std::string file, from, until, fault;
    };
    const Case cases[] = {
        {"items.xml", "<picture name=\"Item3\"", "/>", "no picture Item3 in atlas"},
        {"locale/en_US.xml", "<buttonPlay>", "</buttonPlay>", "no text buttonPlay in locale en_US"},
        {"gold.fnt", "<char id=\"80\"", "/>", "font gold has no glyph U+0050"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        SpoiltBake bake(c.file, c.from, c.until);
        ASSERT_TRUE(bake.found());
        GameTour tour;
        GameTour::Launch launch;
        launch.assets = bake.folder();
        tour.start(launch);
        tour.playLevel(2, 1);
        EXPECT_THAT(tour.faults(), testing::Contains(testing::HasSubstr(c.fault))) << tour.report();
    }
}

}  // namespace
