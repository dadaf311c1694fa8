// Replay and position codes: the packing's worked values, move codes, and codes that came from outside.
#include <gtest/gtest.h>

#include "game/levels/CompressURL.h"
#include "game/levels/MoveHistory.h"

using namespace levels;

// The text is read as a number in base 11, with the bar as digit ten, and written in base 62 with
// the digits 0-9, A-Z, a-z. So 5|1 is 5 * 121 + 10 * 11 + 1 = 716 = 11 * 62 + 34, which gives BY.
// Leading zeros have no place in a number, so 000 packs to 0.
TEST(CompressURL, WorkedValues) {
    const std::pair<const char*, const char*> packed[] = {
        {"", "0"}, {"|", "A"}, {"10", "B"}, {"5|1", "BY"}, {"7|2|18|305|023|134|935|0", "ZVpD87cl7kKySs"}, {"000", "0"},
    };
    for (auto [text, code] : packed) EXPECT_EQ(CompressURL::pack(text), code) << text;
    EXPECT_EQ(CompressURL::unpack("BY"), "5|1");
    EXPECT_EQ(CompressURL::unpack("ZVpD87cl7kKySs"), "7|2|18|305|023|134|935|0");
    EXPECT_EQ(CompressURL::unpack("0"), "0");
    EXPECT_EQ(CompressURL::unpack(""), "");
    EXPECT_EQ(CompressURL::unpack("00BY"), "5|1");
    // A history of level 0 comes back with an empty first field.
    EXPECT_EQ(CompressURL::unpack(CompressURL::pack("0|1|18|5")), "|1|18|5");
}

TEST(MoveCode, ReadsWhatTheHistoryWrites) {
    struct Case {
        const char* text;
        MoveCode::Kind kind;
        bool booster;
        int direction, column, row;
    };
    // The last two digits are column and row. The digit before them is the direction, or 9 for
    // Destroy, and a 1 in front of three digits marks a booster. A first digit 4 reads as
    // direction 3, while 5 is refused below.
    const Case cases[] = {
        {"0", MoveCode::Kind::Shuffle, false, 0, 0, 0},   {"023", MoveCode::Kind::Swap, false, 0, 2, 3},
        {"134", MoveCode::Kind::Swap, false, 1, 3, 4},    {"1023", MoveCode::Kind::Swap, true, 0, 2, 3},
        {"940", MoveCode::Kind::Destroy, false, 0, 4, 0}, {"000", MoveCode::Kind::Swap, false, 0, 0, 0},
        {"456", MoveCode::Kind::Swap, false, 3, 5, 6},
    };
    for (const Case& c : cases) {
        auto code = MoveCode::read(c.text);
        ASSERT_TRUE(code) << c.text;
        EXPECT_EQ(code->kind, c.kind) << c.text;
        EXPECT_EQ(code->booster, c.booster) << c.text;
        EXPECT_EQ(code->column, c.column) << c.text;
        EXPECT_EQ(code->row, c.row) << c.text;
        // The other kinds have no direction to compare.
        if (c.kind == MoveCode::Kind::Swap) {
            EXPECT_EQ(code->direction, c.direction) << c.text;
        }
    }
    EXPECT_EQ(MoveCode::read("1023")->text(), "1023");
    EXPECT_EQ(MoveCode::read("940")->text(), "940");
    for (const char* bad : {"", "x", "523", "-1", "12a"}) EXPECT_FALSE(MoveCode::read(bad)) << bad;
    EXPECT_FALSE(MoveCode::read("080")->fits(8, 8));  // right of column 8
    // Column 7 swaps with column 8, the last one of nine.
    EXPECT_TRUE(MoveCode::read("070")->fits(9, 9));
    EXPECT_FALSE(MoveCode::read("300")->fits(9, 9));  // up from row 0
}

TEST(MoveHistory, ReplayCodesAreChecked) {
    std::string error;
    // The first field is the level, the fourth the seed, and the moves start at the fifth.
    auto history = readReplayCode("ZVpD87cl7kKySs", error);
    ASSERT_TRUE(history) << error;
    EXPECT_EQ(history->level, 7);
    EXPECT_EQ(history->seed, 305);
    EXPECT_EQ(history->codes, (std::vector<std::string>{"023", "134", "935", "0"}));
    EXPECT_EQ(history->text(), "7|2|18|305|023|134|935|0");
    struct Bad {
        std::string code;
        const char* why;
    };
    // BY is valid base 62 but unpacks to just 5|1. In the last code the first move is good, and
    // the message must name the second.
    for (const Bad& bad : {Bad{"", "base 62"}, Bad{"ab-c", "base 62"}, Bad{std::string(20001, 'A'), "too long"},
                           Bad{"BY", "no level"}, Bad{CompressURL::pack("7|2|18|305|023|523"), "move 523"}}) {
        // Cleared so that a message left from the case before can't satisfy the search.
        error.clear();
        EXPECT_FALSE(readReplayCode(bad.code, error)) << bad.code;
        EXPECT_NE(error.find(bad.why), std::string::npos) << error;
    }
}

TEST(Position, NegativeValuesSurvive) {
    const std::vector<int> plain = {18, 12, 1, 5, 9, 9};
    EXPECT_EQ(packPosition(plain), CompressURL::pack("18|12|1|5|9|9"));
    EXPECT_EQ(unpackPosition(packPosition(plain)), plain);
    const std::vector<int> spawn = {18, 12, 101, 1, -1, -1, 3, 0, 10, 0};
    EXPECT_EQ(unpackPosition(packPosition(spawn)), spawn);
    EXPECT_FALSE(unpackPosition(packPosition(plain), 85));
    // The minus sign is no digit of a packed code, even though negative values can be packed.
    EXPECT_FALSE(unpackPosition("a-b"));
}
