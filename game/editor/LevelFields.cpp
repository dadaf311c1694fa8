/*
 * Keeps an unpacked copy of a level's header and changes it by small bounded steps. Opening fills
 * the copy and, for the older form, lengthens the array itself; the change methods then touch the
 * copy alone, so the array's header slots stay as they were until something stores them back.
 * Number changes also raise a redraw flag, which stays up here until the next read.
 */
#include "game/editor/LevelFields.h"

#include <algorithm>

#include "game/editor/Brushes.h"
#include "game/levels/LevelCodes.h"

namespace editor {

namespace {
// Slots past the end of a short array read as 0.
int valueAt(const levels::LevelArray& level, size_t index) {
    return index < level.size() ? level[index] : 0;
}
}  // namespace

void LevelFields::read(const levels::LevelArray& level) {
    // Starting from a fresh header matters for the older form: its size is not read below, so the
    // defaults stay and open inserts them.
    header = {};
    header.levelType = valueAt(level, 0);
    header.levelVersion = openedVersion = valueAt(level, 1);
    header.typesCounter = valueAt(level, 2);
    header.seedCounter = valueAt(level, 3);
    header.movesCounter = valueAt(level, 4);
    for (size_t g = 0; g < 3; ++g) header.goals[g] = {valueAt(level, 5 + 2 * g), valueAt(level, 6 + 2 * g)};
    for (size_t s = 0; s < 3; ++s) header.starScores[s] = valueAt(level, 11 + s);
    header.legacy = levels::isLegacy(level);
    if (!header.legacy) {
        header.levelWidth = valueAt(level, 14);
        header.levelHeight = valueAt(level, 15);
    }
    levels::renameOlderGoals(header);
    // This must come before the next line, which gives a score level a goal type even when the
    // array had none.
    hasGoal1 = header.goals[0].type != levels::target::None;
    if (levels::isScoreLevel(header.levelType)) header.goals[0].type = levels::target::ReachScore;
    redraw = {};
}

void LevelFields::open(levels::LevelArray& level) {
    read(level);
    // The length is what marks the older form, so inserting two values (95 to 97) also keeps a
    // second open from inserting again.
    if (!levels::isLegacy(level)) return;
    constexpr size_t sizeAt = levels::LegacyHeaderLength;
    level.insert(level.begin() + sizeAt, {header.levelWidth, header.levelHeight});
}

void LevelFields::changeMoves(int d) {
    header.movesCounter = std::max(1, header.movesCounter + d);
    redraw.moves = true;
}

void LevelFields::changeColours(int d) {
    header.typesCounter = std::clamp(header.typesCounter + d, fewestColours, mostColours);
    redraw.types = true;
}

void LevelFields::changeGoalType(size_t goal, int d) {
    if (goal == 0 && !hasGoal1) return;
    header.goals[goal].type = nextGoalType(header.goals[goal].type, d);
}

void LevelFields::changeGoalAmount(size_t goal, int d) {
    if (goal == 0 && !hasGoal1) return;
    int& amount = header.goals[goal].counter;
    // Goals 2 and 3 move by d. Goal 1 uses just its sign: up goes 99, 100, 200, and down goes 200,
    // 100, 99, stopping at 0.
    if (goal > 0) {
        amount = std::max(0, amount + d);
    } else if (d > 0) {
        amount += amount < scoreStep ? 1 : scoreStep;
    } else if (amount > scoreStep) {
        amount -= scoreStep;
    } else if (amount > 0) {
        --amount;
    }
    redraw.goals[goal] = true;
}

bool LevelFields::recount(int type, int amount) {
    for (size_t g = 0; g < header.goals.size(); ++g) {
        if (header.goals[g].type != type) continue;
        header.goals[g].counter = amount;
        redraw.goals[g] = true;
        return true;
    }
    return false;
}

}  // namespace editor
