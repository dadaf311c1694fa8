// The editor's cycles: the brushes of Page Up and Page Down, the goal types, and the codes the arrow
// keys step a cell to.
#include <gtest/gtest.h>

#include "game/editor/Brushes.h"

using namespace editor;

TEST(EditorCodes, BrushCycle) {
    const struct {
        int from, d, to;
    } steps[] = {
        {99, 1, -116}, {-109, 1, -9}, {-9, 1, -6},    {-1, 1, 1},      {6, 1, 21},   {46, 1, 61}, {73, 1, 91},
        {1, -1, 99},   {-6, -1, -9},  {-9, -1, -109}, {-116, -1, 99},  {0, -1, -1},  {0, 1, 1},   {9, 1, 21},
        {9, -1, 6},    {90, 1, 91},   {90, -1, 73},   {-115, 1, -114}, {-2, -1, -3}, {21, -1, 6},
    };
    for (const auto& s : steps) EXPECT_EQ(nextBrush(s.from, s.d), s.to) << s.from << " by " << s.d;
}

TEST(EditorCodes, PageUpVisitsEveryBrushOnce) {
    int brush = 1, visited = 0;
    do {
        brush = nextBrush(brush, 1);
        ++visited;
    } while (brush != 1 && visited < 100);
    // 32 pieces, 8 brushes from -116 to -109, the random bomb and six colour bombs.
    EXPECT_EQ(visited, 32 + 8 + 1 + 6);
}

TEST(EditorCodes, GoalCycle) {
    const struct {
        int from, d, to;
    } steps[] = {
        {99, 1, 0}, {0, -1, 99}, {6, 1, 19}, {19, 1, 20}, {20, 1, 21}, {20, -1, 19}, {73, 1, 91}, {73, -1, 71},
    };
    for (const auto& s : steps) EXPECT_EQ(nextGoalType(s.from, s.d), s.to) << s.from << " by " << s.d;
    for (int type = 0; type <= 102; ++type) {
        if (!goalPicture(type).empty()) {
            EXPECT_EQ(nextGoalType(nextGoalType(type, 1), -1), type);
        }
    }
}

TEST(EditorCodes, ArrowSteps) {
    const struct {
        int kind, d, to;
    } steps[] = {
        {0, 1, 1}, {0, -1, 73}, {99, 1, 1}, {1, -1, 99}, {98, 1, 99}, {98, -1, 94}, {5, 1, 6}, {73, 1, 91},
    };
    for (const auto& s : steps) EXPECT_EQ(nextCellCode(s.kind, s.d), s.to) << s.kind << " by " << s.d;
}
