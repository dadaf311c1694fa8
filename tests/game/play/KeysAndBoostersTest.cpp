// The level's keys for a player and for a developer, and the boosters armed from their buttons.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "game/levels/CompressURL.h"
#include "game/levels/MoveHistory.h"

namespace {

std::string clipboard(PlayFixture& game) {
    std::string text;
    game.platform->clipboard().getText([&](std::string got) { text = std::move(got); });
    game.advance(0.01);
    return text;
}

}  // namespace

TEST(LevelKeys, APlayerHasOnlyTheKeysEveryoneHas) {
    PlayFixture game;
    play::GameScene& scene = game.settledLevel(2, {"android"});
    const board::Board& b = scene.board();
    const int moves = b.level.movesCounter;
    const std::vector<int> before = b.historyPositions.back();
    for (const int key : {'0', '4', '5', 'C', 'M', 'T', 'Z', 'H', 'P', 'E', 'S'}) game.platform->key(key);
    game.platform->key(platform::keys::Equals, true);
    game.frames(0.5);
    EXPECT_EQ(b.level.movesCounter, moves);
    EXPECT_EQ(game.app().engine.timeScale(), 1);
    EXPECT_EQ(b.historyPositions.back(), before);
    EXPECT_EQ(game.scene(), &scene);
    // B copies the replay code of the play so far.
    game.platform->key('B');
    EXPECT_EQ(levels::CompressURL::unpack(clipboard(game)), b.historyCurrent);
    // V shows the version line.
    game.platform->key('V');
    EXPECT_EQ(game.messageText(), play::LevelKeys::versionLine());
}

TEST(LevelKeys, BackClosesWhatLiesOverTheLevelThenEndsItThenLeaves) {
    PlayFixture game;
    play::GameScene& scene = game.settledLevel(2, {"android"});
    game.platform->key(platform::keys::Escape);
    EXPECT_TRUE(scene.over());
    game.frames(0.5);
    EXPECT_TRUE(game.app().overlays.endScreen->visible());
    game.platform->key(platform::keys::Backspace);
    game.advance(0.1);
    EXPECT_TRUE(game.app().currentScene()->isMap());
}

TEST(LevelKeys, DeveloperKeysChangeCountsAndUndo) {
    PlayFixture game;
    play::GameScene& scene = game.settledLevel(5);
    board::Board& b = scene.board();
    game.platform->key('4');
    EXPECT_EQ(b.level.movesCounter, 4);
    game.platform->key('5');
    game.platform->key('5', true);
    game.platform->key('5');
    EXPECT_EQ(b.level.movesCounter, 5);
    game.platform->key('0');
    EXPECT_EQ(b.level.goals[0].counter, 1);
    EXPECT_EQ(b.level.movesCounter, 4);
    // Shift+S speeds up 2, 3, 4, 5; S alone slows to 0.05.
    for (const double scale : {2.0, 3.0, 4.0, 5.0}) {
        game.platform->key('S', true);
        EXPECT_EQ(game.app().engine.timeScale(), scale);
    }
    game.app().engine.setTimeScale(1);
    // Z takes the last move back.
    const std::vector<int> start = b.historyPositions.back();
    EXPECT_TRUE(game.playAnyMove());
    EXPECT_TRUE(game.settle());
    ASSERT_GT(b.historyPositions.size(), 2u);
    game.platform->key('Z');
    EXPECT_EQ(b.historyPositions.back(), start);
    // P copies the last position as a code.
    game.platform->key('P');
    EXPECT_EQ(levels::unpackPosition(clipboard(game)), b.historyPositions.back());
}

TEST(Boosters, ArmingPaysAtOnceAndApplyingRecordsTheMove) {
    PlayFixture game;
    play::GameScene& scene = game.settledLevel(5, {"android"});
    game.app().player.setBooster("destroy1", 2);
    board::Board& b = scene.board();
    const int moves = b.level.movesCounter;
    scene.boosters().arm(true);
    EXPECT_TRUE(b.flagDestroy);
    EXPECT_EQ(game.app().player.booster("destroy1").n, 1);
    EXPECT_EQ(game.serverCalls, std::vector<std::string>{"usePowerup 18"});
    EXPECT_TRUE(scene.boosters().pointerShown());
    // The other booster waits while one is armed.
    scene.boosters().arm(false);
    EXPECT_FALSE(b.flagSwap);
    game.tap(4, 4);
    EXPECT_FALSE(b.flagDestroy);
    EXPECT_EQ(b.historyCurrent.substr(b.historyCurrent.rfind('|') + 1), "944");
    EXPECT_EQ(b.level.movesCounter, moves - 1);
    EXPECT_TRUE(game.settle());
    game.frames(2.5);
    EXPECT_FALSE(scene.boosters().pointerShown());
    // None held: the shop is asked for, nothing is armed.
    game.app().player.setBooster("swap1", 0);
    scene.boosters().arm(false);
    EXPECT_FALSE(b.flagSwap);
    EXPECT_EQ(game.messageText(), game.app().language.languageTexts("connectForShop"));
}

TEST(Boosters, AWaitingCookRisesFromTheBottomOfTheNewStageAfterAResize) {
    PlayFixture game;
    play::GameScene& scene = game.settledLevel(5, {"android"});
    game.app().player.setBooster("destroy1", 1);
    scene.boosters().arm(true);
    const engine::ContainerPtr& figure = scene.hud().boosterPointer;
    // Risen, and still rising: either way it stands on the new bottom edge, not where the old one put it.
    for (const double risen : {2.5, 0.5}) {
        game.frames(risen);
        game.platform->resize(720, 1280);
        game.frames(1.0 / 60);
        EXPECT_FLOAT_EQ(figure->x(), 0.3f * 720) << risen;
        EXPECT_FLOAT_EQ(figure->y(), 0.7f * 1280) << risen;
        game.frames(2);
        EXPECT_FLOAT_EQ(figure->y(), 0.7f * 1280) << risen;
        game.platform->resize(1280, 720);
        game.frames(1.0 / 60);
        EXPECT_FLOAT_EQ(figure->y(), 0.7f * 720) << risen;
    }
}
