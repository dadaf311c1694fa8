#include "platform/sdl/SdlPlatform.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include <SDL2/SDL.h>

#include "platform/Log.h"
#include "platform/PartsPlatform.h"
#include "platform/native/CurlHttp.h"
#include "platform/native/DiskFiles.h"
#include "platform/native/FileStore.h"
#include "platform/native/NativeBrowser.h"
#include "platform/native/NoPageBridge.h"
#include "platform/native/Paths.h"
#include "platform/native/SteadyClock.h"
#include "platform/native/ThreadWorkers.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {
namespace {

constexpr double millisecond = 0.001;
// Pictures decode on these while the frame thread goes on.
constexpr int workerThreads = 4;
constexpr int answerRounds = 16;
constexpr double minimisedWake = 0.5;
constexpr const char* softwareDrawingThreads = "4";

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

// What the desktop platform is made of, in the order it is made.
struct SdlParts {
    SdlParts(CallQueue& answers, const PlatformConfig& config, std::unique_ptr<SdlVideo> video,
             std::unique_ptr<SdlWindow> window)
        : video(std::move(video)),
          window(std::move(window)),
          files(config.assetFolder, answers),
          store(config.dataFolder.empty() ? defaultDataFolder() : config.dataFolder),
          audio(answers),
          clipboard(answers) {}
    ~SdlParts() { store.flush(); }

    std::unique_ptr<SdlVideo> video;
    std::unique_ptr<SdlWindow> window;
    SteadyClock clock;
    DiskFiles files;
    CurlHttp http;
    FileStore store;
    SdlAudio audio;
    SdlClipboard clipboard;
    NativeBrowser browser;
    NoPageBridge page;
    // A finished work wakes the loop, so that its answer need not wait for the next frame.
    ThreadWorkers workers{workerThreads, [] {
                              SDL_Event wake{};
                              wake.type = SDL_USEREVENT;
                              SDL_PushEvent(&wake);
                          }};
};

class SdlPlatform : public PartsPlatform<SdlParts> {
public:
    SdlPlatform(const PlatformConfig& config, std::unique_ptr<SdlVideo> video, std::unique_ptr<SdlWindow> window)
        : PartsPlatform(config.device, config, std::move(video), std::move(window)) {}

    void quit(int code) override {
        quitting_ = true;
        exitCode_ = code;
    }
    int run() override;

private:
    void waitUntil(double due);
    void deliver();
    void step(double now);

    bool quitting_ = false;
    int exitCode_ = 0;
};

// Handles events until `due`, sleeping in between. SDL waits in whole milliseconds, so the last of them is slept
// with the finer clock of the system.
void SdlPlatform::waitUntil(double due) {
    SDL_Event event;
    int rounds = 0;
    const bool minimized = parts_.window->minimized();
    while (!quitting_) {
        while (!quitting_ && SDL_PollEvent(&event)) {
            if (!parts_.window->handle(event)) quit(0);
        }
        if (minimized && !parts_.window->minimized()) return;  // back: the frames begin at once
        // Answers that are in go out now, between frames: a chain of reads and decodes need not wait a frame at
        // each link. The bound keeps a call that posts itself again from holding up the frames.
        if (!quitting_ && rounds < answerRounds && (!answers_.empty() || parts_.workers.answered())) {
            ++rounds;
            deliver();
            continue;
        }
        double left = due - parts_.clock.now();
        if (quitting_ || left <= 0) return;
        if (left > 2 * millisecond) {
            int wait = static_cast<int>((left - millisecond) / millisecond);
            if (SDL_WaitEventTimeout(&event, wait) && !parts_.window->handle(event)) quit(0);
        } else {
            std::this_thread::sleep_for(std::chrono::duration<double>(left));
        }
    }
}

void SdlPlatform::deliver() {
    answers_.run();
    parts_.workers.deliver();
}

void SdlPlatform::step(double now) {
    deliver();
    parts_.http.poll();
    frame(now);
}

int SdlPlatform::run() {
    quitting_ = false;
    double due = parts_.clock.now();
    while (!quitting_) {
        waitUntil(due);
        if (quitting_) break;
        double now = parts_.clock.now();
        if (parts_.window->minimized()) {
            // Nothing of a minimised game is seen and its engine stands still: no frames, only the answers that
            // come in, looked at now and then, until the window is back.
            deliver();
            parts_.http.poll();
            due = now + minimisedWake;
            continue;
        }
        due = pacer_.frameBegins(now, parts_.window->frameRate());
        step(now);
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
    // GL ES through EGL on X11 too: a driver that GLX cannot load ends the program inside Xlib with a page of
    // protocol errors, where EGL just answers that it cannot, and the game says so in its one line.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    setenv("EGL_LOG_LEVEL", "fatal", 0);  // and the driver's loader does not say it in lines of its own
    // Mesa's software renderer starts a drawing thread for every core, and at every frame they wait for each other:
    // on a busy machine the slowest sets the pace. A few keep the rate (measured: 53 frames a second for the
    // level's probe against 42 with fifteen, under the same load); the user's own setting stays.
    setenv("LP_NUM_THREADS", softwareDrawingThreads, 0);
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
