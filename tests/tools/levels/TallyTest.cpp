// The catalogue's mix counted over a small catalogue: cells, blocks and goals land in their tallies, a copy
// counts again, and what the catalogue is not meant to hold shows with an aim of none.
#include <gtest/gtest.h>

#include "game/levels/Levels.h"
#include "tools/levels/Tally.h"

namespace {

const char* const Catalogue = R"(
level 2
colours 5
moves 23
goals red 10, fish 3
stars 100 200 300
cells
  ? P .
  F 4 X
sauce
  2 . .
  . . .
cages
  x . .
  . . .

level 3
same-as 2

level 4
type sauce
colours 4
moves 30
goals sauce 0, 17 0
stars 100 200 45000
cells
  ? ? ?
  _ ? ?
sauce
  1 1 2
  . . .
sauce-tags split
tail 3 1 5 0 0
)";

int countOf(const std::vector<levelstool::TallyLine>& lines, const std::string& what, int* aim = nullptr) {
    for (const auto& line : lines)
        if (line.what == what) {
            if (aim) *aim = line.aim;
            return line.count;
        }
    return -1;
}

}  // namespace

TEST(Tally, CountsEveryMemberOnceForEachCopy) {
    std::string error;
    const levels::Levels catalogue = levels::Levels::fromText(Catalogue, "test", error);
    ASSERT_EQ(error, "");
    const auto lines = levelstool::tallyCatalogue(catalogue);
    const std::pair<const char*, int> expected[] = {
        {"arrays", 3},
        {"gaps (0)", 2},
        {"blowfish (71)", 2},
        {"fish (73)", 2},
        {"packs of 4 (94)", 2},
        {"iron (99)", 2},
        {"placeholders (90)", 1},
        {"random (9)", 7},
        {"sauce block entries", 2},
        {"sauce block two layers", 2},
        {"one-layer block entries", 2},
        {"two-layer block entries", 1},
        {"cage entries", 2},
        {"cage arrays", 2},
        {"second goal", 2},
        {"goal 1 colour", 2},
        {"goal 1 sauce", 1},
        {"played as sauce", 1},
        {"23 moves", 2},
        {"30 moves", 1},
        {"highest third star", 45000},
        {"arrays without blocks", 0},
        {"arrays with leftover goals", 1},
        {"older goal codes", 1},
    };
    for (const auto& [what, count] : expected) EXPECT_EQ(countOf(lines, what), count) << what;
    // A time bomb is not part of the designed mix: it shows, with no aim.
    int aim = -1;
    EXPECT_EQ(countOf(lines, "time bombs", &aim), 1);
    EXPECT_EQ(aim, 0);
}
