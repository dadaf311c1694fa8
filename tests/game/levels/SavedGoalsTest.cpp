// The goals as both saves store them: the level type they give, cleared goals and no gaps.
#include <gtest/gtest.h>

#include "game/levels/SavedGoals.h"

using namespace levels;

namespace {

// One header before and after normalising. An empty goal slot is {0, 0}, and left is the expected
// return value: whether a goal remains.
struct Case {
    const char* what;
    int typeIn;
    std::array<Goal, 3> goalsIn;
    int typeOut;
    std::array<Goal, 3> goalsOut;
    bool left;
};

// Goal 20 in the first slot takes over the level: it becomes goal 1 with its amount, the other
// slots are emptied, and the type becomes 3, or stays 13 when timed. In a later slot it stays 20
// with an amount of 1, even from 0, where another goal without an amount is cleared.
const Case cases[] = {
    {"a score goal makes a score level", 1, {{{20, 13000}, {5, 10}, {3, 12}}}, 3, {{{1, 13000}, {}, {}}}, true},
    {"a timed score level stays timed", 13, {{{20, 9000}, {}, {}}}, 13, {{{1, 9000}, {}, {}}}, true},
    {"a timed level stays timed", 11, {{{2, 30}, {71, 4}, {}}}, 11, {{{2, 30}, {71, 4}, {}}}, true},
    {"a sauce level is stored as an orders level", 4, {{{19, 40}, {}, {}}}, 1, {{{19, 40}, {}, {}}}, true},
    {"a timed sauce level too", 14, {{{19, 40}, {}, {}}}, 11, {{{19, 40}, {}, {}}}, true},
    {"a later score goal counts once", 1, {{{19, 40}, {20, 0}, {}}}, 1, {{{19, 40}, {20, 1}, {}}}, true},
    {"goals close up without a gap", 1, {{{}, {5, 10}, {3, 12}}}, 1, {{{5, 10}, {3, 12}, {}}}, true},
    {"a last goal moves to the first slot", 1, {{{}, {}, {3, 12}}}, 1, {{{3, 12}, {}, {}}}, true},
    {"a goal without an amount is cleared", 1, {{{4, 0}, {0, 7}, {6, 2}}}, 1, {{{6, 2}, {}, {}}}, true},
    {"no goal left", 0, {{{}, {4, 0}, {}}}, 1, {{{}, {}, {}}}, false},
};

}  // namespace

TEST(SavedGoals, NormalisedAsStored) {
    for (const Case& c : cases) {
        LevelHeader header;
        header.levelType = c.typeIn;
        header.goals = c.goalsIn;
        // The call changes the header in place, so the type and goals are compared only after it.
        EXPECT_EQ(normaliseGoals(header), c.left) << c.what;
        EXPECT_EQ(header.levelType, c.typeOut) << c.what;
        EXPECT_EQ(header.goals, c.goalsOut) << c.what;
    }
}

// Goal 1 can mean a score or a colour, so the level type has to decide: types 3 and 13 must
// survive with 5200 intact.
TEST(SavedGoals, PlayedScoreLevelStaysAScoreLevel) {
    // The level scene holds a score level's goal as colour 1 with the score to reach.
    for (const int type : {3, 13}) {
        LevelHeader header;
        header.levelType = type;
        header.goals = {{{1, 5200}, {}, {}}};
        ASSERT_TRUE(normalisePlayedGoals(header));
        EXPECT_EQ(header.levelType, type);
        EXPECT_EQ(header.goals[0], (Goal{1, 5200}));
    }
    // The same goal code under type 1 is an ordinary colour order and must not turn the level into
    // a score level.
    LevelHeader orders;
    orders.levelType = 1;
    orders.goals = {{{1, 20}, {}, {}}};
    ASSERT_TRUE(normalisePlayedGoals(orders));
    EXPECT_EQ(orders.levelType, 1);
}
