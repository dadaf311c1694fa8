// One board piece or cell: its kind, its cell, how it falls, and what the display draws of it. The board
// rules read and write these fields; the display only mirrors them, so the rules run without a window.
#pragma once

#include <memory>
#include <string>

namespace board {

struct Half;

// A plus mark or a time bomb's fire with its counter, drawn just above its piece.
struct Overlay {
    bool timeBomb = false;
    std::string texture;  // the first image: "plus_" and a colour letter, or "bombfire"
    int counter = -1;     // the counter shown, or -1 when none is
    double x = 0, y = 0, scale = 1, counterScale = 1, pivotDX = 0, pivotDY = 0;
    bool visible = true;
    bool onDisplay = false;  // in the board's drawing order
};
using OverlayPtr = std::shared_ptr<Overlay>;

// The hover tint of a piece while a booster waits for its target.
enum class Tint { None, Destroy, Swap };

struct Card {
    explicit Card(int kind = 0) { setKind(kind); }

    int type = -1, type0 = -1, type2 = -1;
    int tx = 0, ty = 0;
    double x = 0, y = 0, vx = 0, vy = 0, wait = 0;
    bool hold = false, fall = false, saved = false, armed = false;
    int armedDown = -1;
    int index1 = 0, index2 = 0;
    bool isArea = false;

    std::shared_ptr<Overlay> plus;
    bool timeBomb = false;  // the piece carries a time-bomb counter
    int plusTimerN = 0;
    std::shared_ptr<Half> cageFront, cageBack;
    std::shared_ptr<Card> copy;  // fading copy at a portal entry

    // What the display draws: texture by kind unless overridden, offsets of the pivot from its rest.
    std::string texture;
    double scale0 = 1, scaleX = 1, scaleY = 1, angle = 0, alpha = 1, pivotDX = 0, pivotDY = 0;
    double restPivotDX = 0, restPivotDY = 0;  // where the pivot rests, off the picture's centre
    bool visible = true;
    Tint tint = Tint::None;
    bool onDisplay = false;  // in the board's display list
    bool touchable = true;

    // Sets both kinds, the area flag, the texture and the rest scale (no animation).
    void setKind(int kind);
    void takeLook(int kind);
    void setScale(double s) { scaleX = scaleY = s; }
    void restPivot() { pivotDX = restPivotDX, pivotDY = restPivotDY; }
    bool live() const { return type > 0; }
    bool restsInCell() const;
};

using CardPtr = std::shared_ptr<Card>;

// Texture of a kind's piece picture.
std::string kindTexture(int kind);
// Row or column of a board position: to the nearest cell, halves going upward.
int cellOf(double position);

constexpr double Size = 68;  // the cell pitch in board units

}  // namespace board
