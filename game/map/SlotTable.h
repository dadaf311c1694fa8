// Where each of the thirty stops of a map page stands: the road point, the level icon, the red ring, the
// stars and the label with its tilt. One table serves all seven pages; it is read from the file that also
// draws the road picture.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display/Geometry.h"

namespace map {

struct Slot {
    engine::Point road;   // where the yellow mark, the coming-soon sign and the avatar stand
    engine::Point icon;   // the centre of the level icon
    engine::Point ring;   // the centre of the red circle
    engine::Point stars;  // the anchor of the stars picture
    engine::Point label;  // the label's point
    float labelTurn = 0;  // the label's tilt in radians
};

class SlotTable {
public:
    static constexpr int slots = 30;

    // Reads the tab-separated table (a header, then one row per slot in order). Null with `error` naming
    // the line and what is wrong.
    static std::optional<SlotTable> parse(std::string_view text, std::string& error);
    // The table built into the program; a fault in it is a programming error and throws.
    static const SlotTable& builtIn();

    const Slot& operator[](int slot) const { return slots_.at(static_cast<size_t>(slot)); }

private:
    std::array<Slot, slots> slots_{};
};

}  // namespace map
