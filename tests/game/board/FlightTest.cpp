// The worked numbers of motion: a fall from rest, a shuriken's and a knife's circuits, fragments.
#include <gtest/gtest.h>

#include "BoardText.h"
#include "game/board/CardType.h"

using namespace board;
using namespace board::test;

namespace {

std::string rows(int count, const std::string& row) {
    std::string out;
    for (int r = 0; r < count; ++r) out += row + "\n";
    return out;
}

// Sub-steps (from 1) at which a saw's cell index changed, until it leaves the flight list.
struct Trace {
    std::vector<int> entered;
    int removed = 0;
};

Trace fly(Board& b, const CardPtr& saw) {
    Trace t;
    int last = saw->index1;
    for (int step = 1; step < 400; ++step) {
        b.cutters.moveSaw(saw, 1);
        if (std::find(b.saws.begin(), b.saws.end(), saw) == b.saws.end()) {
            t.removed = step;
            break;
        }
        if (saw->index1 != last) t.entered.push_back(step);  // the launch column finishes it: -100
        last = saw->index1;
    }
    return t;
}

}  // namespace

TEST(Fall, FromRestOneCellInNineSubSteps) {
    TestBoard t(
        "r b\n"
        "_ g\n"
        "b o\n",
        {}, false);
    Board& b = *t.board;
    b.locked = true;
    const CardPtr piece = t.at(0, 0);
    std::vector<double> ys;
    for (int i = 0; i < 9; ++i) {
        b.subStep(1);
        ys.push_back(piece->y);
    }
    EXPECT_EQ(ys, (std::vector<double>{0.5, 3, 7.5, 14, 22.5, 33, 45.5, 60, 68}))
        << "it passes its cell at 76.5 and lands";
    EXPECT_EQ(piece->ty, 1);
    EXPECT_EQ(piece->vy, 0);
}

TEST(Cutters, ShurikenCircuitFromColumnFour) {
    TestBoard t(rows(8, ". . . . . . . . .") + "r g b o r g b o r\n", {}, false);
    Board& b = *t.board;
    CardPtr saw = b.pieces.make(24);
    saw->tx = 4, saw->x = 4 * 68, saw->y = 0;
    b.show(saw);
    b.cutters.runSaw(saw, 1, 0);
    const Trace trace = fly(b, saw);
    // Columns 5 to 8, the wrap (it passes -2 and -1 too), then 0 to 4 where it finishes.
    std::vector<int> wanted{10, 18, 24, 29};
    std::vector<int> got(trace.entered.begin(), trace.entered.begin() + 4);
    EXPECT_EQ(got, wanted);
    std::vector<int> back(trace.entered.end() - 5, trace.entered.end());
    EXPECT_EQ(back, (std::vector<int>{50, 56, 61, 66, 71}));
    EXPECT_EQ(trace.removed, 92);
}

TEST(Cutters, KnifeFromRowFourRisesAndFallsThroughEveryRow) {
    TestBoard t(rows(9, "r . ."), {}, false);
    Board& b = *t.board;
    CardPtr saw = b.pieces.make(34);
    saw->tx = 1, saw->x = 68, saw->y = 4 * 68;
    b.show(saw);
    b.cutters.runSaw(saw, 0, -1);
    std::vector<int> rows;
    double highest = 0;
    int leftAt = 0, removedAt = 0, last = saw->index1;
    for (int step = 1; step < 200 && !removedAt; ++step) {
        b.cutters.moveSaw(saw, 1);
        highest = std::min(highest, saw->y);
        if (std::find(b.saws.begin(), b.saws.end(), saw) == b.saws.end()) removedAt = step;
        if (saw->index1 != last) {
            if (saw->index1 >= 0 && saw->index1 <= 8) rows.push_back(step);
            if (saw->index1 == -100) leftAt = step;
        }
        last = saw->index1;
    }
    EXPECT_NEAR(highest, -88, 1.5);
    EXPECT_EQ(rows, (std::vector<int>{38, 43, 47, 50, 53, 55, 58, 60, 62}));
    EXPECT_EQ(leftAt, 64);
    EXPECT_EQ(removedAt, 87);
}

TEST(Cutters, WhatEachCellDoesToASaw) {
    // A shuriken along row 0: a piece is cut, a two-layer pack peeled, a cage broken, then iron stops it.
    TestBoard t(
        "Sr b 3 co # g\n"
        "w o y b w o\n",
        {}, false);
    Board& b = *t.board;
    b.locked = true;
    const int before = b.level.score;
    const CardPtr caged = t.at(0, 3), green = t.at(0, 5);
    b.destroyed.clear();
    b.matches.destroyOne(t.at(0, 0));  // queues the shuriken, which fires from the loop
    for (int i = 0; i < 60; ++i) b.subStep(1);
    EXPECT_EQ(t.at(0, 2)->type, 92) << "one layer peeled";
    EXPECT_EQ(caged->type, 3) << "the cage broke, the piece stays";
    EXPECT_EQ(t.at(0, 4)->type, 99);
    EXPECT_EQ(green, t.at(0, 5)) << "nothing beyond the iron block";
    // 10 for the shuriken, 25 for the cut piece, 205 for the layer, 110 for the cage.
    EXPECT_EQ(b.level.score - before, 10 + 25 + 205 + 110);
}

TEST(Fragments, FallUnderGravityAndLeaveBelowTheStage) {
    TestBoard t("r g\nb o\n", {}, false);
    Board& b = *t.board;
    b.settings.allBottom = 100;
    auto half = std::make_shared<Half>("r_1");
    half->vx = 2;
    b.addHalf(half, board::DrawOrder::Place::OverMarker);
    b.blasts.moveHalf(half, 1);
    EXPECT_EQ(half->vy, 1);
    EXPECT_EQ(half->y, 1);
    EXPECT_EQ(half->x, 2);
    for (int i = 0; i < 20 && !b.halfs.empty(); ++i) b.blasts.moveHalf(half, 1);
    EXPECT_TRUE(b.halfs.empty());
}
