// The built-in catalogue: it compiles, every member passes the outside-level checks, and lookups prefer edits.
#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

#include "game/levels/LevelBody.h"
#include "game/levels/LevelCheck.h"
#include "game/levels/LevelHeader.h"
#include "game/levels/Levels.h"

using namespace levels;

TEST(Catalogue, EveryMemberPassesTheChecks) {
    const Levels& catalogue = Levels::builtIn();
    // An empty catalogue would pass the loop below without checking anything.
    ASSERT_GE(catalogue.lastMapLevel(), 1);
    for (const auto& [name, level] : catalogue.members()) EXPECT_EQ(checkLevel(level), "") << name;
}

TEST(Catalogue, AnEditedCopyComesFirst) {
    const Levels& catalogue = Levels::builtIn();
    EditedLevels edited{{1, LevelArray{1, 2, 3}}};
    EXPECT_EQ(*catalogue.find(1, &edited), (LevelArray{1, 2, 3}));
    // Compares addresses: lookup by number and by name must reach the same stored array, and
    // without the edits argument the edited copy plays no part.
    EXPECT_EQ(catalogue.find(1), catalogue.member("level1"));
    EXPECT_EQ(catalogue.find(99999), nullptr);
}

TEST(Catalogue, TheTutorialLevelIsAsItMustBe) {
    const LevelArray& level = *Levels::builtIn().member("level1");
    // The first 16 values are the header, ending with width and height. The 9 x 9 cells follow row
    // by row, so cell (3, 1) is at 16 + 27 + 1 = 44 and the cells end before index 97.
    const LevelArray header(level.begin(), level.begin() + 16);
    EXPECT_EQ(header, (LevelArray{0, 1, 5, 2, 3, 0, 0, 0, 0, 0, 0, 30, 70, 100, 9, 9}));
    int fixed = 0;
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            const int code = level[16 + row * 9 + column];
            const bool inside = row >= 3 && row <= 6 && column >= 1 && column <= 6;
            EXPECT_EQ(code != 0, inside) << row << "," << column;
            fixed += code >= 1 && code <= 6;
        }
    }
    // Four rows of six columns are 24 cells, so every filled cell holds a code from 1 to 6.
    EXPECT_EQ(fixed, 24);
    // The parentheses matter: this is nine zeros, where braces would make the two values 9 and 0.
    EXPECT_EQ(LevelArray(level.begin() + 97, level.end()), LevelArray(9, 0));
}

namespace {

// Throws for an unknown number, so that a test fails with that number instead of reading through a
// null pointer.
const LevelArray& level(int number) {
    const LevelArray* found = Levels::builtIn().find(number);
    if (!found) throw std::out_of_range("no level " + std::to_string(number));
    return *found;
}

// Both ends are included; a start above the end gives an empty list.
std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int n = from; n <= to; ++n) out.push_back(n);
    return out;
}

bool contains(const std::vector<int>& list, int n) {
    return std::find(list.begin(), list.end(), n) != list.end();
}

// Returns the first block with the tag, or null. The pointer leads into the body passed in, so
// callers keep that body in a local variable; with a temporary it would dangle after the
// statement.
const LevelBlock* blockOf(const LevelBody& body, LevelBlockTag tag) {
    for (const LevelBlock& block : body.blocks)
        if (block.tag == tag) return &block;
    return nullptr;
}

// A level without the block counts 0, the same as one whose block is empty.
size_t entries(int number, LevelBlockTag tag) {
    const LevelBody body = readBody(level(number));
    const LevelBlock* block = blockOf(body, tag);
    return block ? block->entries.size() : 0;
}

// Looks at the cell codes alone; what lies in blocks isn't counted.
int cellsOf(int number, int code) {
    const LevelBody body = readBody(level(number));
    return static_cast<int>(std::count(body.cells.begin(), body.cells.end(), code));
}

// Every level number the catalogue holds, map levels and key levels.
std::vector<int> numbers() {
    // 211 map numbers, level 0 included, and 8 key levels: 219 in all. The two members with a
    // suffix have no number and are left out.
    std::vector<int> out = range(0, 210);
    for (int n : range(1001, 1008)) out.push_back(n);
    return out;
}

}  // namespace

TEST(Catalogue, HoldsItsMembersUnderTheirNames) {
    const Levels& catalogue = Levels::builtIn();
    // The 219 numbered levels plus level7_a and level27_a.
    EXPECT_EQ(catalogue.members().size(), 221u);
    for (int n : numbers()) EXPECT_TRUE(catalogue.find(n)) << n;
    EXPECT_TRUE(catalogue.member("level7_a"));
    EXPECT_TRUE(catalogue.member("level27_a"));
    // The key levels from 1001 don't move the end of the map.
    EXPECT_EQ(catalogue.lastMapLevel(), 210);
    EXPECT_FALSE(catalogue.find(211));
    EXPECT_FALSE(catalogue.find(1009));
}

TEST(Catalogue, TheOlderFormIsUsedWhereItWasKept) {
    std::vector<int> legacy = {0, 15, 18, 20, 35, 52, 56, 58, 59, 1001, 1002, 1003, 1004, 1006, 1007, 1008};
    for (auto [from, to] : {std::pair{24, 33}, {39, 43}, {45, 49}, {174, 210}})
        for (int n : range(from, to)) legacy.push_back(n);
    // Compares both ways: a listed level in the newer form fails, and so does an unlisted one in
    // the older form. Of the key levels, 1005 is the one in the newer form.
    for (int n : numbers()) EXPECT_EQ(isLegacy(level(n)), contains(legacy, n)) << n;
    EXPECT_TRUE(isLegacy(*Levels::builtIn().member("level7_a")));
    EXPECT_TRUE(isLegacy(*Levels::builtIn().member("level27_a")));
}

TEST(Catalogue, TypesSeedsAndTimedLevelsByNumber) {
    const std::map<int, int> types = {{1, 0}, {8, 3}, {29, 14}, {39, 11}, {63, 11}, {73, 11}, {82, 11}, {89, 11}};
    int timed = 0;
    for (const auto& [name, array] : Levels::builtIn().members()) {
        const LevelHeader h = readHeader(array);
        EXPECT_NE(h.levelType, 13) << name;
        EXPECT_TRUE(h.levelType == 1 || h.levelType == 4 || h.levelType == 0 || h.levelType == 3 || h.levelType == 11 ||
                    h.levelType == 14)
            << name;
        // Two members have a seed of their own; any other seed above or below 0 is an error.
        const int seed = name == "level1" ? 2 : name == "level1005" ? 1 : 0;
        EXPECT_EQ(h.seedCounter, seed) << name;
        EXPECT_GE(h.movesCounter, 1) << name;
        EXPECT_LE(h.movesCounter, 90) << name;
        EXPECT_LT(h.starScores[0], h.starScores[1]) << name;
        EXPECT_LT(h.starScores[1], h.starScores[2]) << name;
        EXPECT_TRUE(h.levelVersion >= 1 && h.levelVersion <= 18) << name;
        if (h.timed()) {
            ++timed;
            // Together with the general limit above, a timed level has 40 to 90 on its counter.
            EXPECT_GE(h.movesCounter, 40) << name;
        }
    }
    EXPECT_EQ(timed, 6);
    for (const auto& [n, type] : types) EXPECT_EQ(readHeader(level(n)).levelType, type) << n;
    for (int n : {63, 73, 82}) {
        // These three are stored as type 11, as the table above checks, and become 14 when the
        // rule is applied. The rule changes the header in place, so it works on a copy and the
        // catalogue stays as it is.
        LevelHeader h = readHeader(level(n));
        applyLoneSauceRule(h);
        EXPECT_EQ(h.levelType, 14) << n;
    }
    EXPECT_EQ(readHeader(level(57)).typesCounter, 3);
}

TEST(Catalogue, ScoreGoalsAndStarsWhereTheyAreFixed) {
    for (int n : {91, 93, 94, 95, 96, 99, 100, 101}) EXPECT_EQ(readHeader(level(n)).goals[1], (Goal{20, 1})) << n;
    EXPECT_EQ(readHeader(level(98)).goals[2], (Goal{20, 1}));
    EXPECT_EQ(readHeader(level(91)).starScores[0], 3000);
    std::vector<int> defaults = {0, 149, 158, 1001, 1002, 1003, 1004, 1006, 1007, 1008};
    for (auto [from, to] : {std::pair{142, 147}, {161, 210}})
        for (int n : range(from, to)) defaults.push_back(n);
    // As with the older form, this fails both for a listed level with other stars and for an
    // unlisted level that has exactly 500, 1000 and 2000.
    for (int n : numbers())
        EXPECT_EQ(readHeader(level(n)).starScores == (std::array<int, 3>{500, 1000, 2000}), contains(defaults, n)) << n;
    EXPECT_EQ(readHeader(level(1)).starScores, (std::array<int, 3>{30, 70, 100}));
    int highest = 0;
    for (const auto& [name, array] : Levels::builtIn().members())
        highest = std::max(highest, readHeader(array).starScores[2]);
    EXPECT_LE(highest, 50000);
}

TEST(Catalogue, BlocksAppearOnlyWhereTheyBelong) {
    int belts = 0, cages = 0;
    for (int n : numbers()) {
        const LevelBody body = readBody(level(n));
        const bool belt = blockOf(body, LevelBlockTag::Conveyer), cage = blockOf(body, LevelBlockTag::Cage);
        belts += belt, cages += cage;
        // Belts and cages are tested in one direction: a level in these ranges may lack them. The
        // totals at the end catch one that goes missing. Portal and Fall lists are exact, so there
        // each listed level must have the block.
        if (belt) {
            EXPECT_TRUE(contains({16, 36, 50, 95, 169, 172}, n) || (n >= 133 && n <= 167)) << n;
        }
        if (cage) {
            EXPECT_TRUE(n == 23 || (n >= 131 && n <= 171)) << n;
        }
        EXPECT_EQ(blockOf(body, LevelBlockTag::Portal) != nullptr,
                  contains({161, 162, 163, 164, 165, 166, 169, 170, 172}, n))
            << n;
        EXPECT_EQ(blockOf(body, LevelBlockTag::Fall) != nullptr, contains({108, 117, 120}, n)) << n;
        if (blockOf(body, LevelBlockTag::Sous)) {
            EXPECT_TRUE((n >= 4 && n <= 130) || n == 1005) << n;
        }
        if (blockOf(body, LevelBlockTag::Sous1) || blockOf(body, LevelBlockTag::Sous2)) {
            EXPECT_GE(n, 16) << n;
        }
        EXPECT_FALSE(blockOf(body, LevelBlockTag::Timebomb)) << n;
        EXPECT_FALSE(blockOf(body, LevelBlockTag::Plus)) << n;
    }
    EXPECT_EQ(belts, 30);
    EXPECT_EQ(cages, 30);
}

TEST(Catalogue, PortalsPassFallingPiecesOrBelts) {
    int pairs = 0, falling = 0;
    for (int n : numbers()) {
        const LevelBody body = readBody(level(n));
        if (const LevelBlock* portals = blockOf(body, LevelBlockTag::Portal))
            for (const BlockEntry& e : portals->entries) {
                ++pairs;
                // The whole condition is added as 0 or 1, so an entry counts once and only when
                // both values match.
                falling += e.values[2] == 1 && e.values[5] == 3;
            }
    }
    EXPECT_EQ(pairs, 38);
    EXPECT_EQ(falling, 18);
}

TEST(Catalogue, TheSameBoardWhereTheLevelsRepeat) {
    // Whole arrays are compared, headers included, so levels 174 to 210 are 37 copies of one
    // level. A change to one of them must be made to all.
    for (int n : range(175, 210)) EXPECT_EQ(level(n), level(174)) << n;
    EXPECT_EQ(level(1001), level(174));
    EXPECT_EQ(level(1003), level(1007));
    EXPECT_EQ(level(1004), level(1006));
    EXPECT_EQ(level(1004), level(1008));
    std::set<LevelArray> distinct;
    for (int n : range(1, 173)) distinct.insert(level(n));
    // The set drops duplicates, so 173 entries mean that no two levels from 1 to 173 are equal.
    EXPECT_EQ(distinct.size(), 173u);
}

TEST(Catalogue, TheTellingLevels) {
    const LevelArray& eight = level(8);
    EXPECT_EQ(LevelArray(eight.begin(), eight.begin() + 16),
              (LevelArray{3, 3, 4, 0, 25, 1, 13000, 0, 0, 0, 0, 8000, 12000, 16000, 9, 9}));
    // With the 18 empty cells below, these 63 fill all 81 cells, so level 8 holds no other code.
    EXPECT_EQ(cellsOf(8, 9), 63);
    EXPECT_EQ(cellsOf(8, 0), 18);
    EXPECT_EQ(entries(8, LevelBlockTag::Sous), 35u);

    const LevelHeader sixteen = readHeader(level(16));
    EXPECT_EQ(sixteen.typesCounter, 6);
    EXPECT_EQ(sixteen.movesCounter, 40);
    EXPECT_EQ(sixteen.goals[0], (Goal{19, 27}));
    EXPECT_GT(cellsOf(16, 71), 0);
    EXPECT_EQ(cellsOf(16, 91), 13);
    EXPECT_EQ(cellsOf(16, 90), 4);
    EXPECT_EQ(entries(16, LevelBlockTag::Conveyer), 20u);
    EXPECT_EQ(entries(16, LevelBlockTag::Sous1), 27u);

    const LevelHeader orders = readHeader(level(139));
    EXPECT_EQ(orders.movesCounter, 25);
    for (const Goal& goal : orders.goals) {
        EXPECT_TRUE(target::isColour(goal.type));
        EXPECT_EQ(goal.counter, 30);
    }
    EXPECT_EQ(entries(139, LevelBlockTag::Conveyer), 80u);
    EXPECT_EQ(entries(139, LevelBlockTag::Cage), 17u);

    EXPECT_EQ(entries(161, LevelBlockTag::Portal), 4u);
    EXPECT_EQ(cellsOf(161, 0), 8);
    EXPECT_GT(entries(161, LevelBlockTag::Sous1), 0u);
    EXPECT_GT(entries(161, LevelBlockTag::Sous2), 0u);

    for (int n : {108, 117, 120}) {
        const LevelBody body = readBody(level(n));
        const LevelBlock* rule = blockOf(body, LevelBlockTag::Fall);
        // Ends the test when the block is missing, before the pointer is used.
        ASSERT_TRUE(rule) << n;
        ASSERT_EQ(rule->entries.size(), 1u);
        // In the array this entry reads -1, -1, 2, 0, -1, 1, 71: six values and then the list of
        // kinds, here just 71.
        EXPECT_EQ(rule->entries[0].values, (std::array<int, 6>{-1, -1, 2, 0, -1, 1}));
        EXPECT_EQ(rule->entries[0].kinds, (std::vector<int>{71}));
    }

    const LevelHeader key = readHeader(level(1005));
    EXPECT_EQ(key.seedCounter, 1);
    EXPECT_EQ(key.movesCounter, 2);
    EXPECT_EQ(key.typesCounter, 5);
    EXPECT_EQ(key.goals[0], (Goal{6, 1}));
    // The sum asks for at least one cell with any of the five codes, whichever it is.
    EXPECT_GT(cellsOf(1005, 31) + cellsOf(1005, 32) + cellsOf(1005, 33) + cellsOf(1005, 34) + cellsOf(1005, 35), 0);
    EXPECT_GE(cellsOf(1005, 45) + cellsOf(1005, 42), 2);
}

TEST(Catalogue, SauceAndFixedPiecesWhereTheyAreTold) {
    EXPECT_EQ(entries(4, LevelBlockTag::Sous), 19u);
    for (int n : {1, 3, 57, 90, 1005}) EXPECT_EQ(cellsOf(n, 9), 0) << n;
    for (int n : numbers()) {
        const LevelBody body = readBody(level(n));
        for (int code : body.cells)
            if (cell::hasSauce(code)) {
                EXPECT_TRUE(isLegacy(level(n))) << n;
                EXPECT_TRUE(code == 109 || code == 161) << n;
            }
    }
}

TEST(Catalogue, CountsOverAllMembers) {
    // Comparing whole maps also catches a type or colour count that isn't expected at all. Each
    // map's counts add up to the 221 members, so adding a level means changing both.
    std::map<int, int> types, colours;
    int withSlots = 0, withFixedPieces = 0;
    for (const auto& [name, array] : Levels::builtIn().members()) {
        const LevelHeader h = readHeader(array);
        ++types[h.levelType];
        ++colours[h.typesCounter];
        const LevelBody body = readBody(array);
        auto any = [&body](auto test) { return std::any_of(body.cells.begin(), body.cells.end(), test); };
        // Adds at most one per level, however many such cells it has.
        withSlots += any([](int code) { return code == cell::Placeholder; });
        // Sauce is taken off the code first, so a coloured piece lying on sauce counts too.
        withFixedPieces += any([](int code) { return target::isColour(cell::withoutSauce(code)); });
    }
    EXPECT_EQ(withSlots, 16);
    EXPECT_EQ(withFixedPieces, 13);
    EXPECT_EQ(types, (std::map<int, int>{{0, 1}, {1, 150}, {3, 1}, {4, 63}, {11, 5}, {14, 1}}));
    EXPECT_EQ(colours, (std::map<int, int>{{3, 1}, {4, 12}, {5, 169}, {6, 39}}));
}
