// The level's numbers that the board keeps while it plays: type, colours, seed, moves, score, goals.
#pragma once

#include <array>

#include "game/levels/LevelCodes.h"

namespace board {

struct Goal {
    int type = 0, counter = 0;
};

struct LevelState {
    int level = 1, levelVersion = 1;
    int versionEngine = 18;
    int levelType = 1;
    int typesCounter = 5;
    int seedCounter = 0, seed = 2;
    int movesCounter = 0;
    int score = 0, orderScore = 0;
    std::array<Goal, 3> goals{};
    std::array<int, 3> stars{};
    int width = 9, height = 9;
    int prizeCounter = 0;

    bool is(levels::LevelTypeCode type) const { return levelType == levels::typeCode(type); }
    bool orders() const { return levels::isOrders(levelType); }
    bool scoreLevel() const { return levels::isScoreLevel(levelType); }
    bool sauceLevel() const { return levels::isSauceLevel(levelType); }
    bool timed() const { return levels::isTimed(levelType); }
    bool countsMoves() const { return levels::countsMoves(levelType); }
    bool allGoalsMet() const { return goals[0].counter == 0 && goals[1].counter == 0 && goals[2].counter == 0; }
};

// The board's counts of what stands on it.
struct Counters {
    int sousN = 0, blowFishN = 0, fishN = 0, fishCaged = 0, cageN = 0, conveyerN = 0, timebombN = 0, fallN = 0,
        portalN = 0;
    bool fishDrop = false;
};

// The rows and columns that hold a cell, and the same in board units.
struct Bounds {
    int leftItem = 9, rightItem = 0, topItem = 9, bottomItem = 0;
    double leftBorder = 0, rightBorder = 0, topBorder = 0, bottomBorder = 0;
};

}  // namespace board
