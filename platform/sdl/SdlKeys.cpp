/*
 * Translates SDL key symbols by looking first through runs of consecutive codes and then through a
 * table of single keys, and works out separately which plain character a key press types. Both
 * functions are pure and answer 0 for a key they do not cover.
 */
#include "platform/sdl/SdlKeys.h"

#include <algorithm>
#include <iterator>

#include "platform/Input.h"

namespace platform {
namespace {

struct KeyRow {
    SDL_Keycode symbol;
    int code;
};

constexpr KeyRow keyRows[] = {
    {SDLK_BACKSPACE, keys::Backspace},
    {SDLK_TAB, keys::Tab},
    {SDLK_RETURN, keys::Enter},
    {SDLK_KP_ENTER, keys::Enter},
    {SDLK_LSHIFT, keys::Shift},
    {SDLK_RSHIFT, keys::Shift},
    {SDLK_LCTRL, keys::Ctrl},
    {SDLK_RCTRL, keys::Ctrl},
    {SDLK_LALT, keys::Alt},
    {SDLK_RALT, keys::Alt},
    {SDLK_PAUSE, 19},
    {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, keys::Escape},
    {SDLK_SPACE, keys::Space},
    {SDLK_PAGEUP, 33},
    {SDLK_PAGEDOWN, 34},
    {SDLK_END, 35},
    {SDLK_HOME, 36},
    {SDLK_LEFT, keys::Left},
    {SDLK_UP, keys::Up},
    {SDLK_RIGHT, keys::Right},
    {SDLK_DOWN, keys::Down},
    {SDLK_INSERT, 45},
    {SDLK_DELETE, keys::Delete},
    {SDLK_KP_MULTIPLY, 106},
    {SDLK_KP_PLUS, 107},
    {SDLK_KP_MINUS, 109},
    {SDLK_KP_PERIOD, 110},
    {SDLK_KP_DIVIDE, 111},
    {SDLK_SEMICOLON, 186},
    {SDLK_EQUALS, keys::Equals},
    {SDLK_COMMA, 188},
    {SDLK_MINUS, keys::Minus},
    {SDLK_PERIOD, 190},
    {SDLK_SLASH, 191},
    {SDLK_BACKQUOTE, 192},
    {SDLK_LEFTBRACKET, 219},
    {SDLK_BACKSLASH, 220},
    {SDLK_RIGHTBRACKET, 221},
    {SDLK_QUOTE, 222},
    {SDLK_AC_BACK, keys::Back},
    {SDLK_MENU, keys::Menu},
    {SDLK_AC_SEARCH, keys::Search},
};

// Runs of keys whose codes count up together.
struct KeyRun {
    SDL_Keycode first;
    int count, code;
};

// The offset within a run carries over to the code: SDLK_KP_3 is 2 past SDLK_KP_1, so it gives 97
// + 2 = 99. A run is right only where SDL's symbols are consecutive as well.
constexpr KeyRun keyRuns[] = {
    {SDLK_a, 26, keys::A},   {SDLK_0, 10, keys::Digit0},
    {SDLK_F1, 12, keys::F1}, {SDLK_KP_1, 9, 97},  // the keypad's 0 comes after its 9 in SDL
    {SDLK_KP_0, 1, 96},
};

}  // namespace

int keyCodeFor(SDL_Keycode symbol) {
    for (auto run : keyRuns) {
        if (symbol >= run.first && symbol < run.first + run.count) return run.code + (symbol - run.first);
    }
    auto row = std::find_if(std::begin(keyRows), std::end(keyRows), [&](auto& r) { return r.symbol == symbol; });
    return row == std::end(keyRows) ? 0 : row->code;
}

char32_t keyCharacter(SDL_Keycode symbol, Uint16 modifiers) {
    // With one of these held the key is a command, not typing.
    if (modifiers & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return 0;
    bool shift = (modifiers & KMOD_SHIFT) != 0, caps = (modifiers & KMOD_CAPS) != 0;
    // Shift and Caps Lock cancel each other, so with both on the A key gives 'a'.
    if (symbol >= SDLK_a && symbol <= SDLK_z)
        return static_cast<char32_t>((shift != caps ? 'A' : 'a') + symbol - SDLK_a);
    // What Shift makes of a digit or sign depends on the keyboard layout, so those give 0.
    // Backspace and Enter lie below the space, and Delete is 127, so they type nothing here.
    if (symbol >= SDLK_SPACE && symbol < 127 && !shift) return static_cast<char32_t>(symbol);
    return 0;
}

}  // namespace platform
