// The win test and the stars at the end of a level; and in the real game how a level runs out: the continue
// offer online, the end at once offline, the level timer, and an end that is reported once.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "game/map/Avatars.h"
#include "game/map/MapScene.h"
#include "game/play/LevelEnd.h"
#include "game/screens/EndScreen.h"

TEST(LevelEnd, WinTest) {
    struct Case {
        int type;
        int goalLeft, sousN, score, orderScore, moves;
        bool tea, noMoves, won;
    };
    const Case cases[] = {
        {0, 5, 3, 0, 0, 0, false, false, true},   // the tutorial type wins once its moves are played
        {0, 5, 3, 0, 0, 2, false, false, false},  // left with moves to go, it is not cleared
        {0, 5, 3, 0, 0, 2, true, false, true},    // its tea phase runs
        {0, 0, 0, 0, 0, 0, false, true, false},   // unless the shuffle gave up
        {1, 0, 3, 0, 0, 4, false, false, true},       {1, 1, 0, 0, 0, 4, false, false, false},
        {11, 0, 0, 0, 0, 9, false, false, false},  // a timed orders level wins only in its tea phase
        {11, 0, 0, 0, 0, 9, true, false, true},       {4, 1, 0, 0, 0, 4, false, false, true},
        {14, 0, 1, 0, 0, 9, false, false, false},     {3, 1, 0, 500, 500, 4, false, false, true},
        {13, 1, 0, 499, 500, 9, false, false, false},
    };
    for (const Case& c : cases) {
        board::QuietListener quiet;
        board::Board b(quiet);
        b.level.levelType = c.type;
        b.level.goals[0] = {1, c.goalLeft};
        b.n.sousN = c.sousN;
        b.level.score = c.score;
        b.level.orderScore = c.orderScore;
        b.level.movesCounter = c.moves;
        b.waitTea = c.tea;
        b.noMoves = c.noMoves;
        EXPECT_EQ(play::levelWon(b), c.won) << "type " << c.type << " moves " << c.moves;
    }
}

TEST(LevelEnd, StarsComeFromTheScoreAlone) {
    const std::array<int, 3> stars{3000, 4000, 4500};
    const std::pair<int, int> cases[] = {{0, 0}, {2999, 0}, {3000, 1}, {4499, 2}, {4500, 3}, {99999, 3}};
    for (const auto& [score, n] : cases) EXPECT_EQ(play::starsOf(score, stars), n) << score;
}

namespace {

// A level of `level` with one move left, online, on a still board.
play::GameScene& lastMove(PlayFixture& game, int level, bool online = true) {
    game.begin({"android"});
    game.app().isOffline = !online;
    play::GameScene& scene = game.play(level);
    EXPECT_TRUE(game.settle());
    scene.board().level.movesCounter = 1;
    return scene;
}

}  // namespace

TEST(ContinueOffer, PaysWithAnExtraHeldThenWithCoins) {
    PlayFixture game;
    play::GameScene& scene = lastMove(game, 2);
    game.app().player.setBooster("5moves", 1);
    EXPECT_TRUE(game.playAnyMove());
    game.settle(5);
    play::ContinueOffer& offer = scene.offer();
    ASSERT_TRUE(offer.shown());
    EXPECT_TRUE(scene.board().waitChance);
    EXPECT_EQ(offer.label(offer.extra()), "Continue for free");
    offer.takeExtra();
    EXPECT_EQ(scene.board().level.movesCounter, 5);
    EXPECT_EQ(game.app().player.booster("5moves").n, 0);
    EXPECT_EQ(game.serverCalls, std::vector<std::string>{"usePowerup 16"});
    game.frames(0.5);
    EXPECT_FALSE(offer.shown());
    EXPECT_FALSE(scene.board().waitChance);

    // The moves run out again: the offer comes again, now for coins.
    game.serverCalls.clear();
    scene.board().level.movesCounter = 1;
    EXPECT_TRUE(game.settle());
    EXPECT_TRUE(game.playAnyMove());
    game.settle(5);
    ASSERT_TRUE(offer.shown());
    EXPECT_EQ(offer.label(offer.extra()), "Continue for 10 coins");
    game.app().player.setCoins(25);
    offer.takeExtra();
    EXPECT_EQ(game.app().player.coins(), 15);
    EXPECT_EQ(scene.board().level.movesCounter, 5);
    EXPECT_EQ(game.serverCalls, std::vector<std::string>{"buyItem 11 5moves"});
}

TEST(ContinueOffer, TheCountHeldStandsClearOfItsIconAndInsideTheButton) {
    for (const int held : {0, 12}) {
        PlayFixture game;
        game.withBaked({"wins.xml", "wins.png", "goldn.fnt", "goldn.png", "gold.fnt", "gold.png"});
        play::GameScene& scene = lastMove(game, 2);
        game.app().player.setBooster("5moves", held);
        EXPECT_TRUE(game.playAnyMove());
        game.settle(5);
        const play::ContinueOffer& offer = scene.offer();
        ASSERT_TRUE(offer.shown());
        const engine::DisplayObject* space = offer.chance1Button->contents().get();
        const engine::Container& count = *offer.ownedCount();
        const engine::Rect ink = play::inkOf(count);
        const engine::Rect drawn{count.x() + (ink.x - count.pivotX()) * count.scaleX(),
                                 count.y() + (ink.y - count.pivotY()) * count.scaleY(), ink.width * count.scaleX(),
                                 ink.height * count.scaleY()};
        const engine::Rect icon = offer.extraIcon()->bounds(space);
        const engine::Rect button = offer.chance1Button->background()->bounds(space);
        const engine::Rect label = offer.extraLabel()->bounds(space);
        ASSERT_FALSE(drawn.empty()) << held;
        EXPECT_GE(drawn.x, icon.right()) << held;
        EXPECT_LE(drawn.bottom(), icon.bottom()) << held;
        EXPECT_GE(drawn.y, button.y) << held;
        EXPECT_LE(drawn.right(), label.x) << held;
        EXPECT_LE(label.right(), button.right()) << held;
    }
}

TEST(ContinueOffer, WithoutCoinsTheShopOpensLaterAndTheOfferStays) {
    PlayFixture game;
    play::GameScene& scene = lastMove(game, 2);
    EXPECT_TRUE(game.playAnyMove());
    game.settle(5);
    ASSERT_TRUE(scene.offer().shown());
    scene.offer().takeExtra();
    EXPECT_EQ(game.messageText(), "Not enough coins");
    game.frames(3.1);
    // A guest has no server token: the shop asks for the login instead.
    EXPECT_EQ(game.messageText(), game.app().language.languageTexts("connectForShop"));
    EXPECT_TRUE(scene.offer().shown());
    EXPECT_EQ(scene.board().level.movesCounter, 0);
    // Giving up ends the level once the strip has gone.
    scene.offer().hide();
    game.frames(0.5);
    EXPECT_TRUE(scene.over());
    EXPECT_TRUE(game.app().overlays.endScreen->visible());
}

TEST(ContinueOffer, OfflineTheLevelEndsAtOnce) {
    PlayFixture game;
    play::GameScene& scene = lastMove(game, 2, false);
    EXPECT_TRUE(game.playAnyMove());
    game.settle(5);
    EXPECT_FALSE(scene.offer().shown());
    EXPECT_TRUE(scene.over());
    EXPECT_TRUE(game.app().overlays.endScreen->visible());
}

TEST(LevelTimer, TimeRunsOutOnAStillBoard) {
    for (const bool online : {true, false}) {
        PlayFixture game;
        game.begin({"android"});
        game.app().isOffline = !online;
        play::GameScene& scene = game.play(39);
        EXPECT_TRUE(game.settle());
        board::Board& b = scene.board();
        ASSERT_TRUE(b.level.timed());
        b.level.movesCounter = 2;
        game.frames(1);
        EXPECT_EQ(b.level.movesCounter, 1) << online;
        game.frames(1.05);
        EXPECT_EQ(b.level.movesCounter, 0);
        EXPECT_EQ(scene.offer().shown(), online);
        EXPECT_EQ(scene.over(), !online);
    }
}

TEST(LevelEnd, EndsOnceAndASecondEndLeavesForTheMap) {
    PlayFixture game;
    play::GameScene& scene = game.settledLevel(2, {"android"});
    const size_t queued = game.app().online.connection().results.offlineGames.size();
    const int lifes = game.app().player.lifes();
    // Every goal met: the tea phase's own end is pending while the player ends the level by hand.
    for (board::Goal& goal : scene.board().level.goals) goal.counter = 0;
    scene.board().goals.startTea();
    scene.exitLevel();
    EXPECT_TRUE(scene.over());
    game.frames(20);
    // One result kept and one life given back for the win.
    EXPECT_EQ(game.app().online.connection().results.offlineGames.size(), queued + 1);
    EXPECT_EQ(game.app().player.lifes(), lifes + 1);
    EXPECT_EQ(game.app().player.levelLast(), 3);
    EXPECT_EQ(game.scene(), &scene);
    scene.exitLevel();
    game.advance(0.1);
    EXPECT_TRUE(game.app().currentScene()->isMap());
}

TEST(LevelEnd, LeavingReturnsToTheCurrentMapPageWithThePlayersPicture) {
    // Through the end screen's close, and through a second end while the level is over.
    for (const bool closeButton : {true, false}) {
        PlayFixture game;
        game.begin();
        game.app().player.setLevelLast(40);
        // The player stands on page 2 and plays a level of page 1.
        game.app().showMap(2);
        play::GameScene& scene = game.play(5);
        EXPECT_TRUE(game.settle());
        scene.exitLevel();
        game.frames(1);
        if (closeButton)
            dynamic_cast<screens::EndScreen&>(*game.app().overlays.endScreen).onCloseHandler();
        else
            scene.exitLevel();
        auto* page = dynamic_cast<map::MapScene*>(game.app().currentScene().get());
        ASSERT_TRUE(page) << closeButton;
        EXPECT_EQ(page->mapN, 2);
        const map::PortraitPtr& avatar = page->avatars->avatar();
        ASSERT_TRUE(avatar);
        EXPECT_TRUE(avatar->button->visible());
        EXPECT_EQ(avatar->button->parent(), page->map.get());
        game.frames(1);
        EXPECT_NEAR(avatar->button->scaleX(), map::Avatars::playerRestScale, 1e-3);
    }
}
