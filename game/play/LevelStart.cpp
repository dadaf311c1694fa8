/*
 * Chooses how a level starts and builds its board that way. A recorded play wins over a stored
 * position, and with neither the level starts normally. The mode is read before anything is taken
 * out of the hand-over, since emptying it would change the answer.
 */
#include "game/play/LevelStart.h"

#include <charconv>
#include <string>
#include <vector>

namespace play {

namespace {

constexpr size_t positionSeed = 5;

// Reads the leading digits: "12ab" gives 12. Text without a number in front, or a number too large
// for int, gives 0.
int integerOf(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool startPosition(board::Board& b, core::LevelHandOver& handOver) {
    // Taken out before the outcome is known, so a refused position is not tried again at the next
    // start.
    std::vector<int> position = std::move(handOver.historyPosition);
    handOver.historyPosition.clear();
    // The table comes from the seed of the play the position was taken from.
    if (position.size() > positionSeed) b.level.seed = position[positionSeed];
    if (!b.startPosition(position, handOver.level)) return false;
    b.waitConveyer = false;
    b.applyStartRules();
    return true;
}

}  // namespace

StartMode startModeOf(const core::LevelHandOver& handOver) {
    if (!handOver.historyPlay.empty()) return StartMode::Replay;
    if (!handOver.historyPosition.empty()) return StartMode::Position;
    return StartMode::Normal;
}

StartMode startBoard(board::Board& b, core::LevelHandOver& handOver, const levels::LevelArray& array) {
    const StartMode mode = startModeOf(handOver);
    b.settings.replayOrPosition = handOver.flagReplay || handOver.flagPosition;
    switch (mode) {
        case StartMode::Replay: {
            // The first entry is the seed and the rest are the move codes. Replay mode guarantees
            // that the first one exists.
            std::deque<std::string> codes(handOver.historyPlay.begin() + 1, handOver.historyPlay.end());
            const int seed = integerOf(handOver.historyPlay.front());
            handOver.historyPlay.clear();
            b.startReplay(array, handOver.level, seed, std::move(codes));
            break;
        }
        case StartMode::Position:
            if (!startPosition(b, handOver)) return StartMode::Refused;
            break;
        case StartMode::Normal: b.startLevel(array, handOver.level); break;
        case StartMode::Refused: break;
    }
    return mode;
}

}  // namespace play
