// What the application hands to the next level scene: the level, and a replay or board position to start
// from; and the levels that replace built-in ones (downloaded in test runs, or edited).
#pragma once

#include <string>
#include <vector>

#include "game/levels/Levels.h"

namespace core {

struct LevelHandOver {
    // The board engine version written into replay and position codes.
    static constexpr int versionEngine = 18;
    // In a developer run a replay stops this many actions before its end.
    static constexpr int historyBack = 7;

    int level = 0;         // the level being played or edited
    int levelVersion = 1;  // from a replay or position code, else 1
    bool flagReplay = false;
    bool flagPosition = false;
    std::vector<std::string> historyPlay;  // the seed, then one move code per action
    std::vector<int> historyPosition;      // the position to start from
    int startLevelN = 0;                   // a start screen asked for while the assets load
    int editLevel = -190;                  // a level to open in the editor at start; negative for none
    levels::EditedLevels levelEdited;

    // Leaves replay and position mode (any scene but a level does).
    void clearFlags() {
        flagReplay = flagPosition = false;
        historyPlay.clear();
        historyPosition.clear();
    }
};

}  // namespace core
