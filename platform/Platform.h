// Everything the game gets from the system, in one bundle; each back end (sdl, headless, web) makes one.
#pragma once

#include <memory>
#include <string>

#include "platform/Audio.h"
#include "platform/Browser.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/PageBridge.h"
#include "platform/Store.h"
#include "platform/Window.h"
#include "platform/Workers.h"

namespace platform {

struct PlatformConfig {
    DeviceFacts device;
    std::string assetFolder;         // the baked assets
    std::string dataFolder;          // options and other files the game keeps
    int width = 1280, height = 720;  // the window's first logical size
    std::string title = "Tobrello";
};

class Platform {
public:
    virtual ~Platform() = default;
    virtual Window& window() = 0;
    virtual Clock& clock() = 0;
    virtual Files& files() = 0;
    virtual Http& http() = 0;
    virtual Store& store() = 0;
    virtual Audio& audio() = 0;
    virtual Clipboard& clipboard() = 0;
    virtual Browser& browser() = 0;
    virtual PageBridge& page() = 0;
    virtual Workers& workers() = 0;
    virtual const DeviceFacts& device() const = 0;
    // Runs frames and events until the window is closed or quit() is called; returns the exit code.
    virtual int run() = 0;
    virtual void quit(int code) = 0;
};

}  // namespace platform
