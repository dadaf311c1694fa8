// The random table's worked states and colours, its wrap rules, and the fixed sort.
#include <gtest/gtest.h>

#include "game/board/RandomTable.h"
#include "game/board/StableSort.h"

using namespace board;

TEST(Random, WorkedStates) {
    const std::pair<int, std::vector<uint32_t>> cases[] = {
        {2, {293922610u, 873424204u, 2024200274u}},
        {0, {7u, 2102470941u, 2095774539u}},
        {1, {1220703132u, 1487947634u}},
    };
    for (const auto& [seed, states] : cases) {
        // Each seed gets a fresh generator, and the state is compared after every step; seed 0 is
        // no dead end, its first step gives 7.
        Random random(seed);
        for (uint32_t state : states) {
            random.next();
            EXPECT_EQ(random.state(), state) << "seed " << seed;
        }
    }
}

TEST(RandomTable, ColoursAndWraps) {
    RandomTable table;
    table.draw(2);
    std::vector<int> colours;
    for (int i = 0; i < 10; ++i) colours.push_back(table.colour(5));
    EXPECT_EQ(colours, (std::vector<int>{1, 3, 5, 5, 1, 1, 4, 4, 3, 2}));

    RandomTable again;
    again.draw(2);
    const double first = again.take();
    again.setIndex(4001);
    // Here the read index starts again at the first entry, dropping the 1 over 4000, while the
    // wrap after a sort keeps what is over: 4312 becomes 312.
    again.wrapAtStep();
    EXPECT_EQ(again.take(), first);
    again.setIndex(4312);
    again.wrapAfterSort();
    EXPECT_EQ(again.index(), 312);
    again.setIndex(RandomTable::size);
    EXPECT_EQ(again.take(), first);  // past the end it wraps round

    again.draw(7);  // a drawn table stays
    again.setIndex(0);
    EXPECT_EQ(again.take(), first);
}

TEST(StableSort, KeepsEqualOrderAndSurvivesRandomComparators) {
    std::vector<std::pair<int, char>> items = {{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {0, 'e'}};
    stableSort(items, [](auto& a, auto& b) { return a.first - b.first; });
    EXPECT_EQ(items, (std::vector<std::pair<int, char>>{{0, 'e'}, {1, 'b'}, {1, 'd'}, {2, 'a'}, {2, 'c'}}));

    RandomTable table;
    table.draw(5);
    std::vector<int> many(81);
    for (int i = 0; i < 81; ++i) many[i] = i;
    // The comparator ignores both items and answers at random, so it may contradict itself.
    // std::sort would have undefined behaviour with it; this sort must still end and keep all 81
    // numbers, which the sorted copy shows by reading 0 to 80.
    stableSort(many, [&](int, int) { return table.comparison(); });
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 81; ++i) EXPECT_EQ(sorted[i], i);  // nothing lost or doubled
}
