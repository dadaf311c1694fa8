// Floating scores over the board: coloured digits that rise and fade, taken from a pool of glyph images built
// once per level, so that showing a number makes no display object.
#pragma once

#include <array>
#include <vector>

#include "engine/animation/Group.h"
#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/text/BitmapFont.h"

namespace play {

class FloatingDigits {
public:
    static constexpr std::array<int, 10> poolSizes = {150, 150, 100, 20, 20, 100, 20, 20, 20, 20};
    static constexpr std::array<uint32_t, 7> colors = {0xFFFFFF, 0x0F2427, 0x40C303, 0xF58C26,
                                                       0xFF0000, 0x959595, 0xFEFE00};
    static constexpr int tries = 10;

    FloatingDigits(engine::animation::Group& animations, bool software)
        : animations_(animations), software_(software) {}

    // Builds the pool on top of `board` the first time; later calls bring it back on top.
    void init(engine::Container& board, const engine::text::FontPtr& font);
    // Shows n centred on (x, y) in board units; returns the glyphs used, least significant first, or none
    // when n is 0 or less or a digit's pool has no free glyph among its next ten.
    std::vector<engine::ImagePtr> show(double x, double y, int n, uint32_t color);

private:
    engine::animation::Group& animations_;
    bool software_;
    std::array<std::vector<engine::ImagePtr>, 10> digits_;
    std::array<size_t, 10> current_{};
};

}  // namespace play
