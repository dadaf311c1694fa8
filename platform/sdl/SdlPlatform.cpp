#include "platform/sdl/SdlPlatform.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include <SDL2/SDL.h>

#include "platform/CallQueue.h"
#include "platform/FramePacer.h"
#include "platform/Log.h"
#include "platform/native/CurlHttp.h"
#include "platform/native/DiskFiles.h"
#include "platform/native/FileStore.h"
#include "platform/native/NativeBrowser.h"
#include "platform/native/NoPageBridge.h"
#include "platform/native/Paths.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {
namespace {

using Steady = std::chrono::steady_clock;
constexpr double millisecond = 0.001;

class SteadyClock : public Clock {
public:
    double now() const override { return std::chrono::duration<double>(Steady::now() - start_).count(); }
    int64_t wallMillis() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

private:
    Steady::time_point start_ = Steady::now();
};

class SdlClipboard : public Clipboard {
public:
    explicit SdlClipboard(CallQueue& answers) : answers_(answers) {}
    void setText(const std::string& text) override {
        if (SDL_SetClipboardText(text.c_str()) != 0) logWarning("cannot copy: {}", SDL_GetError());
    }
    void getText(std::function<void(std::string)> done) override {
        answers_
            .post([done = std::move(done)] {
                char* text = SDL_GetClipboardText();
                std::string copy = text ? text : "";
                SDL_free(text);
                done(copy);
            })
            .release();
    }

private:
    CallQueue& answers_;
};

// Owns SDL's video part for as long as the platform lives.
struct SdlVideo {
    bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    ~SdlVideo() {
        if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        SDL_Quit();
    }
};

class SdlPlatform : public Platform {
public:
    SdlPlatform(const PlatformConfig& config, std::unique_ptr<SdlVideo> video, std::unique_ptr<SdlWindow> window)
        : device_(config.device),
          video_(std::move(video)),
          window_(std::move(window)),
          files_(config.assetFolder, answers_),
          store_(config.dataFolder.empty() ? defaultDataFolder() : config.dataFolder),
          audio_(answers_),
          clipboard_(answers_) {}

    ~SdlPlatform() override { store_.flush(); }

    Window& window() override { return *window_; }
    Clock& clock() override { return clock_; }
    Files& files() override { return files_; }
    Http& http() override { return http_; }
    Store& store() override { return store_; }
    Audio& audio() override { return audio_; }
    Clipboard& clipboard() override { return clipboard_; }
    Browser& browser() override { return browser_; }
    PageBridge& page() override { return page_; }
    const DeviceFacts& device() const override { return device_; }
    void quit(int code) override {
        quitting_ = true;
        exitCode_ = code;
    }
    int run() override;

private:
    void waitUntil(double due);
    void frame(double now);

    DeviceFacts device_;
    std::unique_ptr<SdlVideo> video_;
    std::unique_ptr<SdlWindow> window_;
    CallQueue answers_;
    SteadyClock clock_;
    DiskFiles files_;
    CurlHttp http_;
    FileStore store_;
    SdlAudio audio_;
    SdlClipboard clipboard_;
    NativeBrowser browser_;
    NoPageBridge page_;
    FramePacer pacer_;
    bool quitting_ = false;
    int exitCode_ = 0;
};

// Handles events until `due`, sleeping in between. SDL waits in whole milliseconds, so the last of them is slept
// with the finer clock of the system.
void SdlPlatform::waitUntil(double due) {
    SDL_Event event;
    while (!quitting_) {
        while (!quitting_ && SDL_PollEvent(&event)) {
            if (!window_->handle(event)) quit(0);
        }
        double left = due - clock_.now();
        if (quitting_ || left <= 0) return;
        if (left > 2 * millisecond) {
            int wait = static_cast<int>((left - millisecond) / millisecond);
            if (SDL_WaitEventTimeout(&event, wait) && !window_->handle(event)) quit(0);
        } else {
            std::this_thread::sleep_for(std::chrono::duration<double>(left));
        }
    }
}

void SdlPlatform::frame(double now) {
    answers_.run();
    http_.poll();
    if (auto* listener = window_->listener()) {
        guarded("frame", [&] { listener->onFrame(now); });
    }
}

int SdlPlatform::run() {
    quitting_ = false;
    double due = clock_.now();
    while (!quitting_) {
        waitUntil(due);
        if (quitting_) break;
        double now = clock_.now();
        due = pacer_.frameBegins(now, window_->frameRate());
        frame(now);
    }
    return exitCode_;
}

// The video drivers that show something on a screen. Left to itself SDL would fall back to drawing off screen,
// unseen. Wayland cannot be reached without a runtime folder, and its library would say so on its own line.
std::string screenDrivers() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && *runtime ? "x11,wayland,KMSDRM" : "x11,KMSDRM";
}

}  // namespace

std::unique_ptr<Platform> createSdlPlatform(const PlatformConfig& config, std::string& error) {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // the mouse is a touch of its own
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // and fingers make no mouse events
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");  // a game in a window, not a full-screen one
    SDL_SetHint(SDL_HINT_VIDEODRIVER, screenDrivers().c_str());     // SDL_VIDEODRIVER still has the last word
    auto video = std::make_unique<SdlVideo>();
    std::unique_ptr<SdlWindow> window;
    if (!video->ok) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")";
    } else {
        window = SdlWindow::create(config.title, config.width, config.height, error);
    }
    if (!window) {
        std::replace(error.begin(), error.end(), '\n', ' ');  // the caller prints it as one line
        return nullptr;
    }
    return std::make_unique<SdlPlatform>(config, std::move(video), std::move(window));
}

}  // namespace platform
