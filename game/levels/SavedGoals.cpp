/*
 * Rewrites a level's goals in place into their stored form. The level type is settled from slot 1
 * before that slot is changed, and gaps are closed last, once it is known which goals are empty.
 */
#include "game/levels/SavedGoals.h"

#include "game/levels/LevelCodes.h"

namespace levels {

namespace {

bool empty(const Goal& goal) {
    return goal.type == target::None;
}

}  // namespace

bool normaliseGoals(LevelHeader& header) {
    auto& goals = header.goals;
    const bool score = goals[0].type == target::ReachScore;
    header.levelType =
        typeCode(score ? LevelTypeCode::Score : LevelTypeCode::Orders) + (isTimed(header.levelType) ? timedOffset : 0);
    if (score) {
        goals[0].type = target::FirstColour;
        goals[1] = goals[2] = Goal{};
    }
    for (size_t g = 1; g < goals.size(); ++g) {
        if (goals[g].type == target::ReachScore) goals[g].counter = 1;
    }
    for (Goal& goal : goals) {
        // Type and amount are cleared together, so a goal lacking either counts as empty.
        if (goal.type == target::None) goal.counter = 0;
        if (goal.counter == 0) goal.type = target::None;
    }
    // The goals left close up in order, so that goal 1 is set whenever any goal is.
    size_t kept = 0;
    // Each goal is copied before writing; kept never passes the slot being read, so no unread goal
    // is overwritten.
    for (const Goal goal : goals) {
        if (!empty(goal)) goals[kept++] = goal;
    }
    for (size_t g = kept; g < goals.size(); ++g) goals[g] = Goal{};
    return kept > 0;
}

bool normalisePlayedGoals(LevelHeader& header) {
    // Restores the score type that normaliseGoals looks for in slot 1; otherwise the level would
    // be stored as orders.
    if (isScoreLevel(header.levelType)) header.goals[0].type = target::ReachScore;
    return normaliseGoals(header);
}

}  // namespace levels
