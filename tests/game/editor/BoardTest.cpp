// The editor's plain board: opening a level, every brush, the arrow keys over a cell, marks and the goal
// amounts that follow what is painted.
#include <gtest/gtest.h>

#include "EditedLevel.h"
#include "game/editor/Brushes.h"

using namespace editor;

namespace {

// An orders level, 4 wide and 3 high, with sauce in goal 2 and fish and blowfish goals.
levels::LevelArray creatures() {
    return EditedLevel::make({1, 3, 5, 0, 20, 73, 1, 19, 99, 71, 1, 100, 200, 300}, 4, 3,
                             {73, 71, 1, 2,    //
                              109, 109, 3, 0,  //
                              9, 4, 5, 161},
                             {2, 1, 0, 3});
}

int code(const EditedLevel& e, int row, int column) {
    return e.array[static_cast<size_t>(16 + row * e.board.width() + column)];
}

}  // namespace

TEST(EditorBoard, OpeningReadsCellsSauceAndGoals) {
    EditedLevel e(creatures());
    // Cells on sauce become their piece with a layer of sauce: 109 a random piece, 161 a plate.
    for (const Cell c : {Cell{1, 0}, Cell{1, 1}, Cell{2, 3}}) {
        ASSERT_TRUE(e.board.at(c).sauce) << c.row << "," << c.column;
        EXPECT_EQ(e.board.at(c).sauce->rep, 1);
    }
    EXPECT_EQ(code(e, 1, 0), 9);
    EXPECT_EQ(code(e, 2, 3), 61);
    EXPECT_TRUE(e.board.at({1, 0}).random);
    EXPECT_EQ(e.board.at({1, 0}).piece->type, EditorBoard::builtRandomKind);
    EXPECT_EQ(e.board.at({0, 3}).sauce->rep, 2);
    EXPECT_EQ(e.board.sousN, 4);
    // The sauce goal stands in slot 2; it takes the count, in the header of the array too.
    EXPECT_EQ(e.fields.header.goals[1].counter, 4);
    EXPECT_EQ(e.array[8], 4);
    EXPECT_EQ(e.board.leftItem, 0);
    EXPECT_FALSE(e.board.hasPiece({1, 3}));
}

TEST(EditorBoard, PiecesOverCagesAndSauce) {
    EditedLevel e(creatures());
    e.board.paint(brush::Cage, {0, 2});
    EXPECT_EQ(e.board.cageN, 1);
    EXPECT_EQ(e.board.at({0, 2}).piece->type, 98);
    EXPECT_EQ(e.board.at({0, 2}).piece->type0, 1);
    // Stepping and the placeholder brush keep the cage; a painted piece takes it away.
    e.board.arrow({0, 2}, false);
    EXPECT_TRUE(e.board.at({0, 2}).cage);
    EXPECT_EQ(e.board.cageN, 1);
    e.board.paint(brush::PlaceholderNoSauce, {0, 2});
    EXPECT_TRUE(e.board.at({0, 2}).cage);
    EXPECT_EQ(code(e, 0, 2), 90);
    e.board.paint(4, {0, 2});
    EXPECT_FALSE(e.board.at({0, 2}).cage);
    EXPECT_EQ(e.board.cageN, 0);
    EXPECT_EQ(code(e, 0, 2), 4);
    // A painted piece keeps the sauce; the placeholder brush lifts it, and the goal follows.
    e.board.paint(2, {1, 0});
    EXPECT_TRUE(e.board.at({1, 0}).sauce);
    e.board.paint(brush::PlaceholderNoSauce, {1, 0});
    EXPECT_FALSE(e.board.at({1, 0}).sauce);
    EXPECT_EQ(e.board.sousN, 3);
    EXPECT_EQ(e.fields.header.goals[1].counter, 3);
    EXPECT_TRUE(e.fields.redraw.goals[1]);
}

TEST(EditorBoard, EraseTakesSauceAndLeavesBelts) {
    EditedLevel e(creatures());
    e.board.paint(brush::Belt, {0, 3});
    e.board.paint(brush::Erase, {0, 3});
    EXPECT_EQ(code(e, 0, 3), 0);
    EXPECT_FALSE(e.board.hasPiece({0, 3}));
    EXPECT_FALSE(e.board.at({0, 3}).sauce);
    EXPECT_EQ(e.board.sousN, 3);
    EXPECT_EQ(e.fields.header.goals[1].counter, 3);
    EXPECT_EQ(e.board.belts().indexAt(0, 3), 0);
    // Sauce, cages and belts take only on a cell with a piece.
    for (const int b : {brush::Sauce1, brush::Sauce2, brush::Cage, brush::Belt}) e.board.paint(b, {1, 3});
    EXPECT_FALSE(e.board.at({1, 3}).sauce);
    EXPECT_FALSE(e.board.at({1, 3}).cage);
    EXPECT_EQ(e.board.belts().list().size(), 1u);
}

TEST(EditorBoard, CreatureGoalsFollowThePainting) {
    EditedLevel e(creatures());
    // A fish over the blowfish: both goals are counted again.
    e.board.paint(73, {0, 1});
    EXPECT_EQ(e.fields.header.goals[0].counter, 2);
    EXPECT_EQ(e.fields.header.goals[2].counter, 0);
    // A caged fish counts as neither; its cage lifted, it counts again.
    e.board.paint(brush::Cage, {0, 0});
    EXPECT_EQ(e.fields.header.goals[0].counter, 1);
    e.board.paint(brush::LiftCage, {0, 0});
    EXPECT_EQ(e.fields.header.goals[0].counter, 2);
    // Up over an empty cell gives a fish.
    e.board.arrow({1, 3}, true);
    EXPECT_EQ(code(e, 1, 3), 73);
    EXPECT_EQ(e.fields.header.goals[0].counter, 3);
}

TEST(EditorBoard, ArrowKeysStepPieces) {
    EditedLevel e(creatures());
    e.board.arrow({1, 3}, false);
    EXPECT_EQ(code(e, 1, 3), 1);
    // A random cell opened from the array steps from its faint colour 5, a painted one from 1.
    e.board.arrow({2, 0}, false);
    EXPECT_EQ(code(e, 2, 0), 6);
    EXPECT_FALSE(e.board.at({2, 0}).random);
    e.board.paint(brush::RandomPiece, {2, 1});
    EXPECT_EQ(code(e, 2, 1), 9);
    e.board.arrow({2, 1}, false);
    EXPECT_EQ(code(e, 2, 1), 2);
    e.board.paint(99, {2, 2});
    e.board.arrow({2, 2}, false);
    EXPECT_EQ(code(e, 2, 2), 1);
}

TEST(EditorBoard, TimeBombs) {
    EditedLevel e(creatures());
    // A bomb brush over a pack makes a bomb of its colour there.
    e.board.paint(92, {0, 2});
    e.board.paint(-3, {0, 2});
    const board::Card& bomb = *e.board.at({0, 2}).piece;
    EXPECT_EQ(code(e, 0, 2), 3);
    EXPECT_TRUE(bomb.timeBomb);
    EXPECT_EQ(bomb.plusTimerN, EditorBoard::firstBombTime);
    EXPECT_EQ(bomb.texture, "bombpart3");
    // The counter stays between 1 and 100, and the next bomb takes the last value set.
    for (int i = 0; i < 95; ++i) EXPECT_TRUE(e.board.arrow({0, 2}, true));
    EXPECT_EQ(e.board.at({0, 2}).piece->plusTimerN, 100);
    for (int i = 0; i < 120; ++i) e.board.arrow({0, 2}, false);
    EXPECT_EQ(e.board.at({0, 2}).piece->plusTimerN, 1);
    e.board.arrow({0, 2}, true);
    e.board.paint(brush::RandomBomb, {2, 2});
    const EditorCell& random = e.board.at({2, 2});
    EXPECT_EQ(random.piece->plusTimerN, 2);
    EXPECT_TRUE(random.randomBomb);
    EXPECT_EQ(code(e, 2, 2), 9);
    // The plus key leaves a bomb as it is; any brush clears the whole bomb.
    e.board.togglePlus({2, 2});
    EXPECT_TRUE(e.board.at({2, 2}).piece->timeBomb);
    ASSERT_TRUE(e.board.at({2, 2}).piece->plus);
    e.board.paint(5, {2, 2});
    EXPECT_FALSE(e.board.at({2, 2}).piece->timeBomb);
    EXPECT_FALSE(e.board.at({2, 2}).piece->plus);
    EXPECT_FALSE(e.board.at({2, 2}).randomBomb);
}

TEST(EditorBoard, PlusMarks) {
    EditedLevel e(creatures());
    e.board.togglePlus({0, 3});
    ASSERT_TRUE(e.board.at({0, 3}).piece->plus);
    EXPECT_EQ(e.board.at({0, 3}).piece->plus->texture, "plus_g");
    e.board.togglePlus({0, 3});
    EXPECT_FALSE(e.board.at({0, 3}).piece->plus);
    // A random cell shows its faint colour's letter; a placeholder takes no mark.
    e.board.togglePlus({2, 0});
    EXPECT_EQ(e.board.at({2, 0}).piece->plus->texture, "plus_w");
    e.board.paint(brush::Placeholder, {2, 1});
    e.board.togglePlus({2, 1});
    EXPECT_FALSE(e.board.at({2, 1}).piece->plus);
}
