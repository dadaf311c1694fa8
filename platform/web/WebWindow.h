// The canvas of the page as the game's window: a WebGL 1 context, the page's pointer, touch, wheel and key
// events in CSS pixels, the canvas kept at the window's size times the device's pixel ratio, the tab's
// visibility as activation, and the loss and return of the WebGL context.
#pragma once

#include <map>
#include <string>

#include <emscripten/html5.h>

#include "platform/TouchesDown.h"
#include "platform/Window.h"

namespace platform {

class WebWindow : public Window {
public:
    // The canvas is the page's element with the id "canvas"; `error` says why no WebGL context could be made.
    bool open(std::string& error);
    ~WebWindow() override;

    void setListener(WindowListener* listener) override { listener_ = listener; }
    WindowListener* listener() const { return listener_; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    float pixelRatio() const override { return ratio_; }
    void setFrameRate(double fps) override;
    double frameRate() const override { return fps_; }
    // The page lays the canvas out, and a browser turns only with its device: nothing to do here.
    void setOrientation(Orientation) override {}
    void setFullScreen(bool on) override;
    bool fullScreen() const override { return fullScreen_; }
    void setCursor(Cursor cursor) override;
    void setTitle(const std::string& title) override;
    void setTextInput(bool on) override;
    bool hasGl() const override { return context_ != 0; }
    void present() override {}  // the browser shows what a frame drew

    // Follows the canvas's size and the pixel ratio (rotation, zoom, a new window size); called every frame.
    void followSize();
    bool contextLost() const { return lost_; }

    // Event handling, from the page's callbacks.
    bool mouse(int type, const EmscriptenMouseEvent& event);
    bool wheel(const EmscriptenWheelEvent& event);
    bool touches(int type, const EmscriptenTouchEvent& event);
    bool key(int type, const EmscriptenKeyboardEvent& event);
    void visibility(bool hidden);
    void loseContext();
    void restoreContext();
    void typed(const std::string& text);

private:
    void touch(int id, TouchPhase phase, float x, float y, bool mouse);
    void cancelTouches();
    template <typename Call>
    void tell(const char* what, Call call);

    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    WindowListener* listener_ = nullptr;
    double fps_ = 60;
    int width_ = 0, height_ = 0, drawableWidth_ = 0, drawableHeight_ = 0;
    float ratio_ = 1;
    double left_ = 0, top_ = 0;  // the canvas's place in the page
    bool fullScreen_ = false, hidden_ = false, lost_ = false, mouseDown_ = false;
    Cursor cursor_ = Cursor::Arrow;
    int mouseId_ = 0;
    std::map<long, int> fingers_;  // the page's touch identifier to our touch id
    TouchesDown touches_;
};

}  // namespace platform
