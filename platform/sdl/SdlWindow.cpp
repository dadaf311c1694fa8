/*
 * Opens the GL ES 2 window and turns SDL's events into calls on one listener. handle() sorts each
 * event to a handler, which converts positions to logical units and reports through tell(). Mouse
 * and fingers share one set of touch ids and meet in touch(), while focus and minimising meet in
 * setActive(), which cancels the open touches when the window goes inactive. The maps and flags
 * for fingers, button and focus must change together with the touches they describe.
 */
#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/Log.h"
#include "platform/sdl/SdlKeys.h"

namespace platform {
namespace {

constexpr int largestDesktopScale = 4;

// X11 leaves scaling to each program, and GDK_SCALE is how the desktop asks for it; elsewhere SDL scales itself.
float desktopScale() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11") return 1;
    const char* value = std::getenv("GDK_SCALE");
    // Text that is no number reads as 0. That, like a value above the largest, falls back to 1 and
    // is not clamped.
    int scale = value ? std::atoi(value) : 1;
    return scale >= 1 && scale <= largestDesktopScale ? static_cast<float>(scale) : 1.0f;
}

// The window's size in SDL's units, shrunk to the usable part of the screen, keeping its shape.
SDL_Point fittedSize(int width, int height, float scale) {
    // At least 1 each way, so that the divisions below have a divisor above zero.
    float w = static_cast<float>(std::max(width, 1)) * scale, h = static_cast<float>(std::max(height, 1)) * scale;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // The tighter side decides, and 1 keeps a small window from growing: 1600 by 1200 on a
        // usable 1280 by 900 gives min(1, 0.8, 0.75), so the window becomes 1200 by 900.
        float shrink = std::min({1.0f, static_cast<float>(usable.w) / w, static_cast<float>(usable.h) / h});
        w *= shrink;
        h *= shrink;
    }
    return {std::max(1, static_cast<int>(std::lround(w))), std::max(1, static_cast<int>(std::lround(h)))};
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::create(const std::string& title, int width, int height, std::string& error) {
    // SDL reads these when it creates the window and the context, so they must be set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // for masks
    float scale = desktopScale();
    SDL_Point size = fittedSize(width, height, scale);
    auto flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) {
        error = std::string("cannot open a window with OpenGL ES 2: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        // The error text is taken before the window is destroyed, since that call could replace
        // it. Nothing owns the window yet, so it has to be destroyed by hand here.
        error = std::string("no OpenGL ES 2 context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // Frames are paced by the clock, not by the monitor's refresh, so the game gets the rate it sets.
    SDL_GL_SetSwapInterval(0);
    // From here the object owns both handles, and its destructor frees them.
    return std::make_unique<SdlWindow>(window, context, scale);
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_GLContext context, float scale)
    : window_(window), context_(context), scale_(scale) {
    cursors_[0] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    cursors_[1] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    SDL_StopTextInput();  // SDL starts with it on
}

SdlWindow::~SdlWindow() {
    for (auto* cursor : cursors_) SDL_FreeCursor(cursor);
    // The context goes before the window it was made for.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

int SdlWindow::width() const {
    int w = 0;
    SDL_GetWindowSize(window_, &w, nullptr);
    return static_cast<int>(std::lround(logical(w)));
}

int SdlWindow::height() const {
    int h = 0;
    SDL_GetWindowSize(window_, nullptr, &h);
    return static_cast<int>(std::lround(logical(h)));
}

// Drawable pixels for each logical unit, which is what the listener gets on a resize. A window
// without width answers the desktop scale, so nothing is divided by zero.
float SdlWindow::pixelRatio() const {
    int w = 0;
    SDL_GetWindowSize(window_, &w, nullptr);
    return w > 0 ? static_cast<float>(drawableWidth()) / logical(w) : scale_;
}

int SdlWindow::drawableWidth() const {
    int w = 0;
    SDL_GL_GetDrawableSize(window_, &w, nullptr);
    return w;
}

void SdlWindow::setFrameRate(double fps) {
    // The lower bound keeps the time between frames finite for a rate of zero or less.
    fps_ = std::clamp(fps, 1.0, 1000.0);
}

void SdlWindow::setOrientation(Orientation orientation) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // A square window suits either orientation and stays as it is.
    const bool wrongShape = orientation == Orientation::Landscape ? h > w : w > h;
    const auto fixedSize = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED;
    // A full-screen or maximised window gets its size from the desktop, so it is not turned.
    if (!wrongShape || (SDL_GetWindowFlags(window_) & fixedSize) != 0) return;
    // Swapping the sides turns 800 by 600 into 600 by 800, shrunk again if the screen is too low
    // for it.
    const SDL_Point turned = fittedSize(h, w, 1);  // already in SDL's units
    SDL_SetWindowSize(window_, turned.x, turned.y);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void SdlWindow::setFullScreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        logWarning("cannot change to {}: {}", on ? "full screen" : "a window", SDL_GetError());
    }
}

bool SdlWindow::fullScreen() const {
    // The desktop flag holds the plain full-screen bit and one more, so the whole mask is
    // compared; a test for non-zero would also accept the other full-screen mode.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlWindow::setCursor(Cursor cursor) {
    if (cursor == cursor_) return;
    // If SDL could not make the shape the old one stays on screen, but the request is still noted
    // and not tried again until the cursor changes.
    if (auto* shape = cursors_[cursor == Cursor::Hand ? 1 : 0]) SDL_SetCursor(shape);
    cursor_ = cursor;
}

void SdlWindow::setTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

void SdlWindow::setTextInput(bool on) {
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

void SdlWindow::present() {
    SDL_GL_SwapWindow(window_);
}

// The one way to the listener: without one the event is dropped, and with one the call runs
// through guarded() under the name `what`.
template <typename Call>
void SdlWindow::tell(const char* what, Call call) {
    if (listener_) guarded(what, [&] { call(*listener_); });
}

// False means that the program should end, which only SDL_QUIT brings about. Unknown events, such
// as the user event that finished work pushes to wake the loop, count as handled.
bool SdlWindow::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: tell("quit", [](WindowListener& l) { l.onQuit(); }); return false;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleMouse(event); break;
        case SDL_MOUSEWHEEL: handleWheel(event.wheel); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
        case SDL_TEXTINPUT: {
            std::string text = event.text.text;
            tell("text", [&](WindowListener& l) { l.onText(text); });
            break;
        }
        default: break;
    }
    return true;
}

void SdlWindow::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        // This event follows size changes made by the program as well as by the user, so
        // setOrientation() and setFullScreen() need not report the new size themselves.
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            int w = width(), h = height();
            float ratio = pixelRatio();
            tell("resize", [&](WindowListener& l) { l.onResize(w, h, ratio); });
            break;
        }
        // Each of these events tells one half of the state, so the other half is passed on
        // unchanged.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: setActive(focused_, true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: setActive(focused_, false); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: setActive(false, minimized_); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: setActive(true, minimized_); break;
        // With the button held nothing is sent, because that touch is still under way and must end
        // as a touch.
        case SDL_WINDOWEVENT_LEAVE:
            // A pointer that left the window hovers over nothing there any more.
            if (!mouseDown_) touch(mouseId_, TouchPhase::Hover, -1, -1, true);
            break;
        default: break;
    }
}

// Reports only real changes: minimising a focused window makes it inactive, and the loss of focus
// that follows says nothing more. The listener hears of the cancelled touches before it hears that
// the window is inactive.
void SdlWindow::setActive(bool focused, bool minimized) {
    bool wasActive = focused_ && !minimized_;
    focused_ = focused;
    minimized_ = minimized;
    bool active = focused_ && !minimized_;
    if (active == wasActive) return;
    if (!active) cancelTouches();  // a touch that began before can never end normally
    tell("activation", [&](WindowListener& l) { l.onActivate(active); });
}

void SdlWindow::handleMouse(const SDL_Event& event) {
    // Motion and button events keep `which` in the same place, so it can be read before the type
    // is known.
    if (event.motion.which == SDL_TOUCH_MOUSEID) return;  // fingers come as finger events
    if (event.type == SDL_MOUSEMOTION) {
        touch(mouseId_, mouseDown_ ? TouchPhase::Moved : TouchPhase::Hover, logical(event.motion.x),
              logical(event.motion.y), true);
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;
    bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // After cancelTouches() the button counts as up, so the late release of a cancelled press
    // stops here.
    if (down == mouseDown_) return;
    mouseDown_ = down;
    if (down) mouseId_ = touches_.freeId();  // 0 unless a finger holds it
    touch(mouseId_, down ? TouchPhase::Began : TouchPhase::Ended, logical(event.button.x), logical(event.button.y),
          true);
    // Hovering goes back to id 0 once the press is over.
    if (!down) mouseId_ = 0;
}

void SdlWindow::handleWheel(const SDL_MouseWheelEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    // A flipped wheel reports the opposite sign, which is undone here so that a turn means the
    // same on both settings.
    float delta = event.preciseY * (event.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
    if (delta == 0) return;  // a sideways scroll
    WheelEvent wheel{logical(event.mouseX), logical(event.mouseY), delta};
    tell("wheel", [&](WindowListener& l) { l.onWheel(wheel); });
}

// On a window 800 wide, an x of 0.25 becomes 200. The map ties SDL's finger id to the touch id
// given at the start, so that moves and the end carry the same one.
void SdlWindow::handleFinger(const SDL_TouchFingerEvent& event) {
    // Finger positions come from 0 to 1 across the window.
    float x = event.x * static_cast<float>(width()), y = event.y * static_cast<float>(height());
    auto it = fingers_.find(event.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        if (it != fingers_.end()) return;
        int id = touches_.freeId();
        fingers_[event.fingerId] = id;
        touch(id, TouchPhase::Began, x, y, false);
        return;
    }
    // The same holds for a finger whose touch was cancelled: it is ignored until it is lifted and
    // put down again.
    if (it == fingers_.end()) return;  // began before the window had it
    // Copied first, because erasing the entry makes the iterator invalid.
    int id = it->second;
    if (event.type == SDL_FINGERUP) fingers_.erase(it);
    touch(id, event.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved, x, y, false);
}

void SdlWindow::touch(int id, TouchPhase phase, float x, float y, bool mouse) {
    const TouchEvent event = touches_.note(id, phase, x, y, mouse);
    tell("touch", [&](WindowListener& l) { l.onTouch(event); });
}

// Forgetting the fingers and the button as well keeps their later moves and releases from reaching
// touches that are already closed.
void SdlWindow::cancelTouches() {
    for (const TouchEvent& event : touches_.cancelAll()) tell("touch", [&](WindowListener& l) { l.onTouch(event); });
    fingers_.clear();
    mouseDown_ = false;
    mouseId_ = 0;
}

void SdlWindow::handleKey(const SDL_KeyboardEvent& event) {
    int code = keyCodeFor(event.keysym.sym);
    if (code == 0) return;
    auto mods = event.keysym.mod;
    // A held key's repeats come as further downs. The character is sent on the way down only, so a
    // release types nothing.
    KeyEvent key{.code = code,
                 .down = event.type == SDL_KEYDOWN,
                 .shift = (mods & KMOD_SHIFT) != 0,
                 .ctrl = (mods & KMOD_CTRL) != 0,
                 .alt = (mods & KMOD_ALT) != 0,
                 .character = event.type == SDL_KEYDOWN ? keyCharacter(event.keysym.sym, mods) : 0};
    tell("key", [&](WindowListener& l) { l.onKey(key); });
}

}  // namespace platform
