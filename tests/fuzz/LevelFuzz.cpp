// Level arrays as a level server's document or the editor might hand them over: the text up to the first
// line break is read and checked as the game does, and a level that passes is built on the headless board
// and played with the moves that the rest of the input chooses. Nothing breaks, and every move comes to rest.
#include <cstdint>
#include <string_view>

#include "BoardPlay.h"
#include "game/levels/LevelArray.h"
#include "game/levels/LevelCheck.h"
#include "game/levels/LevelHeader.h"

namespace {

constexpr int movesPerLevel = 12;
constexpr int levelNumbers[] = {1, 2, 57};  // level 1 starts unresolved for its tutorial

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t lineEnd = std::min(input.find('\n'), input.size());
    const levels::LevelArray level = levels::parseLevelArray(input.substr(0, lineEnd));
    if (!levels::checkLevel(level).empty()) return 0;
    const size_t rest = std::min(lineEnd + 1, size);
    FuzzedDataProvider choices(data + rest, size - rest);
    board::QuietListener listener;
    board::Board b(listener);
    b.settings.sound = false;
    b.settings.replayOrPosition = true;  // the seed below, not one of the device's, so a finding plays again
    const int fixed = levels::readHeader(level).seedCounter;
    b.level.seed = fixed != 0 ? fixed : choices.ConsumeIntegralInRange(1, 1 << 30);
    b.startLevel(level, levelNumbers[choices.ConsumeIntegralInRange(0, 2)]);
    fuzz::BoardPlay(b, choices).play(movesPerLevel);
    return 0;
}
