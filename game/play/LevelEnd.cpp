/*
 * Judges a board at its end: levelWon decides win or loss by level type, starsOf grades the score,
 * and resultOf packs both with the goals and history into a LevelResult.
 */
#include "game/play/LevelEnd.h"

namespace play {

bool levelWon(const board::Board& board) {
    // Overrides every rule below, even when the goals are met.
    if (board.noMoves) return false;
    const board::LevelState& level = board.level;
    const int type = level.levelType;
    // The tutorial type has no goal but its moves: it is cleared once they are played, not when left early.
    if (type == 0) return level.movesCounter == 0 || board.waitTea;
    if (type == 1 && level.allGoalsMet()) return true;
    // The last digit counts, so types 4 and 14 share this rule, as 3 and 13 share the next.
    if (type % 10 == 4 && board.n.sousN == 0) return true;
    if (type % 10 == 3 && level.score >= level.orderScore) return true;
    return level.timed() && board.waitTea;
}

int starsOf(int score, const std::array<int, 3>& stars) {
    // Stops at the first threshold not reached: 250 against 100, 200 and 300 gives 2.
    int n = 0;
    while (n < 3 && score >= stars[static_cast<size_t>(n)]) ++n;
    return n;
}

core::LevelResult resultOf(const board::Board& board, bool replayOrPosition) {
    core::LevelResult result;
    const board::LevelState& level = board.level;
    result.level = level.level;
    result.win = levelWon(board);
    result.score = level.score;
    result.stars = starsOf(level.score, level.stars);
    result.starScores = level.stars;
    for (size_t i = 0; i < 3; ++i) {
        result.goalTypes[i] = level.goals[i].type;
        result.goalCounters[i] = level.goals[i].counter;
    }
    result.history = board.historyCurrent;
    result.replay = replayOrPosition;
    return result;
}

}  // namespace play
