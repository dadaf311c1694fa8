// The catalogue on the real board: level 1 guides as its tutorial says, every level opens playable, the bot
// wins every distinct map level within a few seeds, and its plays replay to the same end.
#include <algorithm>
#include <atomic>
#include <cctype>
#include <thread>

#include <gtest/gtest.h>

#include "game/board/Board.h"
#include "game/board/CardType.h"
#include "game/levels/LevelBody.h"
#include "game/levels/LevelCodes.h"
#include "game/levels/LevelHeader.h"
#include "game/levels/Levels.h"
#include "game/levels/MoveHistory.h"
#include "tools/levels/Bot.h"
#include "tools/levels/BotPlay.h"
#include "tools/levels/LevelsDocument.h"

using namespace board;
using levels::Levels;

namespace {

constexpr int LastDistinctLevel = 173;
constexpr int SeedsToWin = 40;
constexpr int OpeningSeeds = 12;

struct Quiet : QuietListener {
    int shuffles = 0;
    void onShuffleAnnounced() override { ++shuffles; }
};

// A board at rest after the level's start.
void settle(Board& b) {
    for (int frame = 0; frame < 60 * 60 && !b.awaitsMove(); ++frame) b.frame(1.0 / 60);
}

int directionOf(const MoveVector& move) {
    return move[1] >= 100 ? move[1] - 100 : move[1] % 10;
}

void play(Board& b, const MoveVector& move) {
    static constexpr int dx[4] = {1, 0, -1, 0}, dy[4] = {0, 1, 0, -1};
    const int d = directionOf(move);
    const CardPtr mover = b.items.at(move[2], move[3]), other = b.at(move[2] + dy[d], move[3] + dx[d]);
    b.swap.swapItems(mover, other, static_cast<int>(Size) * dx[d], static_cast<int>(Size) * dy[d]);
    b.frame(1.0 / 60);
}

std::vector<int> distinctLevels() {
    std::vector<int> out;
    for (int n = 1; n <= LastDistinctLevel; ++n) out.push_back(n);
    for (int n = 1002; n <= 1005; ++n) out.push_back(n);
    return out;
}

// Runs `check` for every number on all cores.
template <typename F>
void onAllCores(const std::vector<int>& numbers, F check) {
    std::atomic<size_t> next{0};
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i)
        threads.emplace_back([&] {
            for (size_t j = next++; j < numbers.size(); j = next++) check(numbers[j]);
        });
    for (std::thread& t : threads) t.join();
}

}  // namespace

TEST(Tutorial, TheHintsShowAThreeToTheRightThenAFourInARow) {
    Quiet listener;
    Board b(listener);
    b.startLevel(*Levels::builtIn().find(1), 1);
    settle(b);
    const auto first = b.hintedMove();
    ASSERT_TRUE(first);
    // The pointing hand's fingertip lies on row 3, column 1 first, then on row 6, column 3.
    EXPECT_EQ(directionOf(*first), 0);
    EXPECT_EQ(first->size(), 8u);  // the mover and the two it lines up with
    EXPECT_EQ((*first)[2], 3);
    EXPECT_EQ((*first)[3], 1);
    for (size_t i = 4; i < first->size(); i += 2) EXPECT_EQ((*first)[i], 3);
    play(b, *first);
    settle(b);
    const auto second = b.hintedMove();
    ASSERT_TRUE(second);
    ASSERT_EQ(second->size(), 10u);
    EXPECT_EQ((*second)[2], 6);
    EXPECT_EQ((*second)[3], 3);
    // The four lie in one row: a knife.
    const int d = directionOf(*second);
    const int row = (*second)[2] + (d == 1 ? 1 : d == 3 ? -1 : 0);
    for (size_t i = 4; i < second->size(); i += 2) EXPECT_EQ((*second)[i], row);
    play(b, *second);
    settle(b);
    int knives = 0;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) knives += isKnife(b.items.at(r, c)->type);
    EXPECT_EQ(knives, 1);
}

TEST(CatalogueBoards, EveryLevelOpensWithoutALineAndWithAMove) {
    onAllCores(distinctLevels(), [](int number) {
        const levels::LevelArray& level = *Levels::builtIn().find(number);
        const std::vector<int> cells = levels::readBody(level).cells;
        const bool hasRandomCell = std::count(cells.begin(), cells.end(), levels::cell::RandomPiece) > 0;
        // A fixed piece after two random ones can complete a line on a few seeds only: look at a dozen.
        for (int seed = 1; seed <= OpeningSeeds; ++seed) {
            Quiet listener;
            Board b(listener);
            b.settings.replayOrPosition = true;
            b.level.seed = seed;
            b.startLevel(level, number);
            EXPECT_FALSE(CardUtil::lineStanding(b.items, b.level.width, b.level.height)) << number << " seed " << seed;
            settle(b);
            EXPECT_FALSE(CardUtil::cardSearchMoves(b.items, b.level.width, b.level.height).empty())
                << number << " seed " << seed;
            // A board laid out by hand is the same on every seed: its player's first sight is not a shuffle.
            if (!hasRandomCell) {
                EXPECT_EQ(listener.shuffles, 0) << number << " is laid out with no move";
            }
        }
    });
}

TEST(CatalogueBoards, TheBotWinsEveryDistinctLevelWithinAFewSeedsAndEveryPlayEnds) {
    onAllCores(distinctLevels(), [](int number) {
        const levels::LevelArray& level = *Levels::builtIn().find(number);
        int seed = 1;
        for (; seed <= SeedsToWin; ++seed) {
            const levelstool::PlayResult result = levelstool::playLevel(level, number, seed);
            // A play that runs to the frame limit is a board that can no longer end.
            EXPECT_TRUE(result.finished) << "level " << number << " seed " << seed << " never ended";
            if (result.win) break;
        }
        EXPECT_LE(seed, SeedsToWin) << "level " << number << " not won";
    });
}

namespace {

// A position with its count of settled moves left out: a replayed shuffle try settles the board once more
// than the shuffle of the play did, so that count alone may differ.
std::vector<int> boardOf(const std::string& position) {
    constexpr size_t SettledCount = 20;
    std::vector<int> values = levels::unpackPosition(position).value_or(std::vector<int>{});
    if (values.size() > SettledCount) values[SettledCount] = 0;
    return values;
}

}  // namespace

TEST(Bot, APlayReplaysToTheSameEnd) {
    const Levels& catalogue = Levels::builtIn();
    // Moves levels only: a replay steps its moves 0.9 s apart, so a timed level's clock ends it elsewhere.
    for (int number : {2, 108, 139}) {
        const levelstool::PlayResult played = levelstool::playLevel(*catalogue.find(number), number, 7);
        std::string error;
        const levelstool::PlayResult replayed = levelstool::replayCode(played.replay, catalogue, {}, error);
        EXPECT_EQ(error, "");
        EXPECT_EQ(replayed.score, played.score) << number;
        EXPECT_FALSE(boardOf(played.position).empty()) << number;
        EXPECT_EQ(boardOf(replayed.position), boardOf(played.position)) << number;
    }
    std::string error;
    levelstool::replayCode("not a code!", catalogue, {}, error);
    EXPECT_NE(error, "");
}

TEST(Bot, TheDocumentHoldsEveryNumberedLevel) {
    const std::string document = levelstool::levelsDocument(Levels::builtIn());
    EXPECT_NE(document.find("<level1>0,1,5,2,3,0,0,0,0,0,0,30,70,100,9,9,"), std::string::npos);
    EXPECT_NE(document.find("<level1008>"), std::string::npos);
    EXPECT_EQ(document.find("level7_a"), std::string::npos);
    size_t elements = 0;
    for (size_t at = document.find("</level"); at != std::string::npos; at = document.find("</level", at + 1))
        elements += std::isdigit(static_cast<unsigned char>(document[at + 7])) ? 1 : 0;
    EXPECT_EQ(elements, 219u);
}
