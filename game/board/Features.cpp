#include "game/board/Features.h"

namespace board {

std::array<int, 2> conveyerStep(int direction) {
    // Straight belts and right-hand bends step by code mod 4; mirrored bends are turned a quarter back.
    static constexpr std::array<std::array<int, 2>, 12> steps{
        {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}}};
    return direction >= 0 && direction < 12 ? steps[static_cast<size_t>(direction)] : std::array<int, 2>{0, 0};
}

std::array<int, 2> portalStep(int direction) {
    static constexpr std::array<std::array<int, 2>, 4> steps{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    return direction >= 0 && direction < 4 ? steps[static_cast<size_t>(direction)] : std::array<int, 2>{0, 0};
}

}  // namespace board
