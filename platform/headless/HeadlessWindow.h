// The window of the headless platform: it has a size and a frame rate but no pixels, and counts what is presented.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/Window.h"

namespace platform {

// Stands in for a real window by remembering what it is told. Most setters only store a value for
// the platform or a test to read back. setOrientation also swaps the sides and calls the turned_
// callback, while resize stores the new size silently and leaves telling the listener to its
// caller.
class HeadlessWindow : public Window {
public:
    HeadlessWindow(int width, int height) : width_(width), height_(height) {}

    void setListener(WindowListener* listener) override { listener_ = listener; }
    WindowListener* listener() const { return listener_; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    float pixelRatio() const override { return pixelRatio_; }
    // The lower bound keeps the rate above zero, since the platform divides by it to time its
    // frames.
    void setFrameRate(double fps) override { fps_ = std::clamp(fps, 1.0, 1000.0); }
    double frameRate() const override { return fps_; }
    void setOrientation(Orientation orientation) override {
        const bool wide = width_ > height_, tall = height_ > width_;
        // Leaves a window alone that already lies the right way, and a square one in both cases.
        // 800 x 600 asked for Portrait is wide, so it goes on and becomes 600 x 800.
        if ((orientation == Orientation::Landscape && !tall) || (orientation == Orientation::Portrait && !wide)) return;
        std::swap(width_, height_);
        // Called after the swap, so the callback reads the new size.
        if (turned_) turned_();
    }
    // Called when setOrientation has turned the window, for the platform to tell the listener.
    void onTurned(std::function<void()> turned) { turned_ = std::move(turned); }
    void setFullScreen(bool on) override { fullScreen_ = on; }
    bool fullScreen() const override { return fullScreen_; }
    void setCursor(Cursor cursor) override { cursor_ = cursor; }
    Cursor cursor() const { return cursor_; }
    void setTitle(const std::string& title) override { title_ = title; }
    void setTextInput(bool on) override { textInput_ = on; }
    bool textInput() const { return textInput_; }
    bool hasGl() const override { return false; }
    void present() override { ++presented_; }
    int presented() const { return presented_; }

    void resize(int width, int height, float pixelRatio) {
        width_ = width;
        height_ = height;
        pixelRatio_ = pixelRatio;
    }

private:
    // Not owned, and null until someone listens; whoever sets it must clear it before the listener
    // goes away.
    WindowListener* listener_ = nullptr;
    int width_, height_;
    float pixelRatio_ = 1;
    double fps_ = 60;
    bool fullScreen_ = false, textInput_ = false;
    Cursor cursor_ = Cursor::Arrow;
    std::string title_;
    int presented_ = 0;
    std::function<void()> turned_;
};

}  // namespace platform
