// The level scene in the real game: set-up in the three start modes, level 1, the end of a level and what
// happens once it is left.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "game/levels/MoveHistory.h"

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
