/*
 * Counts destroyed pieces, events and points toward the level's goals and starts the tea phase
 * once they are met. The methods here lower a counter only while it is above zero, which lets
 * allGoalsMet test for exactly zero. countColour and countFamily check for the end themselves,
 * whereas countEvent returns whether it counted and leaves that check to its caller.
 */
#include "game/board/Goals.h"

#include "game/board/Board.h"

namespace board {

namespace {
constexpr int ReachScore = 20;
}

void Goals::countColour(int kind) {
    // Kinds 1 to 59 carry their colour in the last digit: 34 counts toward a goal of type 4.
    if (!b.level.orders() || kind <= 0 || kind >= 60) return;
    for (Goal& goal : b.level.goals) {
        if (goal.type != kind % 10) continue;
        // The first goal of the colour takes the piece even when it is already met.
        if (goal.counter > 0) {
            --goal.counter;
            b.listener.onGoalsChanged();
            checkTea();
        }
        return;
    }
}

bool Goals::countEvent(int code) {
    for (Goal& goal : b.level.goals)
        if (goal.type == code && goal.counter > 0) {
            --goal.counter;
            b.listener.onGoalsChanged();
            return true;
        }
    return false;
}

void Goals::countFamily(int tens) {
    if (!b.level.orders()) return;
    for (Goal& goal : b.level.goals)
        if (goal.type > 20 && goal.type / 10 == tens && goal.counter > 0) {
            --goal.counter;
            b.listener.onGoalsChanged();
            checkTea();
            return;
        }
}

void Goals::checkTea() {
    if (b.level.orders() && b.level.allGoalsMet() && !b.waitTea) startTea();
}

void Goals::startTea() {
    if (b.waitTea) return;
    // Set before the listener is told, so a repeated call returns above and does not restart the
    // phase's counters.
    b.waitTea = true;
    b.teaSince = b.currentStep;
    b.teaStepNext = 200;
    b.teaStep = 0;
    b.historyPositions.push_back(b.snapshots.getPosition());
    b.listener.onTeaPhase();
}

int Goals::changeScore(int points) {
    LevelState& level = b.level;
    level.score += points;
    // A score goal is met once star 1's score is reached; a jump past star 2 counts too.
    if (level.score >= level.stars[0] && countEvent(ReachScore) && level.allGoalsMet() && !b.waitTea) startTea();
    if (level.is(levels::LevelTypeCode::Score) && level.score >= level.orderScore && !b.waitTea) startTea();
    b.listener.onScoreChanged(level.score);
    return points;
}

}  // namespace board
