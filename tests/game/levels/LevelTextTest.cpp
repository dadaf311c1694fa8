// The catalogue's text format: what it compiles to, and the errors a designer sees.
#include <gtest/gtest.h>

#include "game/levels/LevelBody.h"
#include "game/levels/LevelCheck.h"
#include "game/levels/LevelHeader.h"
#include "game/levels/LevelText.h"

using namespace levels;

// The cells, sauce and cages pictures cover the same 3 x 2 grid, so a 1 is a colour in the first
// and a layer count in the second. With split tags, one-layer and two-layer sauce go to separate
// blocks, and the cells beneath keep their plain 9.
TEST(LevelText, CompilesTheSmallSauceLevel) {
    const auto result = readLevelText(R"(
level 4   # the small sauce level of the format's own example
type sauce
colours 4
moves 20
goals sauce 0
stars 1000 2000 3000
cells
  ? ? .
  ? 1 ?
sauce
  . 2 .
  1 . .
cages
  . . .
  . . x
sauce-tags split
order cages sauce
)",
                                      "test");
    ASSERT_EQ(result.error, "");
    const LevelArray& level = result.levels.at("level4");
    EXPECT_EQ(readHeader(level).levelWidth, 3);
    const LevelBody body = readBody(level);
    EXPECT_EQ(body.cells, (std::vector<int>{9, 9, 0, 9, 91, 9}));
    ASSERT_EQ(body.blocks.size(), 3u);
    // The order line puts the cage block first; the sauce keyword then covers both sauce blocks.
    EXPECT_EQ(body.blocks[0].tag, LevelBlockTag::Cage);
    EXPECT_EQ(body.blocks[1].tag, LevelBlockTag::Sous1);
    EXPECT_EQ(body.blocks[2].tag, LevelBlockTag::Sous2);
    EXPECT_EQ(checkLevel(level), "");
}

TEST(LevelText, LegacyFormCopiesAndBelts) {
    const auto result = readLevelText(R"(
level 15
form legacy
type sauce
moves 30
goals sauce 0
cells
  ? ? ? ? ? ? ? ? ?
  ? ? ? ? ? ? ? ? ?
  ? ? ? ? ? ? ? ? ?
  ? ? ? ? P ? ? ? ?
  ? ? ? ? ? ? ? ? ?
  ? ? ? ? ? ? ? ? ?
  ? ? ? ? ? ? ? ? ?
  X ? ? ? ? ? ? ? X
  . . ? ? ? ? ? . .
sauce
  . . . . . . . . .
  . . . . . . . . .
  . . . . 1 . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .

level 16
same-as 15

level 20
legend S=shuriken-red
cells
  ? ? ?
  ? S ?
belts
  > > v
  ^ < <
)",
                                      "test");
    ASSERT_EQ(result.error, "");
    const LevelArray& legacy = result.levels.at("level15");
    EXPECT_EQ(legacy.size(), 95u);
    // A cell's index is 14 header values plus row * 9 + column, here 14 + 18 + 4 = 36. The one
    // sauce layer turns the plain 9 into 109 within the cell itself, as 14 + 81 = 95 values leave
    // no room for blocks.
    EXPECT_EQ(legacy[14 + 2 * 9 + 4], 109);
    EXPECT_EQ(legacy[14 + 3 * 9 + 4], 71);
    EXPECT_EQ(legacy[14 + 7 * 9], 99);
    EXPECT_EQ(result.levels.at("level16"), legacy);

    const LevelBody belts = readBody(result.levels.at("level20"));
    EXPECT_EQ(belts.cells[4], 24);
    // An arrow gives only the way out; the code also depends on the neighbour that feeds it. The
    // first > is fed from below and becomes 4, the second is fed from the left and becomes 0.
    ASSERT_EQ(belts.blocks.size(), 1u);
    std::vector<int> codes;
    for (const BlockEntry& e : belts.blocks[0].entries) codes.push_back(e.values[0]);
    // Row 0: a corner coming up and turning right, straight right, a corner turning down; row 1 the way back.
    EXPECT_EQ(codes, (std::vector<int>{4, 0, 5, 7, 2, 6}));
}

TEST(LevelText, ErrorsSayWhereAndWhat) {
    const std::pair<const char*, const char*> cases[] = {
        {"level 1\ncells\n ? Z\n", "test:1: level1: unknown cell 'Z'"},
        {"colours 5\n", "test:1: 'colours' before the first level"},
        {"level 1\ncolours five\n", "test:2: 'five' is not a number"},
        {"level 1\ncells\n ? ?\n ?\n", "not 2 wide"},
        {"level 1\ncells\n ? ?\nbelts\n > .\n", "not fed"},
        {"level 2\nsame-as 9\n", "level9 is not given before"},
        {"level 1\ncells\n ?\nlevel 1\ncells\n ?\n", "given twice"},
        {"level 1\nform legacy\ncells\n ?\n", "9 x 9"},
        {"level 1\ngoals red 3, fish\n", "a name and a count"},
    };
    for (auto [text, error] : cases) {
        // A fragment is enough to match, and a text accepted by mistake fails too, because its
        // empty error contains no fragment.
        const std::string got = readLevelText(text, "test").error;
        EXPECT_NE(got.find(error), std::string::npos) << got;
    }
}
