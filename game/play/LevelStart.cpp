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
    if (level.levelType == 4 || level.levelType == 14) level.goals[0].counter = b.n.sousN;
    if (level.levelType == 3 || level.levelType == 13) level.orderScore = level.goals[0].counter;
    if (level.timed() && level.goals[0].type != 0) b.plusCounter = 4;
}

void startPosition(board::Board& b, core::LevelHandOver& handOver, const levels::LevelArray& array) {
    // The position gives everything but the level and the version of its array.
    b.level.level = handOver.level;
    b.level.levelVersion = levels::readHeader(array).levelVersion;
    std::vector<int> position = std::move(handOver.historyPosition);
    handOver.historyPosition.clear();
    // The table comes from the seed of the play the position was taken from.
    b.level.seed = position.size() > positionSeed ? position[positionSeed] : b.level.seed;
    b.historyPositions = {position};
    b.snapshots.restorePosition(0);
    b.waitConveyer = false;
    b.historyPositions.push_back(b.snapshots.getPosition());
    b.historyCurrent = historyHeader(b.level);
    applyStartRules(b);
    b.hintCounter = 0;
}

}  // namespace

std::string historyHeader(const board::LevelState& level) {
    return std::to_string(level.level) + "|" + std::to_string(level.levelVersion) + "|" +
           std::to_string(level.versionEngine) + "|" + std::to_string(level.seed);
}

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
        case StartMode::Position: startPosition(b, handOver, array); break;
        case StartMode::Normal: b.startLevel(array, handOver.level); break;
    }
    return mode;
}

}  // namespace play
