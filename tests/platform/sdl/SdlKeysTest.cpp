/*
 * Checks two pure mappings from SDL keys: to the numeric codes the program uses, and to the
 * character a key types under given modifiers. No window or display is needed.
 */
#include <gtest/gtest.h>

#include "platform/Input.h"
#include "platform/sdl/SdlKeys.h"

using namespace platform;

TEST(SdlKeys, KeysHaveTheUsualDesktopCodes) {
    struct Case {
        SDL_Keycode symbol;
        int code;
    };
    // Letters and digits are checked at both ends of their ranges, such as A and A + 25 for Z. A
    // code of 0 means the key has none, as with F13.
    const Case cases[] = {
        {SDLK_a, keys::A},        {SDLK_z, keys::A + 25},
        {SDLK_0, keys::Digit0},   {SDLK_9, keys::Digit0 + 9},
        {SDLK_F1, keys::F1},      {SDLK_F11, keys::F11},
        {SDLK_F12, 123},          {SDLK_KP_0, 96},
        {SDLK_KP_9, 105},         {SDLK_BACKSPACE, 8},
        {SDLK_RETURN, 13},        {SDLK_KP_ENTER, 13},
        {SDLK_ESCAPE, 27},        {SDLK_SPACE, 32},
        {SDLK_LEFT, 37},          {SDLK_DOWN, 40},
        {SDLK_DELETE, 46},        {SDLK_RSHIFT, keys::Shift},
        {SDLK_LCTRL, keys::Ctrl}, {SDLK_EQUALS, 187},
        {SDLK_MINUS, 189},        {SDLK_AC_BACK, keys::Back},
        {SDLK_MENU, keys::Menu},  {SDLK_AC_SEARCH, keys::Search},
        {SDLK_VOLUMEUP, 0},       {SDLK_F13, 0},
    };
    // The key's name is added to a failure, since the line number is the same for all rows.
    for (auto c : cases) EXPECT_EQ(keyCodeFor(c.symbol), c.code) << SDL_GetKeyName(c.symbol);
}

TEST(SdlKeys, AKeyTypesItsCharacterOnlyWithoutCommandModifiers) {
    EXPECT_EQ(keyCharacter(SDLK_a, KMOD_NONE), U'a');
    EXPECT_EQ(keyCharacter(SDLK_a, KMOD_LSHIFT), U'A');
    EXPECT_EQ(keyCharacter(SDLK_a, KMOD_CAPS), U'A');
    // Caps Lock and Shift cancel each other out, so the letter is small again.
    EXPECT_EQ(keyCharacter(SDLK_a, KMOD_CAPS | KMOD_RSHIFT), U'a');
    EXPECT_EQ(keyCharacter(SDLK_7, KMOD_NONE), U'7');
    EXPECT_EQ(keyCharacter(SDLK_7, KMOD_LSHIFT), 0u);  // depends on the layout; typed text tells
    EXPECT_EQ(keyCharacter(SDLK_a, KMOD_LCTRL), 0u);
    EXPECT_EQ(keyCharacter(SDLK_a, KMOD_RALT), 0u);
    // A result of 0 stands for no character, here for a key that types nothing.
    EXPECT_EQ(keyCharacter(SDLK_LEFT, KMOD_NONE), 0u);
}
