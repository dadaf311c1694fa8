// What lies over what: the build's order, a swap's pair, slides, the shuffle's hop, a broken cage and a
// cut piece; and pieces entering from above shown only below the top of their column.
#include <gtest/gtest.h>

#include "BoardText.h"
#include "engine/animation/Clock.h"
#include "game/board/BoardView.h"
#include "game/board/CardType.h"

using namespace board;
using namespace board::test;

namespace {

// The order mixes several kinds of item in a variant, so each entry is reduced to the address it
// points at. The result is the place from the bottom, or -1 for an item not in the list.
int indexOf(const Board& b, const Drawn& item) {
    const auto& items = b.order.items();
    for (size_t i = 0; i < items.size(); ++i)
        if (std::visit([](const auto& p) -> const void* { return p.get(); }, items[i]) ==
            std::visit([](const auto& p) -> const void* { return p.get(); }, item))
            return static_cast<int>(i);
    return -1;
}

HalfPtr halfNamed(const Board& b, const std::string& texture) {
    for (const HalfPtr& half : b.halfs)
        if (half->texture == texture) return half;
    return nullptr;
}

}  // namespace

TEST(DrawOrder, TheBuildPutsBlockersUnderPiecesAndLowerRowsFirst) {
    TestBoard t(
        "b r\n"
        "1 g\n",
        {}, false);
    const Board& b = *t.board;
    ASSERT_EQ(b.order.items().size(), 4u);
    EXPECT_EQ(indexOf(b, t.at(1, 0)), 0) << "the pack lies under every piece";
    EXPECT_EQ(indexOf(b, t.at(1, 1)), 1) << "then the bottom row";
    EXPECT_EQ(indexOf(b, t.at(0, 0)), 2);
    EXPECT_EQ(indexOf(b, t.at(0, 1)), 3);
    // The marker is the place just past the pieces; whatever is raised over every piece stands at
    // it or higher.
    EXPECT_EQ(b.order.marker(), 4u) << "nothing over the pieces' marker yet";
}

TEST(DrawOrder, ACagedPieceLiesOverItsBackWithItsOverlayAndFrontAmongThePieces) {
    std::vector<int> level = levelOf("cb r\ng 1\n");
    level.insert(level.end(), {4, 1, 0, 0});  // a plus mark on the caged piece
    Recorder recorder;
    Board b(recorder);
    b.startLevel(level, 1);
    const CardPtr caged = b.items.at(0, 0);
    // The caged piece and its back lie below the bottom row's green, while its plus and its front
    // take the place that the first test gives to an uncaged piece of cell (0, 0), between the
    // bottom row and the red.
    const std::vector<Drawn> expected{b.items.at(1, 1), caged->cageBack,  caged,           b.items.at(1, 0),
                                      caged->plus,      caged->cageFront, b.items.at(0, 1)};
    ASSERT_EQ(b.order.items().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(indexOf(b, expected[i]), static_cast<int>(i)) << i;
    EXPECT_EQ(b.order.marker(), expected.size());
}

TEST(DrawOrder, ACagedPieceThroughABeltPortalComesOutInItsCopysCage) {
    std::vector<int> level = levelOf("cb r\ng o\n");
    // A loop of four belts; the first cell's belt runs into a portal that lets out on the second.
    level.insert(level.end(), {7, 4, 4, 0, 0, 5, 0, 1, 6, 1, 1, 7, 1, 0, 6, 1, 0, 0, 0, 0, 1, 2});
    Recorder recorder;
    Board b(recorder);
    b.startLevel(level, 2);
    const CardPtr caged = b.items.at(0, 0);
    for (int f = 0; f < 120 && !caged->copy; ++f) b.frame(1.0 / 60);
    ASSERT_TRUE(caged->copy) << "the start's belt step carries it into the portal";
    const CardPtr copy = caged->copy;
    // One long step of 0.35 s lands while the copy is still shown; after 0.5 s more it is gone and
    // the original holds the second cell.
    b.frame(0.35);
    ASSERT_TRUE(copy->cageBack && copy->cageFront);
    for (const HalfPtr& layer : {copy->cageBack, copy->cageFront}) {
        EXPECT_EQ(layer->x, copy->x);
        EXPECT_EQ(layer->y, copy->y);
        EXPECT_EQ(layer->alpha, copy->alpha) << "it fades in with the copy";
    }
    // In transit both layers sit directly around the copy, unlike a caged piece at rest, whose
    // front may have other pieces between it and its back.
    EXPECT_EQ(indexOf(b, copy->cageBack) + 1, indexOf(b, copy));
    EXPECT_EQ(indexOf(b, copy->cageFront) - 1, indexOf(b, copy));
    b.frame(0.5);
    EXPECT_FALSE(copy->cageBack->onDisplay) << "the copy's cage goes with the copy";
    EXPECT_EQ(b.items.at(0, 1), caged);
    EXPECT_EQ(b.cageFronts.at(0, 1), caged->cageFront);
}

TEST(DrawOrder, TheFloorListsSquaresFromTheLastCellUpThenTheLevelsEntries) {
    std::vector<int> level = levelOf("b r\ng y\n");
    // Cell codes start at 16 in the level and run row by row, so 16 + 1 is cell (0, 1); 100 on top
    // of a code adds a layer of sauce.
    level[16 + 1] += 100;                                        // sauce under the red piece from its cell code
    level.insert(level.end(), {19, 1, 2, 1, 0, 7, 1, 0, 1, 1});  // then two layers at (1, 0), a belt at (1, 1)
    Recorder recorder;
    Board b(recorder);
    b.startLevel(level, 1);
    using K = FloorItem::Kind;
    // Sauce from a cell code follows its own square at once, whereas the sauce and the belt given
    // as entries come after all the squares, in the order of the entries.
    const std::vector<std::array<int, 3>> expected{
        {int(K::Square), 1, 1}, {int(K::Square), 1, 0}, {int(K::Square), 0, 1}, {int(K::Sauce), 0, 1},
        {int(K::Square), 0, 0}, {int(K::Sauce), 1, 0},  {int(K::Belt), 1, 1}};
    ASSERT_EQ(b.floor.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ((std::array<int, 3>{int(b.floor[i].kind), b.floor[i].row, b.floor[i].column}), expected[i]) << i;
}

TEST(DrawOrder, TheMovedPieceGoesOverItsPartnerAndAnUndoneSwapPutsThemBack) {
    struct Case {
        int row, column, dx, dy;
    };
    // Moving up from a lower row, and right along a row: in both the mover was drawn first.
    for (const Case& c : {Case{1, 1, 0, -1}, Case{0, 0, 1, 0}}) {
        TestBoard t(
            "b r g o\n"
            "r o b w\n"
            "g b o w\n"
            "w o b g\n");
        Board& b = *t.board;
        const CardPtr mover = t.at(c.row, c.column), other = t.at(c.row + c.dy, c.column + c.dx);
        // The mover must start below its partner, or the check after the swap would hold without
        // anything being raised.
        ASSERT_TRUE(b.order.below(mover, other));
        b.pieces.addPlus(other);
        b.swap.swapItems(mover, other, 68 * c.dx, 68 * c.dy);
        // No frame has run yet: the swap changes the order at once, and the partner's plus moves
        // along so that nothing comes between them.
        EXPECT_TRUE(b.order.below(other, mover)) << "the mover passes in front";
        EXPECT_EQ(indexOf(b, other->plus), indexOf(b, other) + 1) << "an overlay goes with its piece";
        t.settle();
        EXPECT_EQ(t.at(c.row, c.column), mover) << "no line: the swap was undone";
        EXPECT_TRUE(b.order.below(mover, other)) << "and the order is as before";
    }
}

TEST(DrawOrder, ShuffledPiecesHopOverEveryPieceAndLandUnderThem) {
    TestBoard t(stuckGrid, stuckLevel(), false);
    Board& b = *t.board;
    ASSERT_TRUE(b.shuffle.autoShuffle(true));
    std::vector<CardPtr> flying;
    // The shuffle gives pieces their new cells at once while their pictures still stand at the old
    // ones, so a piece whose x or y differs from its cell is one that will fly.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (t.at(r, c)->x != c * Size || t.at(r, c)->y != r * Size) flying.push_back(t.at(r, c));
    ASSERT_FALSE(flying.empty());
    // The flights begin row by row from the top, as their pictures stood.
    std::stable_sort(flying.begin(), flying.end(), [](const CardPtr& a, const CardPtr& c) {
        // This is each flight's delay in seconds: with cells 68 units apart a row adds 0.136 and a
        // column 0.0136, so a piece that stood at (2, 2) waits longest, 0.272 + 0.0272, about 0.3.
        return a->y * 0.002 + a->x * 0.0002 < c->y * 0.002 + c->x * 0.0002;
    });
    t.frames(30);  // every flight has begun (the last waits 0.3 s) and none has ended (0.8 s)
    for (size_t i = 0; i < flying.size(); ++i) {
        EXPECT_GE(indexOf(b, flying[i]), static_cast<int>(b.order.marker())) << "in its hop over every piece";
        if (i > 0) {
            EXPECT_GT(indexOf(b, flying[i]), indexOf(b, flying[i - 1])) << "and over those that rose before";
        }
    }
    // A hundred frames in all are past the last landing, at about 0.3 + 0.8 = 1.1 s.
    t.frames(70);
    for (const CardPtr& card : flying) {
        EXPECT_LT(indexOf(b, card), static_cast<int>(flying.size())) << "landed under the pieces left in place";
        EXPECT_TRUE(card->restsInCell());
    }
}

TEST(DrawOrder, ABrokenCageAndACutPieceFlyAroundTheSaw) {
    TestBoard t(
        "Sb o cr g\n"
        "g  r b  o\n"
        "r  g o  b\n",
        {}, false);
    Board& b = *t.board;
    const CardPtr shuriken = t.at(0, 0), caged = t.at(0, 2);
    b.matches.destroyOne(shuriken, true, 10);
    // The queue is resolved only while the board is locked, so the test locks it after queueing
    // the shuriken by hand.
    b.locked = true;
    HalfPtr front, back, lower, upper;
    for (int f = 0; f < 60 && !front; ++f) {
        t.frames(1);
        // Both halves are looked up together and then held, so that the order can be checked on
        // each later frame in which the saw flies.
        if (!lower) lower = halfNamed(b, "o_2"), upper = halfNamed(b, "o_1");
        if (lower && !b.saws.empty()) {
            const CardPtr& saw = b.saws.front();
            EXPECT_EQ(indexOf(b, lower) + 1, indexOf(b, saw)) << "the lower half falls behind the saw";
            EXPECT_EQ(indexOf(b, upper) - 1, indexOf(b, saw)) << "the upper one in front";
        }
        for (const HalfPtr& half : b.halfs)
            if (half->texture == "cage_front")
                front = half;
            else if (half->texture == "cage_back")
                back = half;
    }
    // Without this the checks in the loop could have been passed over, as they run only once a
    // half and a saw are there.
    ASSERT_TRUE(lower && upper) << "the orange piece was cut";
    ASSERT_TRUE(front && back) << "the cage broke";
    EXPECT_EQ(indexOf(b, front), static_cast<int>(b.order.items().size()) - 1) << "the front flies over all";
    EXPECT_EQ(indexOf(b, back) + 1, indexOf(b, caged)) << "the back keeps its place under the piece";
}

TEST(View, PiecesEnteringFromAboveShowOnlyBelowTheTopOfTheirColumn) {
    // Every picture is 100 pixels high, so a quad height of 100 means a whole picture and anything
    // less a cut one.
    auto atlas = std::make_shared<engine::Atlas>();
    for (const char* name : {"box", "Item1", "Item2", "Item3", "Item4", "Item5", "close"})
        atlas->add(name, engine::Texture::fromPixels(100, 100, std::vector<uint8_t>(100 * 100 * 4, 255)));
    engine::animation::Clock clock;
    BoardView view(atlas, clock);
    Recorder recorder;
    Board b(recorder, &view);
    // The middle column begins a row lower, under a gap: its pieces enter there.
    b.startLevel(levelOf("b . g\n"
                         "g r b\n"
                         "r b g\n"
                         "b g r\n"),
                 2);
    for (int f = 0; f < 60; ++f) b.frame(1.0 / 60), view.sync(b);
    const CardPtr gone = b.items.at(1, 1);
    b.matches.destroyOne(gone, true, 10);
    b.locked = true;
    bool cut = false, seen = false;
    float first = 0;
    CardPtr entering;
    for (int f = 0; f < 60; ++f) {
        b.frame(1.0 / 60);
        view.sync(b);
        const CardPtr now = b.items.at(1, 1);
        // Until the new piece comes the cell holds the old one or an empty kind.
        if (now == gone || now->type >= CardType::Placeholder) continue;
        entering = now;
        const engine::ImagePtr picture = view.pictureOf(now.get());
        if (!picture) continue;
        // The picture's y is that of its pivot, so the scaled pivot is taken off to get the top
        // edge. The column starts at row 1, centred on y 68; half a cell higher is 34, with 0.01
        // allowed for rounding.
        const float top = picture->y() - picture->pivotY() * picture->scaleY();
        EXPECT_GE(top, 34 - 0.01) << "nothing of it shows above the column's first cell, at y " << now->y;
        if (!seen) first = picture->quadHeight();
        seen = true;
        cut = cut || (picture->quadHeight() > 0 && picture->quadHeight() < 100);
        if (now->restsInCell()) {
            EXPECT_EQ(picture->quadHeight(), 100) << "whole once in its cell";
            break;
        }
    }
    ASSERT_TRUE(entering);
    EXPECT_LT(first, 10) << "it comes in nearly out of sight";
    EXPECT_TRUE(cut) << "and is cut at the edge on its way in";
    const CardPtr corner = b.items.at(0, 0);
    ASSERT_TRUE(view.pictureOf(corner.get()));
    EXPECT_EQ(view.pictureOf(corner.get())->quadHeight(), 100) << "pieces in their cells are never cut";
}
