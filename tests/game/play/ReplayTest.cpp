// Replays are exact: a play by hand with boosters and a shuffle, replayed from its code at other frame rates
// and with uneven frame times, ends with the same score and the same board.
#include <random>

#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "game/board/CardUtil.h"
#include "game/levels/CompressURL.h"
#include "game/levels/Levels.h"
#include "game/levels/MoveHistory.h"

namespace {

struct Outcome {
    std::string code;
    int score = 0;
    std::vector<int> position;  // the board as it stands at the end
    double drawN = 1;           // sub-steps a frame that the frame-rate probe chose
};

// A replayed shuffle ends a move of its own, so the settle generation may differ: the board and the read
// index of the random table may not.
std::vector<int> boardOf(const std::vector<int>& snapshot) {
    return std::vector<int>(snapshot.begin() + board::Snapshots::HeaderLength, snapshot.end());
}

// The first move of the search, dragged by hand.
bool playOneMove(PlayFixture& game) {
    const board::Board& b = game.scene()->board();
    const auto moves = board::CardUtil::cardSearchMoves(b.items, b.level.width, b.level.height);
    if (moves.empty()) return false;
    const auto& move = moves[moves.size() / 2];
    game.drag(move[3], move[2], move[1] % 10);
    return true;
}

// Two neighbours that make no line: the swap booster keeps them swapped all the same.
std::pair<int, int> quietPair(const board::Board& b) {
    for (int r = 0; r < b.level.height; ++r)
        for (int c = 0; c + 1 < b.level.width; ++c) {
            const auto& a = b.items.at(r, c);
            const auto& n = b.items.at(r, c + 1);
            if (a->type >= 1 && a->type <= 6 && n->type >= 1 && n->type <= 6) return {c, r};
        }
    return {-1, -1};
}

// Waits for the board to take touches again; false once the level is over.
bool still(PlayFixture& game) {
    const board::Board& b = game.scene()->board();
    for (int frame = 0; frame < 60 * 60 && !b.waitExit; ++frame) {
        if (b.awaitsMove()) return true;
        game.platform->frame(1.0 / 60);
    }
    return false;
}

Outcome record(PlayFixture& game, int level, int seed) {
    game.app().player.setBooster("destroy1", 2);
    game.app().player.setBooster("swap1", 2);
    play::GameScene& scene = game.play(level, seed);
    board::Board& b = scene.board();
    auto outcome = [&] {
        return Outcome{levels::CompressURL::pack(b.historyCurrent), b.level.score, b.snapshots.getPosition()};
    };
    for (int move = 0; move < 3; ++move)
        if (!still(game) || !playOneMove(game)) return outcome();
    // The destroy booster on a piece in the middle.
    if (!still(game)) return outcome();
    scene.boosters().arm(true);
    game.tap(4, 4);
    // The swap booster on two pieces that make no line.
    if (!still(game)) return outcome();
    scene.boosters().arm(false);
    const auto [column, row] = quietPair(b);
    game.drag(column, row, 0);
    // A shuffle the player asks for with the developer key, then more moves.
    if (!still(game)) return outcome();
    game.platform->key('A', true);
    game.frames(2.5);
    for (int move = 0; move < 3; ++move)
        if (!still(game) || !playOneMove(game)) return outcome();
    still(game);
    return outcome();
}

Outcome replay(PlayFixture& game, const std::string& code, const std::function<double()>& frame) {
    game.app().startReplay(code);
    play::GameScene* scene = game.scene();
    EXPECT_TRUE(scene);
    if (!scene) return {};
    EXPECT_EQ(scene->startMode(), play::StartMode::Replay);
    board::Board& b = scene->board();
    for (double t = 0; t < 120 && !b.waitExit; t += 0.01) {
        game.platform->frame(frame());
        if (b.awaitsMove()) break;
    }
    EXPECT_TRUE(!b.historyPlay || b.waitExit) << "the replay did not end";
    return {levels::CompressURL::pack(b.historyCurrent), b.level.score, b.snapshots.getPosition(), scene->drawN()};
}

}  // namespace

class Replay : public testing::TestWithParam<std::pair<int, int>> {};

// Orders, fish, a belt, sauce and packs, each from two seeds.
INSTANTIATE_TEST_SUITE_P(Levels, Replay,
                         testing::Values(std::pair{5, 305}, std::pair{5, 4711}, std::pair{9, 12}, std::pair{9, 977},
                                         std::pair{16, 61}, std::pair{16, 2024}, std::pair{4, 8}, std::pair{6, 555}));

TEST_P(Replay, EndsWithTheSameScoreAndBoardAtEveryFrameRate) {
    PlayFixture game;
    game.begin({"android"});
    game.app().mode.enableKeys = true;
    const Outcome played = record(game, GetParam().first, GetParam().second);
    std::string error;
    const auto history = levels::readReplayCode(played.code, error);
    ASSERT_TRUE(history);
    // Moves, both boosters and the shuffle's tries are all in the record.
    const auto& codes = history->codes;
    EXPECT_NE(std::find_if(codes.begin(), codes.end(), [](const std::string& c) { return c[0] == '9'; }), codes.end());
    EXPECT_NE(std::find_if(codes.begin(), codes.end(), [](const std::string& c) { return c.size() == 4; }),
              codes.end());
    EXPECT_NE(std::find(codes.begin(), codes.end(), "0"), codes.end());

    std::mt19937 uneven(7);
    struct Pace {
        const char* name;
        std::function<double()> frame;
        double drawN;  // what the probe makes of it
    };
    const Pace paces[] = {
        {"60", [] { return 1.0 / 60; }, 1},
        {"30", [] { return 1.0 / 30; }, 2},
        {"24", [] { return 1.0 / 24; }, 2},
        {"12", [] { return 1.0 / 12; }, 4},
        {"uneven", [&] { return std::uniform_real_distribution<double>(0.004, 0.12)(uneven); }, 2},
    };
    for (const Pace& pace : paces) {
        const Outcome again = replay(game, played.code, pace.frame);
        EXPECT_EQ(again.drawN, pace.drawN) << pace.name;
        EXPECT_EQ(again.score, played.score) << pace.name;
        EXPECT_EQ(boardOf(again.position), boardOf(played.position)) << pace.name;
        EXPECT_EQ(again.position[19], played.position[19]) << pace.name << ": the random table's index";
        // The replay records its own history, move for move.
        EXPECT_EQ(levels::CompressURL::unpack(again.code), levels::CompressURL::unpack(played.code)) << pace.name;
    }
}

// Level 1 is a guided level that starts still and ends in its tea phase when its three moves are spent: its
// replay plays the guide's moves and comes to the same end screen.
TEST(Replay, LevelOneWonByHandReplaysToItsEndScreen) {
    PlayFixture game;
    game.begin({"android"});
    play::GameScene& played = game.play(1);
    board::Board& b = played.board();
    for (int move = 0; move < 3; ++move) {
        ASSERT_TRUE(game.settle()) << move;
        const auto hint = b.hintedMove();
        ASSERT_TRUE(hint);
        game.drag((*hint)[3], (*hint)[2], (*hint)[1] % 10);
    }
    for (int frame = 0; frame < 60 * 30 && !played.over(); ++frame) game.frames(1.0 / 60);
    ASSERT_TRUE(played.over());
    const Outcome won{levels::CompressURL::pack(b.historyCurrent), b.level.score, b.snapshots.getPosition()};
    game.frames(2);
    ASSERT_TRUE(game.app().overlays.endScreen->visible());

    game.app().overlays.endScreen->setVisible(false);
    game.app().startReplay(won.code);
    play::GameScene* scene = game.scene();
    ASSERT_TRUE(scene);
    ASSERT_NE(scene, &played);
    for (int frame = 0; frame < 60 * 60 && !scene->over(); ++frame) game.frames(1.0 / 60);
    ASSERT_TRUE(scene->over()) << "the replay stopped short of the level's end";
    EXPECT_EQ(scene->board().level.score, won.score);
    EXPECT_EQ(boardOf(scene->board().snapshots.getPosition()), boardOf(won.position));
    game.frames(2);
    EXPECT_TRUE(game.app().overlays.endScreen->visible());
}

// On a timed level the timer counts sub-steps: at 60 and at 30 frames a second the board runs 60 of them a
// second, so a replay keeps its seconds at both, but for the waits and tweens that end on a frame of their
// rate (at 24 and 12 it runs 48, and a move takes a quarter more seconds).
TEST(Replay, ATimedLevelKeepsItsSecondsAtSixtyAndThirtyFrames) {
    PlayFixture game;
    game.begin({"android"});
    play::GameScene& scene = game.play(63, 77);
    for (int move = 0; move < 12; ++move)
        if (!still(game) || !playOneMove(game)) break;
    ASSERT_TRUE(still(game));
    const Outcome played{levels::CompressURL::pack(scene.board().historyCurrent), scene.board().level.score,
                         scene.board().snapshots.getPosition()};
    std::vector<int> seconds;
    for (const double frame : {1.0 / 60, 1.0 / 30}) {
        const Outcome again = replay(game, played.code, [frame] { return frame; });
        EXPECT_EQ(boardOf(again.position), boardOf(played.position));
        seconds.push_back(game.scene()->board().level.movesCounter);
    }
    EXPECT_LE(std::abs(seconds[0] - seconds[1]), 1);
}

// A code that does not fit the board ends the replay there: what came before it plays, then the player goes on.
TEST(Replay, ACodeOffTheBoardEndsTheReplayThereAndHandsTheBoardOver) {
    PlayFixture game;
    game.begin({"android"});
    play::GameScene& scene = game.play(5, 305);
    for (int move = 0; move < 2; ++move) ASSERT_TRUE(still(game) && playOneMove(game));
    ASSERT_TRUE(still(game));
    const std::string played = scene.board().historyCurrent;
    const int score = scene.board().level.score;
    // Column 9 lies off a board of nine columns; the swap after it never plays.
    const std::string code = levels::CompressURL::pack(played + "|099|" + levels::MoveHistory::read(played)->codes[0]);
    const Outcome again = replay(game, code, [] { return 1.0 / 60; });
    const board::Board& b = game.scene()->board();
    EXPECT_EQ(again.score, score);
    EXPECT_EQ(b.historyCurrent, played);
    EXPECT_FALSE(b.historyPlay);
    EXPECT_FALSE(b.waitExit);
    EXPECT_TRUE(b.touchable);
    EXPECT_TRUE(game.messageText().empty()) << game.messageText();

    // Handed to the level as it stands, the board itself stops at the code and gives the board to the player.
    const auto history = levels::MoveHistory::read(played);
    core::LevelHandOver& handOver = game.app().handOver;
    handOver.clearFlags();
    handOver.flagReplay = true;
    handOver.level = 5;
    handOver.historyPlay = {std::to_string(history->seed)};
    handOver.historyPlay.insert(handOver.historyPlay.end(), history->codes.begin(), history->codes.end());
    handOver.historyPlay.push_back("099");
    handOver.historyPlay.push_back(history->codes[0]);
    game.app().showLevel();
    const board::Board& direct = game.scene()->board();
    for (int frame = 0; frame < 60 * 30 && (direct.historyPlay || !direct.touchable); ++frame) game.frames(1.0 / 60);
    EXPECT_FALSE(direct.historyPlay);
    EXPECT_TRUE(direct.touchable);
    EXPECT_EQ(direct.historyCurrent, played);
}
