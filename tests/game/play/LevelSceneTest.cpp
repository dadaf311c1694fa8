// The level scene in the real game: set-up in the three start modes, level 1, the end of a level and what
// happens once it is left.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "game/levels/MoveHistory.h"
#include "game/screens/EndScreen.h"

// The fixture's play runs no frames of its own, so the first checks see the level as set up:
// locked, with one position on record. Settling then brings the board to rest, which adds the
// second.
TEST(LevelScene, NormalStartRecordsItsHeaderAndResolvesFirst) {
    PlayFixture game;
    game.begin();
    play::GameScene& scene = game.play(5);
    const board::Board& b = scene.board();
    EXPECT_EQ(scene.startMode(), play::StartMode::Normal);
    EXPECT_TRUE(b.locked);
    ASSERT_EQ(b.historyPositions.size(), 1u);
    const auto history = levels::MoveHistory::read(b.historyCurrent);
    ASSERT_TRUE(history);
    EXPECT_EQ(history->level, 5);
    EXPECT_EQ(history->engineVersion, 18);
    EXPECT_EQ(history->seed, b.level.seed);
    EXPECT_TRUE(history->codes.empty());
    EXPECT_TRUE(game.settle());
    EXPECT_EQ(b.historyPositions.size(), 2u);
}

TEST(LevelScene, LevelOneIsAGuidedLevelWithoutHud) {
    PlayFixture game;
    game.begin({"android"});
    play::GameScene& scene = game.play(1);
    const board::Board& b = scene.board();
    // Unlike the normal start of level 5, nothing has to resolve first: the board is unlocked
    // before a single frame has run.
    EXPECT_FALSE(b.locked);
    EXPECT_EQ(scene.tutorial().step(), 2);
    EXPECT_FALSE(game.app().overlays.topBar->visible());
    game.frames(1);
    for (const auto& part : {engine::DisplayPtr(scene.hud().leftPanel), engine::DisplayPtr(scene.hud().topPanel),
                             engine::DisplayPtr(scene.hud().iconDestroy), engine::DisplayPtr(scene.numbers().movesText),
                             engine::DisplayPtr(scene.numbers().scoreText)})
        EXPECT_FALSE(part->visible());
    // Each good swap moves the guide on; the third ends the level, won, through the tea phase.
    const int steps[] = {3, 4, 0};
    // The guide stood at step 2 after set-up, so three swaps take it to 3, to 4 and then to 0. The
    // board has to settle before each, because playAnyMove searches the pieces as they lie and
    // drags at once.
    for (const int step : steps) {
        ASSERT_TRUE(game.settle()) << step;
        EXPECT_TRUE(game.playAnyMove());
        game.frames(0.3);
        EXPECT_EQ(scene.tutorial().step(), step);
    }
    // frames(1.0 / 60) runs exactly one frame, so the loop stops on the frame that ends the scene
    // and gives up after 1800 of them, 30 seconds.
    for (int i = 0; i < 60 * 30 && !scene.over(); ++i) game.frames(1.0 / 60);
    ASSERT_TRUE(scene.over());
    EXPECT_TRUE(scene.board().waitTea);
    game.frames(2);
    EXPECT_TRUE(game.app().overlays.topBar->visible());
    EXPECT_TRUE(game.app().overlays.endScreen->visible());
}

TEST(LevelScene, TheGuidesUpperBoxLeavesTheStageOnATallScreenToo) {
    // A phone's window turns to landscape; a page keeps the portrait it is given.
    for (const auto& [device, w, h] : {std::tuple{"android", 1280, 720}, std::tuple{"web", 720, 1280}}) {
        PlayFixture game;
        GameFixture::Launch launch{device};
        launch.width = w, launch.height = h;
        game.begin(launch);
        ASSERT_EQ(game.app().engine.stage().stageHeight(), h);
        play::GameScene& scene = game.play(1);
        ASSERT_TRUE(game.settle());
        game.frames(1);
        const engine::DisplayObject* stage = &game.app().engine.stage();
        // Stage y grows downwards from 0 at the top edge, so a bottom greater than 0 means the box
        // reaches into view, and one of 0 or less means it is wholly off the stage.
        EXPECT_GT(scene.tutorial().tutb1->bounds(stage).bottom(), 0) << w;
        // The first good swap sends the box up out of sight while its message changes.
        EXPECT_TRUE(game.playAnyMove());
        // After 0.3 s, which is 18 frames, the box has to be away; the further second below gives
        // it time to come back.
        game.frames(0.3);
        ASSERT_EQ(scene.tutorial().step(), 3);
        EXPECT_LE(scene.tutorial().tutb1->bounds(stage).bottom(), 0) << w;
        game.frames(1);
        EXPECT_GT(scene.tutorial().tutb1->bounds(stage).bottom(), 0) << w;
    }
}

// One swap of the guide's three is played, then Escape leaves the level. It still comes to the end
// screen, but as a loss and with the player's highest level unchanged.
TEST(LevelScene, LevelOneLeftWithMovesToGoIsNotCleared) {
    PlayFixture game;
    play::GameScene& scene = game.settledLevel(1, {"android"});
    EXPECT_TRUE(game.playAnyMove());
    ASSERT_TRUE(game.settle());
    const int highest = game.app().player.levelLast();
    game.platform->key(platform::keys::Escape);
    ASSERT_TRUE(scene.over());
    game.frames(2);
    // The cast to a reference throws if the overlay is of another type, which fails the test here
    // instead of reading a wrong result.
    const auto& end = dynamic_cast<const screens::EndScreen&>(*game.app().overlays.endScreen);
    ASSERT_TRUE(end.visible());
    EXPECT_FALSE(end.result().win);
    EXPECT_EQ(game.app().player.levelLast(), highest);
    EXPECT_TRUE(game.app().overlays.topBar->visible());
}

TEST(LevelScene, PositionStartTakesThePositionsSeedAndIsPlayableAtOnce) {
    PlayFixture game;
    play::GameScene& played = game.settledLevel(5);
    std::vector<int> position = played.board().historyPositions.back();
    // 4321 differs from the 1234 that play hands out by default, so finding it on the new board
    // shows that the seed came from the position.
    position[5] = 4321;  // the seed of the play it was taken from
    game.app().startPosition(levels::packPosition(position));
    play::GameScene* scene = game.scene();
    ASSERT_TRUE(scene);
    EXPECT_NE(scene, &played);
    const board::Board& b = scene->board();
    EXPECT_EQ(scene->startMode(), play::StartMode::Position);
    EXPECT_EQ(b.level.seed, 4321);
    // Two positions stand on record before any frame has run, the count a normal start reaches
    // once it has settled.
    EXPECT_EQ(b.historyPositions.size(), 2u);
    EXPECT_FALSE(b.locked);
    EXPECT_FALSE(b.waitConveyer);
    EXPECT_TRUE(b.touchable);
    EXPECT_EQ(levels::MoveHistory::read(b.historyCurrent)->seed, 4321);
}

// The test puts a banner on the stage and sets the shop's delay running, then leaves for the map.
// The banner must be gone from the stage and the shop's message must not come up.
TEST(LevelScene, NothingOfALevelActsAfterItWasLeft) {
    PlayFixture game;
    game.begin({"android"});
    game.app().isOffline = false;
    play::GameScene& scene = game.play(10);
    EXPECT_TRUE(game.settle());
    // The hint banner of a hard level when three moves are left, and the shop that comes 3 s after the offer.
    scene.board().level.movesCounter = 4;
    EXPECT_TRUE(game.playAnyMove());
    EXPECT_TRUE(game.settle());
    ASSERT_TRUE(scene.banner().shown());
    // The test's own pointer keeps the banner within reach after the map has taken the level's
    // place.
    const engine::ContainerPtr banner = scene.banner().banner();
    EXPECT_EQ(banner->stage(), &game.app().engine.stage());
    scene.board().level.movesCounter = 1;
    EXPECT_TRUE(game.playAnyMove());
    // The answer is left unchecked: with the last move spent, the call serves to run up to 5 s of
    // frames while the offer comes up.
    game.settle(5);
    ASSERT_TRUE(scene.offer().shown());
    scene.offer().takeExtra();
    EXPECT_EQ(game.messageText(), "Not enough coins");
    game.app().showMap(1);
    // 240 frames make 4 s, past the shop's 3 s delay. Looking after each one catches a message
    // that shows only briefly.
    for (int frame = 0; frame < 4 * 60; ++frame) {
        game.frames(1.0 / 60);
        EXPECT_NE(game.messageText(), game.app().language.languageTexts("connectForShop"));
    }
    EXPECT_FALSE(banner->stage());
    EXPECT_TRUE(game.app().currentScene()->isMap());
}

TEST(LevelScene, ALayoutRedrawsTheNumbersWithoutAPulse) {
    PlayFixture game;
    play::GameScene& scene = game.settledLevel(5);
    const auto& clock = game.app().engine.clock();
    // Holding the old text keeps it alive, so its successor cannot be given the same address and
    // the comparison after the resize means something.
    const engine::ContainerPtr before = scene.numbers().scoreText;
    game.platform->resize(720, 1280);
    game.frames(1.0 / 60);
    ASSERT_NE(scene.numbers().scoreText, before);
    EXPECT_FALSE(clock.hasTweensOf(scene.numbers().scoreText.get()));
    EXPECT_EQ(play::layoutClassOf(720, 1280), scene.plan().kind);
    // Points pulse the score.
    EXPECT_TRUE(game.playAnyMove());
    game.frames(1);
    EXPECT_GT(scene.board().level.score, 0);
    EXPECT_TRUE(clock.hasTweensOf(scene.numbers().scoreText.get()));
}

TEST(LevelScene, AFingerLiftedWhileTheBoardTakesNoTouchesStillLetsItsPieceGo) {
    PlayFixture game;
    play::GameScene& scene = game.settledLevel(5);
    board::Board& b = scene.board();
    const engine::Point at = game.cellOnStage(2, 2);
    // items is indexed by row and then column, cellOnStage by column and then row; the equal
    // indexes here hide the difference.
    const board::CardPtr piece = b.items.at(2, 2);
    game.platform->touch({0, platform::TouchPhase::Began, at.x, at.y, false});
    game.frames(1.0 / 60);
    ASSERT_TRUE(piece->hold);
    // Meanwhile the board stops taking touches (a shuffle is announced, a booster takes its target).
    b.touchable = false;
    game.platform->touch({0, platform::TouchPhase::Ended, at.x, at.y, false});
    game.frames(1.0 / 60);
    EXPECT_FALSE(piece->hold) << "a held piece would keep the board from ever settling";
}

TEST(LevelScene, PanelsKeepTheirSizesThroughEveryLayoutClass) {
    PlayFixture game;
    game.withLevelPictures();
    play::GameScene& scene = game.settledLevel(32, {"android"});
    // The first size returns at the end, so the upright layout is also checked after wider ones
    // have left their scale on the panels.
    for (const auto& [w, h] : {std::pair{720, 1280}, {800, 1000}, {1000, 900}, {1280, 720}, {720, 1280}}) {
        game.platform->resize(w, h);
        game.frames(1.0 / 60);
        const play::HudPlan& plan = scene.plan();
        // Sizes before the scale: each layout's own, whatever scale the one before it left.
        EXPECT_FLOAT_EQ(scene.hud().leftPanel->quadWidth(), plan.leftPanelWidth) << w << " x " << h;
        EXPECT_FLOAT_EQ(scene.hud().rightPanel->quadWidth(), plan.rightPanelWidth) << w << " x " << h;
        EXPECT_FLOAT_EQ(scene.hud().taskPanels[0]->quadHeight(), plan.taskPanelHeight) << w << " x " << h;
        // The goals panel shows its rows down to its foot, which closes it right under them.
        const play::Hud& hud = scene.hud();
        EXPECT_FLOAT_EQ(hud.bottomPanel->quadHeight(), plan.bottomPanelHeight) << w << " x " << h;
        EXPECT_EQ(hud.bottomPanelFoot->visible(), hud.bottomPanel->visible()) << w << " x " << h;
        EXPECT_NEAR(hud.bottomPanelFoot->y(), hud.bottomPanel->y() + hud.bottomPanel->height(), 1e-3);
    }
}

TEST(LevelScene, ThePanelsAlongTheTopEndAboveTheBoard) {
    PlayFixture game;
    game.withLevelPictures();
    game.begin({"android"});
    play::GameScene& scene = game.play(32);
    ASSERT_TRUE(game.settle());
    game.platform->resize(720, 1280);
    game.frames(1.0 / 60);
    const float bottom = scene.topPanelsBottom();
    const engine::Rect score = scene.hud().rightPanel->bounds(scene.stage());
    EXPECT_FLOAT_EQ(bottom, std::max(score.bottom(), scene.hud().leftPanel->bounds(scene.stage()).bottom()))
        << "upright, the moves and score panels stand along the top";
    EXPECT_LE(bottom, scene.plan().sy) << "above the board";
    game.platform->resize(1280, 720);
    game.frames(1.0 / 60);
    EXPECT_EQ(scene.topPanelsBottom(), 0) << "wide, every panel stands beside the board";
}
