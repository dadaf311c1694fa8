// The editor's codes: what each brush paints, the picture of each brush and of each goal type, and the
// cycles that Page Up and Page Down, the arrow keys and taps on a goal walk through.
#pragma once

#include <string>

namespace editor {

// Brushes of 1 to 99 paint that cell code; the negative ones change what lies on a cell.
namespace brush {
constexpr int Erase = 0;
constexpr int RandomPiece = 9;
constexpr int Placeholder = 90;
constexpr int FirstBomb = -1, LastBomb = -6;  // a time bomb on a piece of colour 1 to 6
constexpr int RandomBomb = -9;                // a time bomb on a random piece
constexpr int PlaceholderNoSauce = -109;      // a cell without a piece, its sauce lifted
constexpr int Sauce1 = -110, Sauce2 = -111, LiftSauce = -112;
constexpr int Cage = -113, LiftCage = -114;
constexpr int Belt = -115, LiftBelt = -116;
constexpr int Lowest = LiftBelt, Highest = 99;

constexpr bool isBomb(int code) {
    return (code <= FirstBomb && code >= LastBomb) || code == RandomBomb;
}
constexpr bool isPiece(int code) {
    return code > 0 && code <= Highest;
}
}  // namespace brush

// The picture of a brush code (1 to 99), "" for a code that is not a brush of the cycle.
const std::string& brushPicture(int code);
// The picture of a goal type (0 to 102), "" for a type that is not in the goal cycle.
const std::string& goalPicture(int type);

// The brush after `code` in the brush cycle, `d` +1 (Page Up) or -1 (Page Down).
int nextBrush(int code, int d);
// The goal type after `type` in the goal cycle.
int nextGoalType(int type, int d);
// The cell code that the arrow keys step a piece of kind `kind` to.
int nextCellCode(int kind, int d);

}  // namespace editor
