// A short fixed-seed round of the soak: random legal moves and boosters on random levels that mix every
// feature, each move checked at rest, each play replayed from its codes and compared. The long round is `tobrello-bench
// --soak 1000000`.
#include <gtest/gtest.h>

#include "tools/bench/Soak.h"

TEST(Soak, RandomMovesOnRandomLevelsKeepTheBoardWhole) {
    std::vector<std::string> faults;
    const bench::SoakReport report =
        bench::soak(20261229, 1500, [&](const std::string& fault) { faults.push_back(fault); });
    EXPECT_EQ(report.moves, 1500);
    EXPECT_GT(report.levels, 20);
    EXPECT_GT(report.replayed, 10) << "plays replayed from their codes";
    EXPECT_TRUE(faults.empty()) << faults.front();
}
