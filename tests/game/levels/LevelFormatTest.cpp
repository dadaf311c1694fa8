// Reading level arrays: both forms, the goal rules and the lenient block rules.
#include <gtest/gtest.h>

#include "game/levels/LevelArray.h"
#include "game/levels/LevelBody.h"
#include "game/levels/LevelCheck.h"
#include "game/levels/LevelCodes.h"
#include "game/levels/LevelHeader.h"

using namespace levels;

namespace {

// A sauce level, 3 wide and 2 high, with a two-layer sauce block and a cage block.
const LevelArray smallSauceLevel = {4, 1, 4, 0, 20,  19, 0, 0, 0, 0, 0, 1000, 2000, 3000, 3,
                                    2, 9, 9, 0, 109, 91, 9, 2, 1, 0, 1, 5,    1,    1,    2};

LevelArray withBlocks(std::vector<int> blocks) {
    LevelArray level = {1, 1, 5, 0, 20, 1, 10, 0, 0, 0, 0, 100, 200, 300, 9, 9};
    level.resize(16 + 81, 1);
    level.insert(level.end(), blocks.begin(), blocks.end());
    return level;
}

}  // namespace

TEST(LevelFormat, LegacyAndCurrentFormsReadTheSameBoard) {
    LevelArray legacy = {1, 1, 5, 0, 20, 1, 10, 0, 0, 0, 0, 100, 200, 300};
    for (int i = 0; i < 81; ++i) legacy.push_back(1 + i % 6);
    ASSERT_EQ(legacy.size(), 95u);
    LevelArray current(legacy.begin(), legacy.begin() + 14);
    current.push_back(9);
    current.push_back(9);
    current.insert(current.end(), legacy.begin() + 14, legacy.end());

    const LevelBody a = readBody(legacy), b = readBody(current);
    EXPECT_EQ(a.cells, b.cells);
    EXPECT_TRUE(a.blocks.empty());
    EXPECT_TRUE(readHeader(legacy).legacy);
    EXPECT_EQ(readHeader(legacy).levelWidth, 9);
}

TEST(LevelFormat, SmallSauceLevel) {
    const LevelHeader header = readHeader(smallSauceLevel);
    EXPECT_EQ(header.levelType, 4);
    EXPECT_EQ(header.typesCounter, 4);
    EXPECT_EQ(header.movesCounter, 20);
    EXPECT_EQ(header.goals[0], (Goal{19, 0}));
    EXPECT_EQ(header.levelWidth, 3);
    EXPECT_EQ(header.levelHeight, 2);

    const LevelBody body = readBody(smallSauceLevel);
    EXPECT_EQ(body.cells, (std::vector<int>{9, 9, 0, 109, 91, 9}));
    ASSERT_EQ(body.blocks.size(), 2u);
    EXPECT_EQ(body.blocks[0].tag, LevelBlockTag::Sous2);
    EXPECT_EQ(body.blocks[0].entries[0].values[0], 0);
    EXPECT_EQ(body.blocks[0].entries[0].values[1], 1);
    EXPECT_EQ(body.blocks[1].tag, LevelBlockTag::Cage);
    EXPECT_EQ(body.blocks[1].entries[0].values[1], 2);
    EXPECT_EQ(checkLevel(smallSauceLevel), "");
}

TEST(LevelFormat, GoalRules) {
    struct Case {
        std::vector<int> goals;  // six values from index 5
        int type;
        std::array<Goal, 3> expected;
        int typeAfterSauceRule;
    };
    const Case cases[] = {
        {{19, 0, 4, 0, 1, 0}, 1, {{{19, 0}, {0, 0}, {0, 0}}}, 4},
        {{19, 0, 4, 0, 1, 0}, 11, {{{19, 0}, {0, 0}, {0, 0}}}, 14},
        {{1, 5, 17, 5, 17, 0}, 1, {{{1, 5}, {73, 5}, {0, 0}}}, 1},
        {{18, 3, 0, 7, 2, 4}, 1, {{{71, 3}, {0, 0}, {2, 4}}}, 1},
        {{19, 0, 2, 10, 0, 0}, 1, {{{19, 0}, {2, 10}, {0, 0}}}, 1},
    };
    for (const Case& c : cases) {
        LevelArray level = {c.type, 1, 5, 0, 20};
        level.insert(level.end(), c.goals.begin(), c.goals.end());
        level.insert(level.end(), {100, 200, 300, 1, 1, 1});
        LevelHeader header = readHeader(level);
        EXPECT_EQ(header.goals, c.expected);
        applyLoneSauceRule(header);
        EXPECT_EQ(header.levelType, c.typeAfterSauceRule);
    }
}

TEST(LevelFormat, LenientBlocks) {
    // Four empty blocks and a stray last value.
    EXPECT_TRUE(readBody(withBlocks({0, 0, 0, 0, 0, 0, 0, 0, 0})).blocks.empty());

    // An unknown tag skips only itself and its count.
    LevelBody body = readBody(withBlocks({8, 2, 1, 1, 4, 5}));
    ASSERT_EQ(body.blocks.size(), 1u);
    EXPECT_EQ(body.blocks[0].tag, LevelBlockTag::Sous1);
    EXPECT_EQ(body.blocks[0].entries[0].values[0], 4);
    EXPECT_EQ(body.blocks[0].entries[0].values[1], 5);

    // A sauce entry with two values left puts its sauce in column 0.
    body = readBody(withBlocks({19, 2, 1, 3, 4, 2, 6}));
    ASSERT_EQ(body.blocks[0].entries.size(), 2u);
    EXPECT_EQ(body.blocks[0].entries[1].values[0], 2);
    EXPECT_EQ(body.blocks[0].entries[1].values[1], 6);
    EXPECT_EQ(body.blocks[0].entries[1].values[2], 0);

    // A cage block stops when no value is left; a spawn rule cut short is incomplete.
    body = readBody(withBlocks({5, 3, 1, 1}));
    EXPECT_EQ(body.blocks[0].entries.size(), 1u);
    EXPECT_FALSE(body.blocks[0].whole);
    body = readBody(withBlocks({101, 1, -1, -1, 3, 0, 10, 3, 1, 2}));
    EXPECT_FALSE(body.blocks[0].entries[0].complete);
}

TEST(LevelFormat, TypeCodesSortIntoMovesOrTimeAndAGoal) {
    struct Case {
        int type;
        bool moves, timed, orders, score, sauce;
    };
    const Case cases[] = {
        {0, true, false, false, false, false},   {1, true, false, true, false, false},
        {3, true, false, false, true, false},    {4, true, false, false, false, true},
        {10, false, false, false, false, false}, {11, false, true, true, false, false},
        {13, false, true, false, true, false},   {14, false, true, false, false, true},
        {19, false, true, false, false, false},  {20, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(countsMoves(c.type), c.moves) << c.type;
        EXPECT_EQ(isTimed(c.type), c.timed) << c.type;
        EXPECT_EQ(isOrders(c.type), c.orders) << c.type;
        EXPECT_EQ(isScoreLevel(c.type), c.score) << c.type;
        EXPECT_EQ(isSauceLevel(c.type), c.sauce) << c.type;
    }
}

TEST(LevelFormat, TextValues) {
    EXPECT_EQ(levelValue("12"), 12);
    EXPECT_EQ(levelValue(""), 0);
    EXPECT_EQ(levelValue("abc"), 0);
    EXPECT_EQ(levelValue("-3.9"), -3);
    EXPECT_EQ(levelValue("99999999999999"), 2147483647);
    EXPECT_EQ(parseLevelArray("1, 2,x,4"), (LevelArray{1, 2, 0, 4}));
    EXPECT_EQ(formatLevelArray({1, -1, 3}), "1,-1,3");
}

TEST(LevelFormat, WriteAndReadBack) {
    LevelBody body = readBody(smallSauceLevel);
    LevelArray out;
    writeHeader(readHeader(smallSauceLevel), out);
    appendBody(body, {LevelBlockTag::Cage, LevelBlockTag::Sous2}, out);
    const LevelBody again = readBody(out);
    EXPECT_EQ(again.cells, body.cells);
    ASSERT_EQ(again.blocks.size(), 2u);
    EXPECT_EQ(again.blocks[0].tag, LevelBlockTag::Cage);
}

TEST(LevelCheck, NamesWhatIsWrong) {
    struct Case {
        LevelArray level;
        std::string problem;  // a word the message must contain; empty when valid
    };
    LevelArray tooWide = smallSauceLevel;
    tooWide[14] = 10;
    LevelArray twoColours = smallSauceLevel;
    twoColours[2] = 2;
    LevelArray badCell = smallSauceLevel;
    badCell[16] = 150;
    LevelArray cageOnGap = smallSauceLevel;
    cageOnGap.back() = 2;
    cageOnGap[cageOnGap.size() - 2] = 0;
    LevelArray sauceTwice = smallSauceLevel;
    sauceTwice[22] = 1;  // the two-layer block becomes one layer on the cell...
    sauceTwice[24] = 1;  // ...of row 1, column 0, which already has sauce
    sauceTwice[25] = 0;
    LevelArray empty = {1, 1, 5, 0, 20, 1, 10, 0, 0, 0, 0, 100, 200, 300, 1, 1, 0};
    const Case cases[] = {
        {smallSauceLevel, ""},
        {tooWide, "size"},
        {twoColours, "colours"},
        {badCell, "cell code"},
        {cageOnGap, "gap"},
        {sauceTwice, "twice"},
        {empty, "no cell"},
        {LevelArray{1, 2, 3}, "header"},
        {withBlocks({6, 1, 0, 0, 1}), "inside"},
        {withBlocks({1, 3, 1, 1, 2, 2}), "counts more"},
        {withBlocks({5, -1}), "counts more"},
    };
    for (const Case& c : cases) {
        const std::string problem = checkLevel(c.level);
        if (c.problem.empty()) {
            EXPECT_EQ(problem, "");
        } else {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        }
    }
}

// A board counts on from the level's counters (a plus mark adds moves, a save adds one to the version), so
// none may start near the edge of its range; a large one that play can reach is still a level.
TEST(LevelCheck, CountersNearTheLimitAreRefused) {
    const std::pair<size_t, const char*> counters[] = {{1, "version"},      {4, "moves"},       {6, "first goal"},
                                                       {8, "second goal"},  {10, "third goal"}, {11, "first star"},
                                                       {12, "second star"}, {13, "third star"}};
    for (const auto& [at, name] : counters) {
        for (const int edge : {2147483647, -2147483647 - 1, 100000001}) {
            LevelArray level = withBlocks({});
            level[at] = edge;
            EXPECT_NE(checkLevel(level).find(name), std::string::npos) << at << ": " << checkLevel(level);
        }
        LevelArray large = withBlocks({});
        large[at] = 100000000;
        EXPECT_EQ(checkLevel(large), "") << name;
    }
    // The older form's counters stand where the current form's do.
    LevelArray legacy = withBlocks({});
    legacy.resize(LegacyLength);
    legacy[4] = 2147483647;
    EXPECT_NE(checkLevel(legacy).find("moves"), std::string::npos) << checkLevel(legacy);
}

TEST(LevelCheck, BeltsMustTurnInClosedLoops) {
    // A ring round a 2 x 2 square at the top left: right, down, left, up, with its corners.
    const std::vector<int> ring = {7, 4, 4, 0, 0, 5, 0, 1, 6, 1, 1, 7, 1, 0};
    // The same with a straight belt at row 0, column 1 that leaves the ring.
    const std::vector<int> leaking = {7, 4, 4, 0, 0, 0, 0, 1, 6, 1, 1, 7, 1, 0};
    // Two belts feed row 0, column 1.
    const std::vector<int> merging = {7, 4, 4, 0, 0, 5, 0, 1, 3, 1, 1, 7, 1, 0};
    // Two belts that run into portals leading to each other.
    const std::vector<int> throughPortal = {7, 2, 0, 0, 0, 0, 0, 4, 6, 2, 0, 0, 0, 0, 4, 2, 0, 4, 0, 0, 0, 2};
    const std::vector<int> twice = {7, 2, 0, 0, 0, 0, 0, 0};
    struct Case {
        std::vector<int> blocks;
        const char* problem;
    };
    const Case cases[] = {
        {ring, ""}, {leaking, "leads off"}, {merging, "two belts"}, {throughPortal, ""}, {twice, "twice"},
    };
    for (const Case& c : cases) {
        const std::string problem = checkLevel(withBlocks(c.blocks));
        if (*c.problem == 0) {
            EXPECT_EQ(problem, "");
        } else {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        }
    }
}

TEST(LevelCheck, PositionsAreCheckedAsTheLevelTheyHold) {
    // Engine 18, level 3, then the state, a 3 x 2 board of the small sauce level's cells and its blocks.
    std::vector<int> position = {18, 3, 4, 1, 4, 77, 12, 900, 19, 2, 0, 0, 0, 0, 1000, 2000, 3000, 3, 2, 5, 1};
    position.insert(position.end(), smallSauceLevel.begin() + 16, smallSauceLevel.end());
    const LevelArray level = positionLevel(position);
    EXPECT_EQ(readHeader(level).typesCounter, 4);
    EXPECT_EQ(readHeader(level).movesCounter, 12);
    EXPECT_EQ(readBody(level).cells, readBody(smallSauceLevel).cells);
    EXPECT_EQ(checkPosition(position), "");

    std::vector<int> sevenColours = position;
    sevenColours[4] = 7;
    EXPECT_NE(checkPosition(sevenColours).find("colours"), std::string::npos);
    EXPECT_NE(checkPosition({18, 3, 4}).find("header"), std::string::npos);
    // Counters the board counts on from cannot start at the edge of their range.
    for (const auto& [at, name] : {std::pair{7, "score"}, {20, "move count"}, {9, "first goal"}}) {
        std::vector<int> edge = position;
        edge[static_cast<size_t>(at)] = at == 9 ? -2147483647 : 2147483647;
        EXPECT_NE(checkPosition(edge).find(name), std::string::npos) << checkPosition(edge);
    }

    // A position whose level comes to the older form's length is still read in the current form: here a
    // 5 x 5 board with sauce named outside it, which the older form's reading would have let through.
    std::vector<int> outside = {18, 3, 4, 1, 4, 77, 12, 900, 19, 2, 0, 0, 0, 0, 1000, 2000, 3000, 5, 5, 5, 1};
    outside.insert(outside.end(), 25, 9);
    outside.insert(outside.end(), {1, 1, 6, 6});
    constexpr size_t bodyStart = 21;
    outside.resize(bodyStart + LegacyLength - HeaderLength, 0);
    EXPECT_NE(checkPosition(outside).find("outside the board"), std::string::npos) << checkPosition(outside);
}
