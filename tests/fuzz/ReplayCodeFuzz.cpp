// Replay codes as a launch parameter might carry them: read and checked as the game does before it plays
// one (the code, its level in the catalogue, every move on the board), then replayed on the headless board
// to its end, after which the player takes over for a few moves. Nothing breaks and every move comes to rest.
#include <cstdint>

#include "BoardPlay.h"
#include "CodeInput.h"
#include "game/core/LevelHandOver.h"
#include "game/levels/CompressURL.h"
#include "game/levels/LevelHeader.h"
#include "game/levels/MoveHistory.h"
#include "game/play/LevelStart.h"

namespace {

constexpr int mostFrames = 60 * 60 * 20;  // a replay of some hundred moves ends well inside
constexpr int movesAfter = 4;

class Replay : public board::QuietListener {
public:
    void onReplayEnded() override { ended = true; }
    bool ended = false;
};

bool playable(const levels::MoveHistory& history) {
    const levels::LevelArray* level = levels::Levels::builtIn().find(history.level);
    if (!level) return false;
    const levels::LevelHeader header = levels::readHeader(*level);
    for (const std::string& move : history.codes)
        if (!levels::MoveCode::read(move)->fits(header.levelWidth, header.levelHeight)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::CodeInput input(data, size, [](std::string_view text) { return levels::CompressURL::pack(text); });
    std::string error;
    const auto history = levels::readReplayCode(input.code, error);
    if (!history) {
        if (error.empty()) fuzz::broken("a refused code without a reason");
        return 0;
    }
    if (!playable(*history)) return 0;
    core::LevelHandOver handOver;
    handOver.level = history->level;
    handOver.flagReplay = true;
    handOver.historyPlay.push_back(std::to_string(history->seed));
    handOver.historyPlay.insert(handOver.historyPlay.end(), history->codes.begin(), history->codes.end());
    Replay listener;
    board::Board b(listener);
    b.settings.sound = false;
    play::startBoard(b, handOver, *levels::Levels::builtIn().find(history->level));
    for (int frames = 0; !(listener.ended && !b.locked && !b.swapping) && !b.waitExit && !b.waitChance; ++frames) {
        if (frames >= mostFrames) fuzz::broken("a replay never ended");
        b.frame(1.0 / 60);
    }
    fuzz::BoardPlay(b, input.choices).play(movesAfter);
    return 0;
}
