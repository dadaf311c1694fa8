#include "game/play/LevelStart.h"

#include <charconv>

#include "game/levels/LevelHeader.h"

namespace play {

namespace {

constexpr size_t positionSeed = 5;

int integerOf(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The rules that the start applies to the header once the board stands.
void applyStartRules(board::Board& b) {
    board::LevelState& level = b.level;
    levels::LevelHeader played;
    played.levelType = level.levelType;
    for (size_t i = 0; i < 3; ++i) played.goals[i] = {level.goals[i].type, level.goals[i].counter};
    levels::applyLoneSauceRule(played);
    level.levelType = played.levelType;
    if (level.sauceLevel()) level.goals[0].counter = b.n.sousN;
    if (level.scoreLevel()) level.orderScore = level.goals[0].counter;
    if (level.timed() && level.goals[0].type != 0) b.plusCounter = 4;
}

bool startPosition(board::Board& b, core::LevelHandOver& handOver) {
    std::vector<int> position = std::move(handOver.historyPosition);
    handOver.historyPosition.clear();
    // The table comes from the seed of the play the position was taken from.
    if (position.size() > positionSeed) b.level.seed = position[positionSeed];
    if (!b.startPosition(position, handOver.level)) return false;
    b.waitConveyer = false;
    applyStartRules(b);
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
