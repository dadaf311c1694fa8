// Where the editor's board and panels stand for each shape of stage.
#include <gtest/gtest.h>

#include "game/editor/EditorLayout.h"

using editor::EditorPlan;
using editor::planEditor;
using Shape = EditorPlan::Shape;

namespace {
// A stage 730 wide has unit 1, so 1000 wide gives about 1.37.
float unitOf(float width) {
    return width / 730;
}
}  // namespace

TEST(EditorLayout, ClassesByRatio) {
    const struct {
        float w, h;
        Shape shape;
    } stages[] = {
        {10000, 13334, Shape::Portrait}, {10000, 13335, Shape::Tall}, {1000, 1100, Shape::Square},
        {1000, 1101, Shape::Portrait},   {1000, 850, Shape::Wide},    {1000, 851, Shape::Square},
        {1280, 720, Shape::Wide},        {720, 1280, Shape::Tall},
    };
    // Each limit belongs to the class below it: a height of 0.85 times the width is still Wide,
    // 1.1 still Square and 1.3334 still Portrait.
    for (const auto& s : stages) {
        EXPECT_EQ(planEditor(s.w, s.h, unitOf(s.w), 3).shape, s.shape) << s.w << " x " << s.h;
    }
}

TEST(EditorLayout, TallBoardAndPanelsBelowIt) {
    // Exactly 1.4 keeps the fixed offset; taller stages centre the board in the height.
    const float u = unitOf(1000);
    // Positions are cut to whole pixels: 115 * u is about 157.5 and gives 157. The centring
    // formula used for taller stages would give 143 here, so the two branches don't meet at 1.4.
    EXPECT_EQ(planEditor(1000, 1400, u, 3).sy, static_cast<int>(115 * u));
    const EditorPlan taller = planEditor(1000, 1600, u, 3);
    EXPECT_EQ(taller.sy, static_cast<int>((1600 - 1400) / 2.0f + 105 * u));
    EXPECT_EQ(taller.sx, static_cast<int>(50 * u));
    EXPECT_FLOAT_EQ(taller.boardScale, 1.16f * u);
    EXPECT_FLOAT_EQ(taller.moves.y, 1600 - 130 * u);
    EXPECT_FLOAT_EQ(taller.colours.x, 308 * u);
}

TEST(EditorLayout, WiderClassesTakeTheHeightAsUnit) {
    for (const float w : {900.0f, 1280.0f, 2400.0f}) {
        // The unit passed in comes from the width, yet a height of 830 must give 1 for Square
        // (900) and Wide (1280, 2400) alike.
        const EditorPlan plan = planEditor(w, 830, unitOf(w), 3);
        EXPECT_FLOAT_EQ(plan.unit, 1) << w;
    }
    const EditorPlan wide = planEditor(1280, 830, unitOf(1280), 3);
    EXPECT_EQ(wide.sx, static_cast<int>(150 + (1280 - 950) / 2.0f));
    EXPECT_EQ(wide.sy, 122);
    EXPECT_FLOAT_EQ(wide.boardScale, 1.21f);
}

TEST(EditorLayout, PanelsMoveLeftForALevelThatUsesTheFirstColumn) {
    // One Portrait and one Square stage. The last argument is the first column used: 0 costs both
    // panels 30 units.
    for (const auto& [w, h] : {std::pair{800.0f, 1000.0f}, std::pair{830.0f, 830.0f}}) {
        const EditorPlan inset = planEditor(w, h, unitOf(w), 2), edge = planEditor(w, h, unitOf(w), 0);
        EXPECT_FLOAT_EQ(inset.moves.x - edge.moves.x, 30 * inset.unit) << w << " x " << h;
        EXPECT_FLOAT_EQ(inset.colours.x - edge.colours.x, 30 * inset.unit);
    }
    // In the wide class the margin grows with the room left of the board, up to the usual one.
    const EditorPlan wide = planEditor(1280, 720, unitOf(1280), 0), wideInset = planEditor(1280, 720, unitOf(1280), 2);
    EXPECT_FLOAT_EQ(wide.moves.x, wideInset.moves.x);
    // 600 / 706 is just under 0.85, so this stage is Wide with hardly any room beside the board.
    // The asserts make sure the margin is still below its limit of 30.
    const EditorPlan narrow = planEditor(706, 600, unitOf(706), 0);
    ASSERT_EQ(narrow.shape, Shape::Wide);
    const float u = narrow.unit;
    ASSERT_LT((narrow.sx - 100) / 2.0f, 30);
    EXPECT_FLOAT_EQ(narrow.moves.x, 38 * u + 15 * u + (narrow.sx - 100) / 2.0f * u);
}
