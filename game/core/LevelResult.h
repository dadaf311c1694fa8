// The outcome of one played level, handed from the level scene to the application and the end screen.
#pragma once

#include <array>
#include <string>

namespace core {

struct LevelResult {
    int level = 0;
    bool win = false;
    int score = 0;
    int stars = 0;  // 0 to 3
    std::array<int, 3> starScores{};
    std::array<int, 3> goalTypes{};     // as the level scene judged them
    std::array<int, 3> goalCounters{};  // what was left of each goal
    std::string history;                // the move history, unpacked
    bool replay = false;                // a replay or a position start: nothing is kept or sent
};

}  // namespace core
