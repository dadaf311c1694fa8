// Belt paths drawn with the belt brush, and portal pairs placed, turned and removed by their keys.
#include <gtest/gtest.h>

#include "EditedLevel.h"
#include "game/editor/Brushes.h"

using namespace editor;

namespace {

// Counts what the board tells its pictures.
struct Changes : BoardChanges {
    void animateBelts(int steps, bool now) override {
        lastSteps = steps;
        stepsNow += now ? 1 : 0;
    }
    void blinkPortals(Cell entrance, Cell exit) override { blinks.push_back({entrance, exit}); }
    int lastSteps = -1, stepsNow = 0;
    std::vector<std::pair<Cell, Cell>> blinks;
};

struct BeltLevel : EditedLevel {
    BeltLevel() : EditedLevel(make({1, 1, 5, 0, 20, 1, 10, 0, 0, 0, 0, 100, 200, 300}, 4, 4, {})) {
        board.setChanges(&changes);
    }
    void draw(std::initializer_list<Cell> cells) {
        for (const Cell c : cells) board.paint(brush::Belt, c);
    }
    int direction(Cell c) const {
        const int i = board.belts().indexAt(c.row, c.column);
        return i < 0 ? -1 : board.belts().list()[static_cast<size_t>(i)]->direction;
    }
    Changes changes;
};

}  // namespace

TEST(EditorBelts, TurnTable) {
    // Entered by (rows) and left by (columns): right, down, left, up; a reversal keeps its own code.
    const int expected[4][4] = {{0, 5, 7, 10}, {11, 1, 6, 7}, {7, 8, 2, 7}, {4, 7, 9, 3}};
    for (int in = 0; in < 4; ++in) {
        for (int out = 0; out < 4; ++out) EXPECT_EQ(beltCode(in, out, 7), expected[in][out]) << in << " " << out;
    }
    const int leaving[12] = {0, 1, 2, 3, 0, 1, 2, 3, 1, 2, 3, 0};
    for (int code = 0; code < 12; ++code) EXPECT_EQ(leavingMove(code), leaving[code]) << code;
}

TEST(EditorBelts, PathTurnsAsItIsDrawn) {
    BeltLevel l;
    l.draw({{0, 0}});
    EXPECT_EQ(l.direction({0, 0}), 0);
    l.draw({{0, 1}, {0, 2}, {1, 2}});
    EXPECT_EQ(l.direction({0, 0}), 0);
    EXPECT_EQ(l.direction({0, 1}), 0);
    EXPECT_EQ(l.direction({0, 2}), 5);
    EXPECT_EQ(l.direction({1, 2}), 1);
    EXPECT_EQ(l.changes.lastSteps, Belts::turnSteps);
    // A cell two away does nothing; a neighbour of the last piece goes on.
    l.draw({{3, 2}});
    EXPECT_EQ(l.direction({3, 2}), -1);
    l.draw({{2, 2}});
    EXPECT_EQ(l.direction({2, 2}), 1);
    EXPECT_EQ(l.board.belts().list().size(), 5u);
}

TEST(EditorBelts, SquareLoopCloses) {
    BeltLevel l;
    l.draw({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}});
    EXPECT_EQ(l.direction({0, 0}), 4);
    EXPECT_EQ(l.direction({0, 1}), 5);
    EXPECT_EQ(l.direction({1, 1}), 6);
    EXPECT_EQ(l.direction({1, 0}), 7);
    EXPECT_EQ(l.changes.lastSteps, Belts::loopSteps);
    EXPECT_FALSE(l.board.belts().first());
    // The next cell starts a new path with a straight piece pointing right.
    l.draw({{3, 3}});
    EXPECT_EQ(l.direction({3, 3}), 0);
    EXPECT_EQ(l.board.belts().first(), l.board.belts().last());
}

TEST(EditorBelts, BackAndForthMakesTwoStraightPieces) {
    BeltLevel l;
    l.draw({{2, 1}, {1, 1}, {2, 1}});
    EXPECT_EQ(l.direction({2, 1}), 3);
    EXPECT_EQ(l.direction({1, 1}), 3);
    EXPECT_FALSE(l.board.belts().last());
}

TEST(EditorBelts, RemovingAnEndOfThePath) {
    BeltLevel l;
    l.draw({{0, 0}, {0, 1}});
    l.board.paint(brush::LiftBelt, {0, 1});
    EXPECT_FALSE(l.board.belts().last());
    // With no last piece the path starts again wherever the brush goes.
    l.draw({{3, 0}});
    EXPECT_EQ(l.direction({3, 0}), 0);
    EXPECT_EQ(l.board.belts().list().size(), 2u);
    l.board.paint(brush::LiftBelt, {2, 2});
    EXPECT_EQ(l.board.belts().list().size(), 2u);
}

TEST(EditorPortals, PlacedTurnedAndPaired) {
    BeltLevel l;
    Portals& p = l.board.portals();
    l.draw({{0, 0}, {0, 1}});
    l.board.portalKey({2, 0}, false, false);
    // A portal key ends the path being drawn.
    EXPECT_FALSE(l.board.belts().last());
    ASSERT_TRUE(p.entranceAt({2, 0}));
    EXPECT_EQ(p.entranceAt({2, 0})->at.direction, Portals::newEntrance);
    EXPECT_EQ(p.portalN, 1);
    l.board.portalKey({3, 3}, true, false);
    ASSERT_TRUE(p.exitAt({3, 3}));
    EXPECT_EQ(p.exitAt({3, 3})->at.direction, Portals::newExit);
    EXPECT_EQ(p.entranceAt({2, 0})->exit->cell, (Cell{3, 3}));
    ASSERT_EQ(l.changes.blinks.size(), 1u);
    // Four turns bring an entrance back; a turned exit tells its entrance.
    for (int i = 0; i < 4; ++i) l.board.portalKey({2, 0}, false, false);
    EXPECT_EQ(p.entranceAt({2, 0})->at.direction, Portals::newEntrance);
    l.board.portalKey({3, 3}, true, false);
    EXPECT_EQ(p.entranceAt({2, 0})->exit->direction, 1);
    EXPECT_EQ(p.portalN, 1);
    // A second exit key elsewhere pairs the entrance anew; the first exit stays.
    l.board.portalKey({1, 3}, true, false);
    EXPECT_EQ(p.entranceAt({2, 0})->exit->cell, (Cell{1, 3}));
    EXPECT_TRUE(p.exitAt({3, 3}));
}

TEST(EditorPortals, RemovedWithAlt) {
    BeltLevel l;
    Portals& p = l.board.portals();
    l.board.portalKey({2, 0}, false, false);
    l.board.portalKey({3, 3}, true, false);
    // Removing the exit unpairs its entrance, which waits for a new exit.
    l.board.portalKey({3, 3}, true, true);
    EXPECT_FALSE(p.exitAt({3, 3}));
    EXPECT_FALSE(p.entranceAt({2, 0})->exit);
    l.board.portalKey({1, 1}, true, false);
    EXPECT_EQ(p.entranceAt({2, 0})->exit->cell, (Cell{1, 1}));
    // Removing the entrance takes its exit; then the exit key places nothing.
    l.board.portalKey({2, 0}, false, true);
    EXPECT_FALSE(p.entranceAt({2, 0}));
    EXPECT_FALSE(p.exitAt({1, 1}));
    EXPECT_FALSE(p.pending());
    l.board.portalKey({0, 0}, true, false);
    EXPECT_FALSE(p.exitAt({0, 0}));
    EXPECT_EQ(p.portalN, 1);
}

TEST(EditorPortals, ReadPairsWaitForNoExit) {
    EditedLevel e(
        EditedLevel::make({1, 1, 5, 0, 20, 1, 10, 0, 0, 0, 0, 100, 200, 300}, 3, 3, {}, {6, 1, 0, 0, 1, 2, 2, 3}));
    ASSERT_TRUE(e.board.portals().entranceAt({0, 0}));
    EXPECT_EQ(e.board.portals().portalN, 1);
    e.board.portalKey({1, 1}, true, false);
    EXPECT_FALSE(e.board.portals().exitAt({1, 1}));
    // A portal key needs a piece under the pointer.
    e.board.paint(brush::Erase, {1, 2});
    e.board.portalKey({1, 2}, false, false);
    EXPECT_FALSE(e.board.portals().entranceAt({1, 2}));
}
