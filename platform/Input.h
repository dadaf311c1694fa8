// Input events as the window reports them, in logical pixels with the origin at the top left.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

enum class TouchPhase { Hover, Began, Moved, Ended, Cancelled };

struct TouchEvent {
    int id = 0;  // 0 is the mouse or the first finger; further fingers count up
    TouchPhase phase = TouchPhase::Hover;
    float x = 0, y = 0;
    bool mouse = false;  // from a mouse rather than a finger
};

struct WheelEvent {
    float x = 0, y = 0;  // pointer position
    float delta = 0;     // lines; positive away from the user
};

// The usual desktop key codes (8 Backspace, 13 Enter, 27 Escape, 48-57 digits, 65-90 letters, 112+ F1...).
namespace keys {
constexpr int Backspace = 8, Tab = 9, Enter = 13, Shift = 16, Ctrl = 17, Alt = 18, Escape = 27, Space = 32;
constexpr int Left = 37, Up = 38, Right = 39, Down = 40, Delete = 46;
constexpr int Digit0 = 48, A = 65, F1 = 112, F11 = 122, Equals = 187, Minus = 189;
// The phone's hardware keys, outside the desktop range.
constexpr int Back = 0x1000001, Menu = 0x1000002, Search = 0x1000003;
}  // namespace keys

struct KeyEvent {
    int code = 0;
    bool down = true;
    bool shift = false, ctrl = false, alt = false;
    char32_t character = 0;  // what the key types, 0 for none
};

enum class Cursor { Arrow, Hand };

}  // namespace platform
