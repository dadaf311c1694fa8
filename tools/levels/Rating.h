// Rating levels: many bot plays of each level on consecutive seeds, spread over all cores, summed up as
// one table row per level.
#pragma once

#include <ostream>
#include <vector>

#include "game/levels/Levels.h"

namespace levelstool {

struct RatingRow {
    int level = 0;
    int plays = 0, wins = 0;
    int stars[3] = {0, 0, 0};  // wins with at least 1, 2 and 3 stars
    double meanScore = 0;
    double meanLeft = 0;  // moves or seconds left in a win
    int unfinished = 0;   // plays stopped at the frame limit
    // Scores that a few, half and five in six of the wins reach: where the stars belong.
    int lowWin = 0, middleWin = 0, highWin = 0;
    double winRate() const { return plays ? static_cast<double>(wins) / plays : 0; }
};

struct RatingOptions {
    int plays = 200;
    int firstSeed = 1;
    int jobs = 0;  // 0: one per core
};

// Rates the levels by number. Levels with the same array as one rated before are played once.
std::vector<RatingRow> rateLevels(const levels::Levels& catalogue, const std::vector<int>& numbers,
                                  const RatingOptions& options);

// The tab-separated table: a header, then one row per level that begins with the level and its win rate.
void writeRating(std::ostream& out, const std::vector<RatingRow>& rows);

}  // namespace levelstool
