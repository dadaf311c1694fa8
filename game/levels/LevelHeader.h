// The header of a level array: type, colours, seed, moves or seconds, three goals, three star scores, board size.
#pragma once

#include <array>

#include "game/levels/LevelArray.h"

namespace levels {

struct Goal {
    int type = 0;
    int counter = 0;
    bool operator==(const Goal&) const = default;
};

struct LevelHeader {
    int levelType = 1;
    int levelVersion = 1;
    int typesCounter = 5;
    int seedCounter = 0;
    int movesCounter = 0;  // moves, or seconds on a timed level
    std::array<Goal, 3> goals{};
    std::array<int, 3> starScores{};
    int levelWidth = 9;
    int levelHeight = 9;
    bool legacy = false;  // read from the older 95-value form

    bool timed() const;
    bool operator==(const LevelHeader&) const = default;
};

// Reads the header as every reader does first: integers, goals 2 and 3 cleared when half empty,
// older goal codes renamed. A level too short for its header reads the missing values as 0.
LevelHeader readHeader(const LevelArray& level);

// Goals 2 and 3: a type of 0 empties the counter, then a counter of 0 empties the type.
void clearEmptyGoals(LevelHeader& header);
// Codes 17 and 18 of older levels become fish (73) and blowfish (71).
void renameOlderGoals(LevelHeader& header);
// An orders level whose only goal is sauce is played, shown and judged as a sauce level.
void applyLoneSauceRule(LevelHeader& header);

// Writes the header's 16 values (the current form) over the start of `level`, growing it if needed.
void writeHeader(const LevelHeader& header, LevelArray& level);

}  // namespace levels
