// The desktop key codes of platform/Input.h for SDL's key symbols, and what a key types.
#pragma once

#include <SDL2/SDL_keyboard.h>

namespace platform {

// 0 for a key the game has no code for.
int keyCodeFor(SDL_Keycode symbol);
// The character a key types on its own or with Shift (letters only), 0 for none; typed text comes as text input.
char32_t keyCharacter(SDL_Keycode symbol, Uint16 modifiers);

}  // namespace platform
