// The window the game draws into: its size, frame pacing, cursor, text input and the GL context.
#pragma once

#include <string>

#include "platform/Input.h"

namespace platform {

// What the window tells the program. Every call comes on the one thread, between frames.
class WindowListener {
public:
    virtual ~WindowListener() = default;
    // Time for one frame: update and draw. `now` is the monotonic clock in seconds.
    virtual void onFrame(double now) = 0;
    virtual void onTouch(const TouchEvent&) {}
    virtual void onWheel(const WheelEvent&) {}
    virtual void onKey(const KeyEvent&) {}
    virtual void onText(const std::string& /*utf8*/) {}
    // Logical size and the device pixels per logical pixel.
    virtual void onResize(int /*width*/, int /*height*/, float /*pixelRatio*/) {}
    // Minimising, hiding the tab or losing the application's focus deactivates.
    virtual void onActivate(bool /*active*/) {}
    // The GL context is gone; every texture must be made again once it is restored.
    virtual void onContextLost() {}
    virtual void onContextRestored() {}
    // The user closed the window.
    virtual void onQuit() {}
};

enum class Orientation { Landscape, Portrait };

class Window {
public:
    virtual ~Window() = default;

    virtual void setListener(WindowListener* listener) = 0;
    virtual int width() const = 0;  // logical pixels
    virtual int height() const = 0;
    virtual float pixelRatio() const = 0;  // device pixels per logical pixel
    // Frames per second that onFrame is called at; between frames the process sleeps.
    virtual void setFrameRate(double fps) = 0;
    virtual double frameRate() const = 0;
    // Turns a window of the other shape to this one, as a phone turns its screen: its sides swap (a window that
    // would not fit the screen is shrunk, keeping that shape), and onResize follows on a later turn. A square
    // window, or one the system sizes (full screen, a page's canvas), stays as it is.
    virtual void setOrientation(Orientation orientation) = 0;
    virtual void setFullScreen(bool on) = 0;
    virtual bool fullScreen() const = 0;
    virtual void setCursor(Cursor cursor) = 0;
    virtual void setTitle(const std::string& title) = 0;
    // Text input (typing, an on-screen keyboard) arrives as onText while on.
    virtual void setTextInput(bool on) = 0;
    // Whether a GL context exists; false on a window without one (headless).
    virtual bool hasGl() const = 0;
    // Shows what was drawn this frame. Not called on frames that draw nothing.
    virtual void present() = 0;
};

}  // namespace platform
