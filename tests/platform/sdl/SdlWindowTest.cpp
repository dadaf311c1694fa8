/*
 * Feeds hand-made SDL events to a real window and compares what its listener hears. The small
 * builders below fill in an event, send() adds the window's id and passes it to handle(), and the
 * recorder turns each callback into a line of text. Comparing the whole list checks the order and
 * also that nothing extra was reported. The last tests open windows of other sizes, scales and
 * orientations.
 */
#include <cstdlib>

#include "SdlFixture.h"

using namespace platform;

namespace {

// SDL_Event is a union, so only the member that belongs to the type may be filled in: motion
// events and button events keep x and y in different structures.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x, event.motion.y = y;
    } else {
        event.button.x = x, event.button.y = y, event.button.button = button;
    }
    return event;
}

// SDL gives finger positions as fractions of the window, from 0 to 1, not as pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id, event.tfinger.x = x, event.tfinger.y = y;
    return event;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

SDL_Event key(Uint32 type, SDL_Keycode symbol, Uint16 modifiers = KMOD_NONE) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = symbol, event.key.keysym.mod = modifiers;
    return event;
}

// Fills both the precise and the whole-number amount, as SDL does: 1.5 becomes 1 in wheel.y. A
// test expecting 1.5 therefore shows that the precise one is used.
SDL_Event wheel(float y, int mouseX, int mouseY, bool flipped = false) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.preciseY = y, event.wheel.y = static_cast<Sint32>(y);
    event.wheel.mouseX = mouseX, event.wheel.mouseY = mouseY;
    event.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return event;
}

}  // namespace

// Motion is a hover while the left button is up and a move while it is down. The right button
// leaves no event, and leaving the window is reported as a hover at -1, -1.
TEST_F(SdlTest, TheMouseIsATouchThatHoversAndOtherButtonsDoNothing) {
    send(mouse(SDL_MOUSEMOTION, 10, 20));
    send(mouse(SDL_MOUSEBUTTONDOWN, 11, 21, SDL_BUTTON_RIGHT));
    send(mouse(SDL_MOUSEBUTTONDOWN, 12, 22));
    send(mouse(SDL_MOUSEMOTION, 30, 40));
    send(mouse(SDL_MOUSEBUTTONUP, 31, 41));
    send(windowEvent(SDL_WINDOWEVENT_LEAVE));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"touch 0 hover 10 20 mouse", "touch 0 began 12 22 mouse",
                                                         "touch 0 moved 30 40 mouse", "touch 0 ended 31 41 mouse",
                                                         "touch 0 hover -1 -1 mouse"}));
}

// Ids go 501 to 0 and 502 to 1; lifting 501 frees 0, which the mouse takes, so 503 gets 2.
// Minimizing then cancels 0, 1 and 2 in order, each at its last place, before the window is
// reported inactive.
TEST_F(SdlTest, FingersTakeTheLowestFreeIdsAndDeactivatingCancelsWhatIsDown) {
    // The expected positions are worked out from the window's real size with the same float
    // arithmetic, so the formatted text matches exactly.
    float w = static_cast<float>(window().width()), h = static_cast<float>(window().height());
    send(finger(SDL_FINGERDOWN, 501, 0.5f, 0.5f));
    send(finger(SDL_FINGERDOWN, 502, 0.25f, 0.75f));
    send(finger(SDL_FINGERMOTION, 777, 0.1f, 0.1f));  // a finger that went down elsewhere
    send(finger(SDL_FINGERUP, 501, 0.5f, 0.5f));
    send(mouse(SDL_MOUSEBUTTONDOWN, 5, 6));  // the mouse takes the id the first finger gave back
    send(finger(SDL_FINGERDOWN, 503, 0, 0));
    send(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));  // still inactive: no second word of it
    send(windowEvent(SDL_WINDOWEVENT_RESTORED));    // still without focus
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    send(mouse(SDL_MOUSEBUTTONUP, 5, 6));  // its press was cancelled
    EXPECT_EQ(recorder.events, (std::vector<std::string>{
                                   fmt::format("touch 0 began {} {}", w * 0.5f, h * 0.5f),
                                   fmt::format("touch 1 began {} {}", w * 0.25f, h * 0.75f),
                                   fmt::format("touch 0 ended {} {}", w * 0.5f, h * 0.5f),
                                   "touch 0 began 5 6 mouse",
                                   "touch 2 began 0 0",
                                   "touch 0 cancelled 5 6 mouse",
                                   fmt::format("touch 1 cancelled {} {}", w * 0.25f, h * 0.75f),
                                   "touch 2 cancelled 0 0",
                                   "active false",
                                   "active true",
                               }));
}

// The last number in a key line is its character: 65 for a shifted A going down, 0 when it comes
// up, and 0 with Ctrl held.
TEST_F(SdlTest, KeysComeWithTheirDesktopCodesAndTypedTextAsText) {
    send(key(SDL_KEYDOWN, SDLK_a, KMOD_LSHIFT));
    send(key(SDL_KEYUP, SDLK_a, KMOD_LSHIFT));
    send(key(SDL_KEYDOWN, SDLK_c, KMOD_LCTRL));
    send(key(SDL_KEYDOWN, SDLK_F11));
    send(key(SDL_KEYDOWN, SDLK_AC_BACK));
    send(key(SDL_KEYDOWN, SDLK_VOLUMEUP));  // no code of ours
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The text field is a fixed array; snprintf keeps within it and ends it with a zero. The text
    // is UTF-8 and must arrive unchanged.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "ä€");
    send(text);
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"key 65 down shift 65", "key 65 up shift 0", "key 67 down ctrl 0",
                                        "key 122 down 0", fmt::format("key {} down 0", keys::Back), "text ä€"}));
}

// A flipped wheel has its sign turned, so 2 is reported as -2. An amount of 0 gives no event.
TEST_F(SdlTest, TheWheelGivesLinesAwayFromTheUserAtThePointer) {
    send(wheel(1.5f, 100, 50));
    send(wheel(2, 7, 8, true));  // "natural" scrolling reports the other way round
    send(wheel(0, 7, 8));        // sideways only
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"wheel 100 50 1.5", "wheel 7 8 -2"}));
}

TEST_F(SdlTest, OnAScaledDesktopTheWindowKeepsItsLogicalSizeWithMorePixels) {
    // Set only around open() and removed before the early return, so later tests get an unscaled
    // window.
    setenv("GDK_SCALE", "2", 1);
    PlatformConfig config;
    config.width = 320, config.height = 200;
    bool made = open(config);
    unsetenv("GDK_SCALE");
    if (!made) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(sdlWindow(), &w, &h);
    // SDL's own size is twice the logical one here, because the scale of 2 is applied when the
    // window is made.
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 400);
    EXPECT_EQ(window().width(), 320);
    EXPECT_EQ(window().height(), 200);
    EXPECT_EQ(window().drawableWidth(), 640);
    EXPECT_FLOAT_EQ(window().pixelRatio(), 2);
    // Mouse positions arrive in SDL's units and are divided by the scale: 100, 60 becomes 50, 30.
    // The wheel's position is divided too, but its amount is not.
    send(mouse(SDL_MOUSEBUTTONDOWN, 100, 60));
    send(wheel(1, 200, 10));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"touch 0 began 50 30 mouse", "wheel 100 5 1"}));
}

TEST_F(SdlTest, AWindowLargerThanTheScreenIsShrunkToFitKeepingItsShape) {
    SDL_Rect usable;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    PlatformConfig config;
    // On a screen with 1280 by 720 usable this asks for 2560 by 1280. The width limits it, so the
    // window should end up near 1280 by 640.
    config.width = usable.w * 2, config.height = usable.w;  // twice as wide as high
    if (!open(config)) return;
    EXPECT_LE(window().width(), usable.w);
    EXPECT_LE(window().height(), usable.h);
    // Allows one unit for rounding the sides to whole numbers.
    EXPECT_NEAR(window().width(), 2 * window().height(), 1);
}

TEST_F(SdlTest, TurningTheWindowSwapsItsSidesAsAPhoneTurns) {
    PlatformConfig config;
    config.width = 400, config.height = 300;
    if (!open(config)) return;
    // Turns the window and runs frames until the expected resize is heard, as it may arrive some
    // frames later. After five seconds it gives up and returns false. Old events are cleared first
    // so that an earlier resize cannot count.
    auto turned = [&](Orientation orientation, const std::string& resize) {
        recorder.events.clear();
        window().setOrientation(orientation);
        const double began = sdl->clock().now();
        // The callback refers to locals of this call, so it is valid only for the run() below; the
        // next call sets a new one before it runs the loop.
        recorder.onEachFrame = [&] {
            if (recorder.saw(resize) || sdl->clock().now() - began > 5) sdl->quit(0);
        };
        sdl->run();
        return recorder.saw(resize);
    };
    EXPECT_TRUE(turned(Orientation::Portrait, "resize 300 400 1"));
    EXPECT_EQ(window().width(), 300);
    EXPECT_TRUE(turned(Orientation::Landscape, "resize 400 300 1"));
    window().setOrientation(Orientation::Landscape);  // already so: nothing changes
    EXPECT_EQ(window().height(), 300);
}
