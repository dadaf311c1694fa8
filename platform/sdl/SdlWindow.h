// A resizable, HiDPI-aware SDL window with a GL ES 2 context; it turns SDL's events into the listener's calls.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <SDL2/SDL.h>

#include "platform/TouchesDown.h"
#include "platform/Window.h"

namespace platform {

class SdlWindow : public Window {
public:
    // Null, with `error` saying why, when the window or its GL ES 2 context cannot be made. `width` and `height` are
    // logical pixels; a window larger than the screen is shrunk to fit, keeping its shape.
    static std::unique_ptr<SdlWindow> create(const std::string& title, int width, int height, std::string& error);
    // Takes over a window and its context. `scale` is the desktop's scale that SDL does not apply itself.
    SdlWindow(SDL_Window* window, SDL_GLContext context, float scale);
    ~SdlWindow() override;

    void setListener(WindowListener* listener) override { listener_ = listener; }
    WindowListener* listener() const { return listener_; }
    int width() const override;
    int height() const override;
    float pixelRatio() const override;
    void setFrameRate(double fps) override;
    double frameRate() const override { return fps_; }
    void setOrientation(Orientation orientation) override;
    void setFullScreen(bool on) override;
    bool fullScreen() const override;
    void setCursor(Cursor cursor) override;
    Cursor cursor() const { return cursor_; }
    void setTitle(const std::string& title) override;
    void setTextInput(bool on) override;
    bool hasGl() const override { return true; }
    void present() override;
    // The drawable's width in device pixels.
    int drawableWidth() const;

    // Minimised or hidden: nothing of it is seen.
    bool minimized() const { return minimized_; }
    // Hands one event on to the listener; false when the user closed the window.
    bool handle(const SDL_Event& event);
    SDL_Window* sdlWindow() const { return window_; }

private:
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleMouse(const SDL_Event& event);
    void handleWheel(const SDL_MouseWheelEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void touch(int id, TouchPhase phase, float x, float y, bool mouse);
    void cancelTouches();
    void setActive(bool focused, bool minimized);
    // SDL's window coordinates to logical pixels.
    float logical(int windowCoordinate) const { return static_cast<float>(windowCoordinate) / scale_; }

    template <typename Call>
    void tell(const char* what, Call call);

    SDL_Window* window_;
    SDL_GLContext context_;
    float scale_;
    WindowListener* listener_ = nullptr;
    double fps_ = 60;
    SDL_Cursor* cursors_[2] = {};
    Cursor cursor_ = Cursor::Arrow;
    bool focused_ = true, minimized_ = false, mouseDown_ = false;
    int mouseId_ = 0;                      // the mouse's touch id while its button is down
    std::map<SDL_FingerID, int> fingers_;  // SDL's finger to our touch id
    TouchesDown touches_;
};

}  // namespace platform
