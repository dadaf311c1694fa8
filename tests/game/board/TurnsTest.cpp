// The turns after a move and the aids: tea phase, fish, time bombs, conveyers, spawn rules, positions,
// hints, shuffles and replays.
#include <random>

#include <gtest/gtest.h>

#include "BoardText.h"
#include "game/board/CardType.h"
#include "game/board/CardUtil.h"
#include "tools/bench/RandomLevel.h"

using namespace board;
using namespace board::test;

namespace {

const char* const stillBoard =
    "b r g o\n"
    "o w y b\n"
    "g b o w\n"
    "w o b g\n";

}  // namespace

TEST(Turns, TheBoardAwaitsAMoveOnlyAtRestWithTheLevelGoingOn) {
    EXPECT_TRUE(TestBoard(stillBoard).board->awaitsMove());
    // Each of these leaves the board touchable and unlocked, as a timed level's tea phase can between steps.
    const std::pair<const char*, void (*)(Board&)> states[] = {
        {"a swap under way", [](Board& b) { b.swapping = true; }},
        {"locked", [](Board& b) { b.locked = true; }},
        {"the tea phase", [](Board& b) { b.goals.startTea(); }},
        {"the continue offer", [](Board& b) { b.waitChance = true; }},
        {"the level over", [](Board& b) { b.gameOver(); }},
        {"a replay", [](Board& b) { b.historyPlay.emplace(); }},
    };
    for (const auto& [name, enter] : states) {
        TestBoard t(stillBoard);
        enter(*t.board);
        // The board is still touchable in each state, so touch alone does not tell that a move may
        // be made; awaitsMove has to look at the other flags.
        EXPECT_TRUE(t.board->touchable) << name;
        EXPECT_FALSE(t.board->awaitsMove()) << name;
    }
}

TEST(TeaPhase, ConvertsAMovePerIntervalThenFiresAndEnds) {
    TextLevel level;
    level.moves = 3;
    TestBoard t(stillBoard, level, false);
    Board& b = *t.board;
    b.goals.startTea();
    b.locked = true;
    std::vector<int> conversions;
    int markAt = 0;
    for (int step = 1; step <= 200 && conversions.size() < 3; ++step) {
        const int moves = b.level.movesCounter;
        b.subStep(1);
        // Steps are counted from the one on which teaStep first rises, so the time before the
        // phase gets going does not shift the figures.
        if (!markAt && b.teaStep > 0) markAt = step;
        if (b.level.movesCounter < moves) conversions.push_back(step - markAt);
    }
    // These are counts from that mark. The later gaps, 20 and 19, fit ten units a step: 20 steps
    // are the first to pass 190, and 19 the first to pass 180.
    EXPECT_EQ(conversions, (std::vector<int>{41, 61, 80})) << "intervals of more than 200, 190 and 180 units";
    EXPECT_EQ(b.level.score, 900);
    t.settle(3000);
    EXPECT_TRUE(t.recorder.over);
}

TEST(TeaPhase, ABoardWhoseRefillsKeepMatchingStillEnds) {
    // A full board of three colours, no moves left: every refill of the tea phase's blasts matches again and
    // makes new specials, which the phase goes on to fire.
    const std::vector<int> position = {
        18, 150, 0,  94, 3, 5, 0, 11075, 19, 2, 0, 0,  0, 0, 8000, 11400, 13300, 9, 9, 585, 13, 3,  1, 1, 5,
        2,  5,   2,  5,  4, 2, 3, 1,     4,  2, 5, 2,  2, 3, 1,    4,     5,     2, 1, 2,   5,  4,  0, 5, 2,
        2,  3,   1,  4,  5, 2, 1, 2,     5,  4, 1, 45, 3, 2, 4,    2,     5,     3, 1, 3,   3,  5,  4, 3, 1,
        4,  3,   33, 5,  5, 3, 1, 4,     3,  2, 1, 5,  1, 1, 5,    99,    4,     3, 3, 99,  3,  25, 5, 1, 5,
        3,  4,   3,  0,  1, 6, 7, 7,     7,  1, 2, 7,  2, 2, 7,    3,     0,     0, 0, 8,   6};
    Recorder recorder;
    Board b(recorder);
    b.level.seed = position[5];
    ASSERT_TRUE(b.startPosition(position, 150));
    const auto moves = CardUtil::cardSearchMoves(b.items, b.level.width, b.level.height);
    ASSERT_FALSE(moves.empty());
    const auto& m = moves.front();
    // A move code of 100 or more gives its direction after taking off 100, a smaller one in its
    // last digit: 102 is 2, left, and 13 is 3, up. The directions run right, down, left, up from
    // 0, and m[2], m[3] are the row and column of the piece to move.
    const int dir = m[1] >= 100 ? m[1] - 100 : m[1] % 10;
    const int dx = dir == 0 ? 1 : dir == 2 ? -1 : 0, dy = dir == 1 ? 1 : dir == 3 ? -1 : 0;
    b.swap.swapItems(b.items.at(m[2], m[3]), b.at(m[2] + dy, m[3] + dx), 68 * dx, 68 * dy);
    // Five minutes of play at 60 frames a second.
    for (int frame = 0; frame < 18000 && !recorder.over; ++frame) b.frame(1.0 / 60);
    EXPECT_TRUE(b.waitTea);
    EXPECT_TRUE(recorder.over) << "the tea phase never ends";
}

TEST(TeaPhase, FewerColourPiecesThanMovesLowersTheMoves) {
    TextLevel level;
    level.moves = 20;
    // Just the red and the blue can be converted, as iron and packs have no colour, so the first
    // step cuts 20 moves to 2 and rolls once for each of the two pieces.
    TestBoard t("# r b\n1 1 1\n", level, false);
    Board& b = *t.board;
    b.goals.startTea();
    b.locked = true;
    b.subStep(1);
    EXPECT_EQ(b.level.movesCounter, 2);
    EXPECT_EQ(b.teaRolls.size(), 2u);
}

TEST(TimeBombs, ACounterAtOneEndsTheLevelOnce) {
    std::vector<int> level = levelOf(stillBoard);
    // The entry reads 3 for time bombs, 2 for their number, then counter, row and column of each:
    // both stand at 1, in cells (0, 0) and (3, 3).
    level.insert(level.end(), {3, 2, 1, 0, 0, 1, 3, 3});
    Recorder recorder;
    Board b(recorder);
    b.startLevel(level, 2);
    EXPECT_EQ(b.n.timebombN, 2);
    EXPECT_EQ(b.items.at(0, 0)->plusTimerN, 1);
    // Its body rests off the picture's centre, and a landing bounce comes back there.
    const CardPtr bomb = b.items.at(0, 0);
    EXPECT_EQ(bomb->texture.rfind("bombpart", 0), 0u);
    bomb->vy = 16;
    b.pieces.waveDown(bomb);
    for (int i = 0; i < 120; ++i) b.frame(1.0 / 60);
    EXPECT_EQ(bomb->pivotDX, -4);
    EXPECT_NEAR(bomb->pivotDY, 6, 1e-9);
    b.waitTimebomb = true;
    b.locked = true;
    int overs = 0;
    // The calls are counted because a flag would look the same after one end of the level as after
    // two, and here both bombs run out in the same turn.
    struct Count : QuietListener {
        int* n;
        void onLevelOver(bool) override { ++*n; }
    } count;
    count.n = &overs;
    Board twice(count);
    twice.startLevel(level, 2);
    twice.waitTimebomb = true;
    twice.locked = true;
    for (int i = 0; i < 60; ++i) twice.frame(1.0 / 60);
    EXPECT_EQ(overs, 1);
    EXPECT_TRUE(twice.waitExit);
}

TEST(FishTurn, AFishEatsANeighbourAndANewFishTakesItsCell) {
    struct Case {
        const char* grid;
        int fish, goalAfter;
    };
    // A goal that names every fish on the board grows with them; one that names fewer stays.
    for (const Case& c : {Case{"F r b\n1 g o\n", 1, 2}, Case{"F r b\n1 g F\n", 2, 1}}) {
        TextLevel level;
        level.goals[0] = {73, 1};
        TestBoard t(c.grid, level, false);
        Board& b = *t.board;
        EXPECT_EQ(b.n.fishN, c.fish);
        b.waitFish = true;
        b.locked = true;
        t.settle();
        // One fish is born a turn: with two on the board the count goes from 2 to 3, not 4.
        EXPECT_EQ(b.n.fishN, c.fish + 1) << c.grid;
        EXPECT_EQ(b.level.goals[0].counter, c.goalAfter) << c.grid;
        EXPECT_FALSE(b.waitFish);
        // With a single fish in the corner the red is the only neighbour it can eat, the other
        // being a pack, so the new fish's cell is certain.
        if (c.fish == 1) {
            EXPECT_EQ(t.at(0, 1)->type, 73);
        }
    }
}

TEST(Conveyers, TheStartMovesEveryBeltPieceOnce) {
    std::vector<int> level = levelOf(
        "b r g o\n"
        "o w y b\n"
        "g b o w\n");
    // The entry reads 7 for belts, 4 for their number, then three numbers a belt with its row and
    // column last. Cells (0, 0), (0, 1), (1, 1) and (1, 0) follow one another clockwise, so each
    // piece goes one cell on.
    level.insert(level.end(), {7, 4, 4, 0, 0, 5, 0, 1, 6, 1, 1, 7, 1, 0});
    Recorder recorder;
    Board b(recorder);
    b.startLevel(level, 2);
    const CardPtr first = b.items.at(0, 0);
    for (int i = 0; i < 200 && (b.locked || b.waitConveyer); ++i) b.frame(1.0 / 60);
    EXPECT_EQ(b.items.at(0, 1), first);
    EXPECT_EQ(first->tx, 1);
    EXPECT_EQ(b.items.at(0, 0)->type, 3) << "the piece from below came up";
}

TEST(SpawnRules, AGlobalRuleActsOncePerEvenMoveCount) {
    std::vector<int> level = levelOf(stillBoard);
    level.insert(level.end(), {101, 1, -1, -1, 2, 0, -1, 1, 71});
    Recorder recorder;
    Board b(recorder);
    b.startLevel(level, 2);
    // The counter is set before a piece is asked for, so each call stands for a spawn at that
    // number of moves. The second call at 24 shows the rule is spent for that count, 23 is odd,
    // and 22 wakes it again.
    auto kindAt = [&](int moves) {
        b.level.movesCounter = moves;
        return b.snapshots.createRandomCard2(0, 0)->type;
    };
    EXPECT_EQ(kindAt(24), 71);
    EXPECT_NE(kindAt(24), 71);
    EXPECT_NE(kindAt(23), 71);
    EXPECT_EQ(kindAt(22), 71);
    // A kind ending in 0 below 60 takes a random colour: a shuriken.
    std::vector<int> shurikens = levelOf(stillBoard);
    shurikens.insert(shurikens.end(), {101, 1, -1, -1, -1, 0, -1, 1, 20});
    Board s(recorder);
    s.startLevel(shurikens, 2);
    // The rule's 20 becomes 20 plus a colour: red, 4, would give 24.
    EXPECT_TRUE(isShuriken(s.snapshots.createRandomCard2(0, 0)->type));
}

TEST(Positions, ASnapshotRebuildsTheSameBoard) {
    TestBoard t(
        "b r~ g o\n"
        "o cw y= b\n"
        "g b o w\n");
    Board& b = *t.board;
    const std::vector<int> position = b.snapshots.getPosition();
    // A position opens with 21 numbers, among them the width at 17, the height at 18 and the
    // table's read index at 19; then comes one number a cell, 16 for a plain four by four board.
    EXPECT_EQ(position[17], 4);
    EXPECT_EQ(position[18], 3);
    const std::string before = t.text();
    b.historyPositions = {position};
    b.snapshots.restorePosition(0);
    EXPECT_EQ(t.text(), before);
    EXPECT_EQ(b.n.cageN, 1);
    // The counters are built anew with the board instead of being added to; sauce is counted by
    // cell, so one layer and two layers make 2.
    EXPECT_EQ(b.n.sousN, 2);
    TestBoard plain(stillBoard);
    EXPECT_EQ(plain.board->snapshots.getPosition().size(), 21u + 16u);
}

TEST(Positions, ARestoreWhileABombIsArmedLeavesTheNewBoardAlone) {
    TestBoard t("b r g o\nr o Xy w\ng b o w\nw o b g\n", {}, false);
    Board& b = *t.board;
    b.historyPositions = {b.snapshots.getPosition()};
    const std::string before = t.text();
    b.matches.destroyOne(t.at(1, 2));
    b.locked = true;
    b.subStep(1);  // the first blast: the bomb is armed and waits
    ASSERT_EQ(b.armed.size(), 1u);
    b.snapshots.restorePosition(0);
    t.settle();
    EXPECT_EQ(t.text(), before) << "the old bomb does not blast on the rebuilt board";
}

TEST(Positions, AStartFromAPositionKeepsItsReadIndexAndRefusesShortOnes) {
    TestBoard t(stillBoard);
    std::vector<int> position = t.board->snapshots.getPosition();
    position[19] = 123;
    Recorder recorder;
    Board b(recorder);
    ASSERT_TRUE(b.startPosition(position, 2));
    EXPECT_EQ(textOf(b), t.text());
    EXPECT_EQ(b.random.index(), 123);
    EXPECT_FALSE(b.locked) << "a position start does not resolve";
    Board refused(recorder);
    EXPECT_FALSE(refused.startPosition(std::vector<int>(position.begin(), position.end() - 3), 2));
}

TEST(Hints, TheFirstLongestMoveAndTheIdleCounter) {
    TestBoard t(
        "r r g r r\n"
        "b o r o b\n"
        "g b o w g\n");
    const auto hint = t.board->hintedMove();
    ASSERT_TRUE(hint);
    // The red at (1, 2) goes up to replace the green in the top row. A move lists two numbers and
    // then a row and a column for each piece of its line: 2 + 5 * 2 = 12.
    EXPECT_EQ(hint->size(), 12u) << "the line of five beats the shorter moves";
    t.frames(250);
    EXPECT_EQ(t.board->hintCards.size(), 5u);
    EXPECT_TRUE(t.recorder.hintNumbers.empty()) << "the idle hint shows no number";
    // A developer steps through the moves by number; past the last it wraps round.
    const int count = static_cast<int>(CardUtil::cardSearchMoves(t.board->items, 5, 3).size());
    for (int n : {0, 1, count}) t.board->shuffle.showHint(true, n);
    // The number passed in counts from 0 and the one shown from 1, so 0 and 1 show 1 and 2, and
    // count, one past the last, shows 1 again.
    EXPECT_EQ(t.recorder.hintNumbers, (std::vector<int>{1, 2, 1}));
}

TEST(Shuffle, ABoardWithoutMovesIsAnnouncedAndShuffled) {
    TestBoard t(stuckGrid, stuckLevel(), false);
    Board& b = *t.board;
    b.locked = true;
    t.settle(400);
    EXPECT_TRUE(CardUtil::cardCheckMoves(b.items, 3, 3));
    EXPECT_GE(std::count(t.recorder.codes.begin(), t.recorder.codes.end(), "0"), 1);
    EXPECT_TRUE(b.touchable);
}

TEST(Shuffle, NothingToShuffleEndsTheLevelAsALoss) {
    // Packs and iron alone leave no piece that could trade places, so no shuffle can bring a move.
    TestBoard t("1 # 1\n# 1 #\n", {}, false);
    t.board->locked = true;
    t.settle(400);
    EXPECT_TRUE(t.recorder.over);
    EXPECT_TRUE(t.recorder.lostForNoMoves);
}

TEST(Replay, AHistoryPlaysBackToTheSameBoard) {
    const std::vector<int> level = bench::randomLevel(4242);
    Recorder first;
    Board played(first);
    played.startLevel(level, 2);
    std::mt19937 pick(9);
    auto settle = [](Board& b) {
        for (int i = 0; i < 20000 && !b.awaitsMove() && !b.waitExit && !b.waitChance; ++i) b.frame(1.0 / 60);
    };
    settle(played);
    for (int move = 0; move < 12 && !played.waitExit && !played.waitChance; ++move) {
        const auto moves = CardUtil::cardSearchMoves(played.items, played.level.width, played.level.height);
        if (moves.empty()) break;
        // The engine's numbers are fixed by the standard, and the plain remainder avoids a
        // distribution, whose results differ between libraries; the same moves are picked
        // everywhere.
        const auto& m = moves[pick() % moves.size()];
        const int dir = m[1] >= 100 ? m[1] - 100 : m[1] % 10;
        const int dx = dir == 0 ? 1 : dir == 2 ? -1 : 0, dy = dir == 1 ? 1 : dir == 3 ? -1 : 0;
        played.swap.swapItems(played.items.at(m[2], m[3]), played.at(m[2] + dy, m[3] + dx), 68 * dx, 68 * dy);
        settle(played);
    }
    Recorder second;
    Board replayed(second);
    std::deque<std::string> codes(first.codes.begin(), first.codes.end());
    // The replay is given the level, the seed and the codes, nothing of the played board's pieces,
    // so equal boards mean that these are enough to rebuild the play.
    replayed.startReplay(level, 2, played.level.seed, codes);
    for (int i = 0; i < 100000 && replayed.historyPlay; ++i) replayed.frame(1.0 / 60);
    // awaitsMove stays false while historyPlay is set, so the replay has to end before the
    // settling loop can see the board at rest.
    settle(replayed);
    EXPECT_FALSE(first.codes.empty());
    EXPECT_EQ(textOf(replayed), textOf(played));
    EXPECT_EQ(replayed.level.score, played.level.score);
    EXPECT_EQ(second.codes, first.codes);
}

TEST(FishTurn, ABittenShurikenFliesWithItsPlusMarkWhichPaysWhenItGoes) {
    TextLevel goals;
    goals.goals[0] = {6, 30};  // yellow, and none on the board: the level goes on
    std::vector<int> level = levelOf("F Sb r\n1 1 g\n", goals);
    level.insert(level.end(), {4, 1, 0, 1});  // a plus mark on the shuriken
    Recorder recorder;
    Board b(recorder);
    b.startLevel(level, 2);
    for (int f = 0; f < 300 && b.locked; ++f) b.frame(1.0 / 60);
    // The overlay is taken now, since the shuriken will have left its cell by the time the mark is
    // checked.
    const OverlayPtr plus = b.items.at(0, 1)->plus;
    ASSERT_TRUE(plus);
    const int moves = b.level.movesCounter;
    b.waitFish = true;
    b.locked = true;
    for (int f = 0; f < 600 && (b.locked || !b.saws.empty()); ++f) b.frame(1.0 / 60);
    EXPECT_TRUE(b.saws.empty()) << "the bitten shuriken flew its row and went";
    EXPECT_FALSE(plus->onDisplay) << "its mark left with it";
    EXPECT_EQ(b.level.movesCounter, moves + 5);
}

TEST(Replay, AHistoryThatStopsFittingHandsTheBoardToThePlayer) {
    // Codes a replay cannot play: too long for the board to read, and a piece that is not there.
    for (const char* code : {"2000180", "1234567", "199"}) {
        Recorder recorder;
        Board b(recorder);
        b.startReplay(levelOf(stillBoard), 2, 7, {code});
        for (int i = 0; i < 600 && !recorder.replayEnded; ++i) b.frame(1.0 / 60);
        for (int i = 0; i < 600 && (b.locked || b.swapping); ++i) b.frame(1.0 / 60);
        EXPECT_TRUE(recorder.replayEnded) << code;
        EXPECT_FALSE(b.historyPlay) << code;
        EXPECT_TRUE(b.touchable) << code;
    }
}

TEST(FishTurn, FishClearedByABittenPlateAreCountedAndThePlateGoes) {
    TextLevel level;
    level.goals[0] = {73, 5};
    TestBoard t(
        "F P\n"
        "1 1\n",
        level, false);
    Board& b = *t.board;
    const CardPtr plate = t.at(0, 1);
    b.waitFish = true;
    b.locked = true;
    t.settle();
    EXPECT_EQ(b.n.fishN, 0) << "the eater and the new fish both went";
    // Five were asked for and two fish went, 5 - 2 = 3: the newborn counts like the eater.
    EXPECT_EQ(b.level.goals[0].counter, 3);
    EXPECT_EQ(b.level.score, 0) << "without score";
    EXPECT_FALSE(plate->onDisplay) << "the bitten plate does not linger";
}

TEST(Cutters, ASpecialThatWaitedPastItsFadeStillFlies) {
    TestBoard t("Kr b\no g\n", {}, false);
    Board& b = *t.board;
    const CardPtr knife = t.at(0, 0);
    b.matches.destroyOne(knife);
    t.frames(40);  // the board is not resolving: the fade-out runs to its end
    EXPECT_FALSE(knife->onDisplay);
    // The fade took the knife off the display while it was still queued. Locking starts the
    // resolving again, and its first step must put the knife back before it flies as a saw.
    b.locked = true;
    b.subStep(1);
    EXPECT_TRUE(knife->onDisplay);
    EXPECT_EQ(b.saws.size(), 1u);
}
