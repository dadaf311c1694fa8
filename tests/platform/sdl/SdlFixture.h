// What the SDL tests share: a platform with a real window on the test display, and a listener that writes down
// what it hears.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlWindow.h"
#include "tests/platform/TempFolder.h"
#include "tests/platform/display/VirtualDisplay.h"

struct Recorder : platform::WindowListener {
    std::vector<std::string> events;
    int frames = 0;
    std::function<void()> onEachFrame;

    void onFrame(double) override {
        ++frames;
        if (onEachFrame) onEachFrame();
    }
    void onTouch(const platform::TouchEvent& e) override {
        static const char* phases[] = {"hover", "began", "moved", "ended", "cancelled"};
        events.push_back(fmt::format("touch {} {} {} {}{}", e.id, phases[static_cast<int>(e.phase)], e.x, e.y,
                                     e.mouse ? " mouse" : ""));
    }
    void onWheel(const platform::WheelEvent& e) override {
        events.push_back(fmt::format("wheel {} {} {}", e.x, e.y, e.delta));
    }
    void onKey(const platform::KeyEvent& e) override {
        events.push_back(fmt::format("key {} {}{}{}{} {}", e.code, e.down ? "down" : "up", e.shift ? " shift" : "",
                                     e.ctrl ? " ctrl" : "", e.alt ? " alt" : "", static_cast<uint32_t>(e.character)));
    }
    void onText(const std::string& text) override { events.push_back("text " + text); }
    void onResize(int w, int h, float ratio) override { events.push_back(fmt::format("resize {} {} {}", w, h, ratio)); }
    void onActivate(bool active) override { events.push_back(fmt::format("active {}", active)); }
    void onQuit() override { events.push_back("quit"); }

    bool saw(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }
};

class SdlTest : public testing::Test {
protected:
    static constexpr int displayAttempts = 4;
    void SetUp() override { open({}); }

    // Replaces the platform by one made with `config`; false when the test was skipped (or failed) for want of a
    // display or a window.
    bool open(platform::PlatformConfig config) {
        sdl.reset();
        opened(config);
        return sdl != nullptr;
    }
    platform::SdlWindow& window() { return dynamic_cast<platform::SdlWindow&>(sdl->window()); }
    SDL_Window* sdlWindow() { return window().sdlWindow(); }
    // Hands one event straight to the window, as SDL would.
    void send(SDL_Event event) {
        event.window.windowID = SDL_GetWindowID(sdlWindow());
        window().handle(event);
    }

    TempFolder data;
    Recorder recorder;
    std::unique_ptr<platform::Platform> sdl;

private:
    void opened(platform::PlatformConfig& config) {
        REQUIRE_DISPLAY();
        if (config.dataFolder.empty()) config.dataFolder = data.path().string();
        std::string error;
        // A busy machine may turn a connection to the display away for a moment: that alone is tried again, a few
        // times. A window or a GL context that cannot be made is a failure at once.
        for (int attempt = 1; attempt <= displayAttempts; ++attempt) {
            sdl = platform::createSdlPlatform(config, error);
            if (sdl || error.rfind("no display", 0) != 0) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(200 * attempt));
        }
        if (!sdl) SKIP_OR_FAIL("no window: " + error);
        window().setListener(&recorder);
    }
};
