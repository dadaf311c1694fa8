// What makes each map page a place of its own: the border pictures and the decoration, as one table of rows
// (which page, which picture, where, how turned, how deep in the parallax, how it moves). The page builder
// walks the rows of its page; nothing here knows a display.
#pragma once

#include <string_view>
#include <vector>

#include "engine/display/Geometry.h"

namespace map {

// A coordinate as share of the page + share of the picture's drawn size + pixels: "0.5 W - width/2 - 100"
// is {0.5, -0.5, -100}; "bottom" is {1, -1, 0}.
struct Place {
    float page = 0, picture = 0, offset = 0;
    float at(float pageSize, float drawnSize) const { return page * pageSize + picture * drawnSize + offset; }
};

enum class Motion { None, Bob, Pulse, Swim, Drop };

struct DecorationRow {
    int page;
    std::string_view picture;
    Place x, y;
    float scale = 1;
    bool mirrored = false;
    float turn = 0;   // radians, clockwise
    float depth = 0;  // parallax depth; 0 with `parallax` false for none
    bool parallax = true;
    Motion motion = Motion::None;
    float amount = 0;   // Bob: the pivot's y at the far end; Swim: the turn range r
    float seconds = 0;  // Bob: half a cycle
    bool pivotSet = false;
    engine::Point pivot;      // Swim: the fish's pivot (a negative x anchors it on the left edge)
    bool pivotRight = false;  // Swim: the pivot's x is the picture's width plus `pivot.x`
};

// The rows of one page, in drawing order.
std::vector<DecorationRow> decorationOf(int page);

// The groups of small pulsing pictures of the starry page: eleven points each.
const std::vector<engine::Point>& starPoints(int group);

// Where the drops of the sea page fall.
constexpr float dropXs[] = {351, 1011, 1640};

}  // namespace map
