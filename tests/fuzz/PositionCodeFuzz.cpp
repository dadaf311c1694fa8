// Board positions as a launch parameter or a paste on the map might carry them: read and checked as the game
// does before it plays one, then started on the headless board and played with the moves that the rest of
// the input chooses. Nothing breaks, every move comes to rest, and a position taken again reads back.
#include <cstdint>

#include "BoardPlay.h"
#include "CodeInput.h"
#include "game/core/LevelHandOver.h"
#include "game/levels/LevelArray.h"
#include "game/levels/LevelCheck.h"
#include "game/levels/MoveHistory.h"
#include "game/play/LevelStart.h"

namespace {

constexpr size_t minimumValues = 85;  // as the game asks of a pasted or launched position
constexpr size_t levelField = 1;
constexpr int movesPerPosition = 8;

std::string packValues(std::string_view text) {
    return levels::packPosition(levels::parseLevelArray(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::CodeInput input(data, size, packValues);
    auto position = levels::unpackPosition(input.code, minimumValues);
    if (!position || !levels::checkPosition(*position).empty()) return 0;
    const int level = (*position)[levelField];
    if (!levels::Levels::builtIn().find(level)) return 0;
    core::LevelHandOver handOver;
    handOver.level = level;
    handOver.flagPosition = true;
    handOver.historyPosition = *position;
    board::QuietListener listener;
    board::Board b(listener);
    b.settings.sound = false;
    if (play::startBoard(b, handOver, *levels::Levels::builtIn().find(level)) == play::StartMode::Refused)
        fuzz::broken("a checked position was refused by the board");
    fuzz::BoardPlay(b, input.choices).play(movesPerPosition);
    if (b.historyPositions.empty()) return 0;
    const std::string again = levels::packPosition(b.historyPositions.back());
    if (levels::unpackPosition(again) != b.historyPositions.back()) fuzz::broken("a position does not read back");
    return 0;
}
