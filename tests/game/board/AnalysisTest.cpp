// The move search, the check after a shuffle, the match group and the fish search, on text boards.
#include <gtest/gtest.h>

#include "BoardText.h"
#include "game/board/CardUtil.h"

using namespace board;
using namespace board::test;

namespace {

struct Still {
    explicit Still(const std::string& grid) : t(grid, {}, false) {}
    std::vector<MoveVector> moves() const { return CardUtil::cardSearchMoves(items(), w(), h()); }
    bool check() const { return CardUtil::cardCheckMoves(items(), w(), h()); }
    std::vector<CardPtr> group(int r, int c) const {
        return CardUtil::cardSearchRoundSame(t.at(r, c), items(), w(), h());
    }
    const Grid<CardPtr>& items() const { return t.board->items; }
    int w() const { return t.board->level.width; }
    int h() const { return t.board->level.height; }
    TestBoard t;
};

std::vector<std::pair<int, int>> cells(const std::vector<CardPtr>& group) {
    std::vector<std::pair<int, int>> out;
    for (const CardPtr& c : group) out.emplace_back(c->ty, c->tx);
    return out;
}

}  // namespace

TEST(MoveSearch, GappedLineWithCrossingExtras) {
    Still s(
        "b w r w g\n"
        "g g b g o\n"
        "w b o b w\n");
    // Row 1: g g at 0 and 1, b at 2, g at 3: pattern 42 moves (1, 3) left; nothing crosses on column 2.
    const auto moves = s.moves();
    ASSERT_FALSE(moves.empty());
    bool found = false;
    for (const auto& m : moves)
        if (m[1] == 42) {
            EXPECT_EQ(m, (MoveVector{0, 42, 1, 3, 1, 1, 1, 0}));
            found = true;
        }
    EXPECT_TRUE(found);
}

TEST(MoveSearch, LineOfFiveAndItsCrossingPair) {
    // Pattern 13 at (1, 0): the mover (2, 2) goes up into (1, 2) between r r and r r.
    Still five(
        "w g b o w\n"
        "r r g r r\n"
        "b o r o b\n");
    Still cross(
        "w g r o w\n"
        "w o r g o\n"
        "r r g r r\n"
        "b o r o b\n");
    auto longest = [](const std::vector<MoveVector>& moves) {
        size_t best = 0;
        for (const auto& m : moves) best = std::max(best, m.size());
        return best;
    };
    EXPECT_EQ(longest(five.moves()), 12u);
    EXPECT_EQ(longest(cross.moves()), 16u);
}

TEST(MoveSearch, CheckRefusesAStandingLineAndFindsSpecialPairs) {
    EXPECT_FALSE(Still("r r r\nb g b\ng b g\n").check());
    // No line can be made; two specials side by side make two pair rows.
    Still pair("Sr Kg b\ng b o\nw y w\n");
    const auto moves = pair.moves();
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0], (MoveVector{0, 100, 0, 0, 0, 1, 0, -1}));
    EXPECT_EQ(moves[1], (MoveVector{0, 102, 0, 1, 0, 0, 0, -1}));
    EXPECT_TRUE(pair.check());
    // A shuriken next to colour pieces gives nothing; a plate next to one does, but not next to a caged
    // piece, which the swap would refuse.
    EXPECT_FALSE(Still("Sr b o\ng w y\nb o g\n").check());
    EXPECT_TRUE(Still("P b o\ng w y\nb o g\n").check());
    EXPECT_FALSE(Still("P cb 1\ncg 1 b\no w y\n").check());
}

TEST(MoveSearch, NarrowBoardsReachTheirLastRowsAndColumns) {
    Still tall(
        "b g o r w y b\n"
        "g o r w y b g\n"
        "o r w y b g o\n"
        "r w y b g o r\n"
        "w y b g o r w\n"
        "y b g o r w y\n"
        "b g o r w r b\n"
        "g o r w y b r\n"
        "o r w y b g r\n");
    EXPECT_FALSE(tall.moves().empty());
    Still wide(
        "b g o r w y b g o\n"
        "g o r w y b g o r\n"
        "o r w y g b o b b\n");
    EXPECT_FALSE(wide.moves().empty());
}

TEST(MatchGroup, ArmsNeedThreeAndKeepTheirOrder) {
    // One match to the left only, two below: target, then the two below.
    Still s(
        "b r w\n"
        "r o g\n"
        "y r b\n");
    Still l(
        "g r b\n"
        "r o y\n"
        "o o y\n"
        "o g r\n");
    EXPECT_EQ(cells(s.group(0, 1)).size(), 1u);
    // Target (1, 0) with one red to its right? no: the red above at (0, 1) is diagonal.
    Still down(
        "w b g\n"
        "r r y\n"
        "o r b\n"
        "g r w\n");
    EXPECT_EQ(cells(down.group(1, 1)), (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}}));
    Still cross(
        "w r g\n"
        "r r r\n"
        "o r b\n");
    EXPECT_EQ(cells(cross.group(1, 1)), (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {1, 0}, {1, 2}, {2, 1}}));
    (void)l;
}

TEST(MatchGroup, FallingCardsAndProtectedTargets) {
    Still s(
        "r b\n"
        "r g\n"
        "r o\n");
    const CardPtr top = s.t.at(0, 0);
    top->y = -55;
    EXPECT_EQ(s.group(1, 0).size(), 1u) << "55 units above its place: still falling";
    top->y = -54;
    EXPECT_EQ(s.group(1, 0).size(), 3u);
    s.t.at(1, 0)->saved = true;
    EXPECT_TRUE(s.group(1, 0).empty());
    EXPECT_TRUE(Still("P r\nr r\n").group(0, 0).empty());
}

TEST(MatchGroup, LandingPieceTakesTheLongerGroupAbove) {
    Still s(
        "r r r\n"
        "b r g\n"
        "g r b\n");
    const auto group = CardUtil::cardSearchRoundAll(s.t.at(2, 1), s.items(), s.w(), s.h());
    EXPECT_EQ(group.size(), 5u);
}

TEST(FishSearch, OnlyFishWithFoodAndTheChoiceByValue) {
    Still walled("F 1 #\n1 F 1\n. 1 F\n");
    EXPECT_EQ(CardUtil::searchFish(walled.items(), 3, 3, 0.5), nullptr);
    Still two("F r F\nb . g\n");
    EXPECT_EQ(CardUtil::searchFish(two.items(), 3, 2, 0), two.t.at(0, 0));
    EXPECT_EQ(CardUtil::searchFish(two.items(), 3, 2, 0.999), two.t.at(0, 2));
}
