// The four layout classes of the level and the places the worked examples give.
#include <gtest/gtest.h>

#include "game/play/HudLayout.h"

using play::HudFacts;
using play::LayoutClass;

namespace {

HudFacts facts(float w, float h, int targets = 1, bool tutorial = false, int leftItem = 1) {
    HudFacts f;
    f.width = w, f.height = h, f.targets = targets, f.tutorial = tutorial, f.leftItem = leftItem;
    return f;
}

}  // namespace

TEST(HudLayout, ClassesByShapeWithTheirBoundsBelow) {
    struct Case {
        float w, h;
        LayoutClass kind;
    };
    const Case cases[] = {
        {1000, 1370, LayoutClass::Portrait}, {1000, 1380, LayoutClass::Tall},     {1000, 1100, LayoutClass::Square},
        {1000, 760, LayoutClass::Landscape}, {720, 1280, LayoutClass::Tall},      {800, 1000, LayoutClass::Portrait},
        {1000, 900, LayoutClass::Square},    {1280, 720, LayoutClass::Landscape},
    };
    for (const Case& c : cases) EXPECT_EQ(play::layoutClassOf(c.w, c.h), c.kind) << c.w << " x " << c.h;
}

TEST(HudLayout, BoardPlaces) {
    // A tall stage above 1.4 moves the board down: int(136 + 197.26) on 720 x 1280.
    const auto tall = play::planHud(facts(720, 1280));
    EXPECT_EQ(tall.sy, 333);
    EXPECT_FLOAT_EQ(tall.unit, 720.0f / 730);
    EXPECT_FLOAT_EQ(tall.boardScale, 1.16f * tall.unit);
    // Level 1 on a tall stage: smaller, and further right after the first cut to a whole pixel.
    const auto tutorial = play::planHud(facts(720, 1280, 0, true));
    EXPECT_FLOAT_EQ(tutorial.boardScale, 1.16f * 0.9f * tall.unit);
    EXPECT_EQ(tutorial.sx, static_cast<int>(static_cast<int>(50 * tall.unit) + 80 * tall.unit));
    // The square class centres a 730-wide layout and sizes by the height.
    const auto square = play::planHud(facts(1000, 900));
    const float L = 900.0f / 830, C = (1000 - 730 * L) / 2;
    EXPECT_FLOAT_EQ(square.unit, L);
    EXPECT_NEAR(square.iconDestroy.x, 723 * L + C, 1e-3);
    EXPECT_NEAR(square.iconSwap.x, 643 * L + C, 1e-3);
    // Landscape: level 1 sits 100 L further right and 20 L higher, at 0.8 of the board scale.
    const auto wide = play::planHud(facts(1280, 720));
    const auto wideTutorial = play::planHud(facts(1280, 720, 0, true));
    const float W = 720.0f / 830;
    EXPECT_NEAR(wideTutorial.sx - wide.sx, 100 * W, 1);
    EXPECT_NEAR(wide.sy - wideTutorial.sy, 20 * W, 1);
    EXPECT_FLOAT_EQ(wideTutorial.boardScale, 0.8f * wide.boardScale);
    EXPECT_NEAR(wide.allBottom, (720 - wide.sy) / wide.boardScale, 1e-6);
}

TEST(HudLayout, PanelsFollowTheBoardsFirstColumn) {
    // A board whose first column holds a cell moves the panels and branch 30 L left (landscape: 30 L too).
    for (const auto& [w, h] : {std::pair{800.0f, 1000.0f}, {1280.0f, 720.0f}}) {
        const auto first = play::planHud(facts(w, h, 1, false, 0));
        const auto second = play::planHud(facts(w, h, 1, false, 1));
        EXPECT_NEAR(second.sacuraBack.x - first.sacuraBack.x, 30 * first.unit, 1e-3) << w;
    }
}

TEST(HudLayout, TheGoalsPanelShowsARowForEachGoalAndNoMore) {
    // The panel's rows are centred at 35, 67 and 100 of its picture, 25 high each.
    const float rows[] = {35, 67, 100}, rowHalf = 12.5f;
    for (const auto& [w, h] : {std::pair{800.0f, 1000.0f}, {1000.0f, 900.0f}}) {
        for (int n = 1; n <= 3; ++n) {
            const auto p = play::planHud(facts(w, h, n));
            const float L = p.unit, top = p.bottomPanel.y;
            ASSERT_FALSE(p.sideLayout);
            for (size_t i = 0; i < 3; ++i) {
                EXPECT_EQ(p.targetImages[i].visible, static_cast<int>(i) < n);
                EXPECT_FLOAT_EQ(p.targetWidths[i], 35 * L);
                EXPECT_FLOAT_EQ(p.targetImages[i].y, top + rows[i] * L) << "goal " << i << " of " << n;
            }
            // The last goal's row ends above the foot, and the next row would not.
            const float foot = p.bottomPanelFoot.y;
            EXPECT_NEAR(foot, top + p.bottomPanelHeight * L, 1e-3);
            EXPECT_LT(top + (rows[n - 1] + rowHalf) * L, foot) << n << " in " << w << " x " << h;
            if (n < 3) {
                EXPECT_GT(top + (rows[n] - rowHalf) * L, foot) << n << " in " << w << " x " << h;
            }
            EXPECT_FLOAT_EQ(p.bottomPanelFoot.x, p.bottomPanel.x);
        }
    }
}

TEST(HudLayout, GoalIconsInTheSidePanelsAndOnScoreLevels) {
    // Side panels (landscape): a task place per goal, the icon 65 L wide and 33 L left of its centre; the
    // first panel grows over the others' places so that one title heads them all.
    const auto side = play::planHud(facts(1280, 720, 2));
    EXPECT_TRUE(side.sideLayout);
    EXPECT_TRUE(side.taskPanels[0].visible);
    EXPECT_FALSE(side.taskPanels[1].visible || side.taskPanels[2].visible);
    EXPECT_FLOAT_EQ(side.taskPanelWidth, 145);
    EXPECT_FLOAT_EQ(side.taskPanelHeight, 105 + 110);
    EXPECT_NEAR(side.targetImages[0].x, side.taskPanels[0].x + (145.0f / 2 - 33) * side.unit, 1e-3);
    EXPECT_NEAR(side.targetImages[1].y, side.taskPanels[0].y + (110 + 55) * side.unit, 1e-3);
    EXPECT_FLOAT_EQ(side.targetWidths[0], 65 * side.unit);
    // Tall: the goals stand side by side along the bottom under the one title, centred over them.
    const auto tall = play::planHud(facts(720, 1280, 3));
    EXPECT_FLOAT_EQ(tall.taskPanelWidth, 145 + 2 * 150);
    EXPECT_FLOAT_EQ(tall.taskPanelHeight, 105);
    EXPECT_NEAR(tall.orderTitle.x, tall.taskPanels[0].x + (145 + 300) / 2.0f * tall.unit, 1e-3);
    // A score level's first number, the score to reach, stands 30 L further left at scale L.
    const auto one = play::planHud(facts(800, 1000, 1));
    const float L = one.unit;
    auto f = facts(800, 1000, 1);
    f.scoreLevel = true;
    const auto score = play::planHud(f);
    EXPECT_FLOAT_EQ(one.targetNumbers[0].x - score.targetNumbers[0].x, 30 * L);
    EXPECT_FLOAT_EQ(score.targetNumbers[0].scaleX, L);
}

TEST(HudLayout, LevelOneShowsNoPanels) {
    for (const auto& [w, h] : {std::pair{720.0f, 1280.0f}, {800.0f, 1000.0f}, {1000.0f, 900.0f}, {1280.0f, 720.0f}}) {
        const auto p = play::planHud(facts(w, h, 0, true));
        for (const play::Place& panel : {p.topPanel, p.bottomPanel, p.leftPanel, p.rightPanel, p.taskPanels[0]})
            EXPECT_FALSE(panel.visible) << w << " x " << h;
    }
}

TEST(HudLayout, BoosterCountsStayClearOfTheStagesEdges) {
    // A count's digits reach about 20 L from its centre; they sit on the button, not against the edge.
    for (const auto& [w, h] : {std::pair{720.0f, 1280.0f}, {800.0f, 1000.0f}, {1000.0f, 900.0f}, {1280.0f, 720.0f}}) {
        const auto p = play::planHud(facts(w, h, 1));
        for (const play::Place& button : {p.iconDestroy, p.iconSwap}) {
            const play::Place count = p.countUnder(button);
            EXPECT_GE(w - count.x, 25 * p.unit) << w << " x " << h;
            EXPECT_GE(h - count.y, 25 * p.unit) << w << " x " << h;
            EXPECT_LT(count.x, button.x) << w << " x " << h;
            EXPECT_LT(count.y, button.y) << w << " x " << h;
        }
    }
}
