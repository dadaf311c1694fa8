/*
 * Checks goals from the level array to the drawn rows. The plain tests cover readGoals(), which
 * turns the array into three slots, and setEnding(), which puts a count and its plural form into a
 * text. The fixture tests store arrays in handOver.levelEdited, call draw() with the level number
 * and read the places and texts back from drawn(). One GoalRows is drawn several times in a row,
 * so leftovers of the previous level would show up in the counts.
 */
#include "game/screens/GoalRows.h"
#include "tests/game/screens/ScreenFixture.h"

namespace screens::testing {
namespace {

// A level array of the current form: type, version, colours, seed, moves, three goals, three star scores, 9 x 9.
levels::LevelArray levelOf(int type, std::array<levels::Goal, 3> goals, int star1 = 1000) {
    // The finished array has 97 numbers: 5 here, 6 for the goals, 3 star scores, 2 for the board's
    // size and 81 cells.
    levels::LevelArray level = {type, 1, 5, 0, 20};
    for (const auto& goal : goals) {
        // Unused goals are pushed too; leaving one out would move the star scores two places
        // forward.
        level.push_back(goal.type);
        level.push_back(goal.counter);
    }
    for (int star : {star1, star1 * 2, star1 * 3}) level.push_back(star);
    level.push_back(9);
    level.push_back(9);
    level.resize(level.size() + 81, 1);
    return level;
}

TEST(GoalsRead, AsTheScreensShowThem) {
    struct Case {
        const char* what;
        int type;
        std::array<levels::Goal, 3> goals;
        bool start;
        std::array<levels::Goal, 3> shown;
    };
    // With start set, slots are arranged for the start screen; without it they keep their order.
    // The score goal {20, 1} becomes {20, 1000} because levelOf() sets the first star to 1000,
    // while in the type 3 level the goal's own 13000 stays and just its code changes to 20.
    const std::vector<Case> cases = {
        {"a lone goal moves to the middle row", 4, {{{19, 19}, {}, {}}}, true, {{{}, {19, 19}, {}}}},
        {"the end screen keeps it first", 4, {{{19, 19}, {}, {}}}, false, {{{19, 19}, {}, {}}}},
        {"goals 1 and 3: the first moves, no spread", 1, {{{4, 10}, {}, {2, 5}}}, true, {{{}, {4, 10}, {2, 5}}}},
        {"older codes become fish and blowfish", 1, {{{17, 3}, {18, 2}, {}}}, true, {{{73, 3}, {71, 2}, {}}}},
        {"a count of 0 empties slots 2 and 3", 1, {{{4, 10}, {3, 5}, {17, 0}}}, true, {{{4, 10}, {3, 5}, {}}}},
        {"slot 1 keeps a count of 0", 1, {{{19, 0}, {4, 3}, {}}}, true, {{{19, 0}, {4, 3}, {}}}},
        {"a score goal counts the first star", 1, {{{4, 10}, {20, 1}, {}}}, true, {{{4, 10}, {20, 1000}, {}}}},
        {"a score level shows its first goal as a score", 3, {{{1, 13000}, {}, {}}}, false, {{{20, 13000}, {}, {}}}},
    };
    for (const Case& c : cases) {
        const levels::LevelArray level = levelOf(c.type, c.goals);
        const auto list = readGoals(&level, c.start);
        // Stops the test here, since the next line reads through the result.
        ASSERT_TRUE(list) << c.what;
        EXPECT_EQ(list->slots, c.shown) << c.what;
    }
    const levels::LevelArray lone = levelOf(1, {{{19, 19}, {}, {}}});
    EXPECT_EQ(readGoals(&lone, true)->levelType, 4) << "a lone sauce goal plays as a sauce level";
    // Type 11 is what makes a level timed; the type 1 level above gives false.
    const levels::LevelArray timed = levelOf(11, {{{4, 10}, {}, {}}});
    EXPECT_TRUE(readGoals(&timed, true)->timeLevel);
    EXPECT_FALSE(readGoals(&lone, true)->timeLevel);
    EXPECT_FALSE(readGoals(nullptr, true));
}

// The last digit picks the form, but the last two can overrule it: 21 and 101 read like 1, while
// 11 and 111 take the third form, as 12 and 112 do although they end in 2.
TEST(GoalsRead, PluralFormsAndTheCount) {
    const std::string forms = "Collect NNN ::apple::apples::of apples:: now";
    const std::vector<std::pair<std::vector<int>, std::string>> cases = {
        {{1, 21, 101}, "apple"},
        {{2, 3, 4, 22, 104}, "apples"},
        {{0, 5, 11, 12, 19, 111, 112}, "of apples"},
    };
    for (const auto& [counts, form] : cases) {
        for (int n : counts) EXPECT_EQ(setEnding(forms, n), "Collect " + std::to_string(n) + " " + form + " now") << n;
    }
    EXPECT_EQ(setEnding("NNN and NNN", 7), "7 and NNN");
    EXPECT_EQ(setEnding("Remove all soy", 3), "Remove all soy");
    // A count of 5 asks for the third form, and this text has just one.
    EXPECT_EQ(setEnding("NNN::one", 5), "5") << "missing forms are empty";
}

class GoalRowsTest : public ScreenFixture {
protected:
    // Check marks are images as well but carry a name, so the test for an empty name leaves the
    // goal pictures, one per row, in drawing order.
    std::vector<float> rowsAt(GoalRows& rows) {
        std::vector<float> ys;
        for (const auto& object : rows.drawn()) {
            if (std::dynamic_pointer_cast<engine::Image>(object) && object->name().empty()) ys.push_back(object->y());
        }
        return ys;
    }
    std::vector<std::string> texts(GoalRows& rows) {
        std::vector<std::string> all;
        for (const auto& object : rows.drawn()) {
            if (const std::string text = textOf(object); !text.empty()) all.push_back(text);
        }
        return all;
    }
    engine::Container screen;
};

// The place of a row depends on how many goals there are: one stands at 45, two at 10 and 80,
// three at -10, 45 and 100. A lone goal thus shares its height with the middle row of three.
TEST_F(GoalRowsTest, RowsStandInTheirPlaces) {
    GoalRows rows(kit, screen, {});
    handOver.levelEdited[40] = levelOf(1, {{{4, 10}, {}, {}}});
    handOver.levelEdited[41] = levelOf(1, {{{4, 10}, {1, 7}, {}}});
    handOver.levelEdited[42] = levelOf(1, {{{4, 10}, {1, 7}, {19, 1}}});
    rows.draw(40);
    EXPECT_EQ(rowsAt(rows), (std::vector<float>{45}));
    EXPECT_EQ(texts(rows), (std::vector<std::string>{"Collect 10 red"}));
    rows.draw(41);
    EXPECT_EQ(rowsAt(rows), (std::vector<float>{10, 80}));
    rows.draw(42);
    EXPECT_EQ(rowsAt(rows), (std::vector<float>{-10, 45, 100}));
    EXPECT_EQ(texts(rows), (std::vector<std::string>{"Collect 10 red", "Collect 7 black", "Remove all soy"}));
    // Three rows of a picture and a text make 6; with the earlier draws of one and two rows left
    // in place there would be 12.
    EXPECT_EQ(screen.numChildren(), 6) << "each draw removes the last one's rows";
}

// The order of the draws matters: the tutorial note is drawn before level 50 is shown again, and
// since that level adds no rows, the 0 children at the end prove the note was removed.
TEST_F(GoalRowsTest, NothingBreaksOnUnknownGoalsOrLevels) {
    GoalRows rows(kit, screen, {});
    handOver.levelEdited[50] = levelOf(1, {{{99, 3}, {92, 1}, {}}});
    rows.draw(50);
    EXPECT_TRUE(rows.drawn().empty()) << "codes without a picture draw no row";
    rows.draw(9999);
    EXPECT_TRUE(rows.drawn().empty()) << "no array, no rows";
    handOver.levelEdited[1] = levelOf(0, {});
    rows.draw(1);
    EXPECT_EQ(texts(rows), (std::vector<std::string>{"This is a tutorial"}));
    rows.draw(50);
    EXPECT_EQ(screen.numChildren(), 0) << "the tutorial note goes with the next level";
}

TEST_F(GoalRowsTest, TheEndScreenMarksEachGoal) {
    GoalRows rows(kit, screen, {.imageX = -170, .textShift = 52, .checkMarks = true});
    handOver.levelEdited[40] = levelOf(1, {{{4, 10}, {1, 7}, {}}});
    rows.draw(40, {0, 3, 0});
    std::vector<std::string> marks;
    // The reverse of rowsAt(): named objects are the check marks. Their heights, 10 and 80, are
    // those of a two-goal level's rows.
    for (const auto& object : rows.drawn()) {
        if (!object->name().empty()) marks.push_back(object->name() + "@" + std::to_string(int(object->y())));
    }
    EXPECT_EQ(marks, (std::vector<std::string>{"check1@10", "check2@80"}));
    EXPECT_EQ(rows.drawn().front()->x(), -170) << "the first goal stays first, left of the start screen's place";
}

}  // namespace
}  // namespace screens::testing
