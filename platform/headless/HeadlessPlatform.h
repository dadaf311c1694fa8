// A platform without a window: time moves only when a test, the bot or the benchmark says, and input is fed by hand.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace platform {

class HeadlessPlatform : public Platform {
public:
    // Files come from config.assetFolder; the store lives in config.dataFolder, or in memory when that is empty.
    explicit HeadlessPlatform(PlatformConfig config);
    ~HeadlessPlatform() override;

    Window& window() override;
    Clock& clock() override;
    Files& files() override;
    Http& http() override;
    Store& store() override;
    Audio& audio() override;
    Clipboard& clipboard() override;
    Browser& browser() override;
    PageBridge& page() override;
    // Work runs in order on the frame thread, so that every step of a test is repeatable.
    Workers& workers() override;
    const DeviceFacts& device() const override;
    // Runs frames at the window's frame rate, as fast as the machine goes, until quit().
    int run() override;
    void quit(int code) override;

    // Moves the clock on by `seconds`, delivering pending answers and running every frame that falls due.
    void advance(double seconds);
    // Runs exactly one frame after moving the clock on by `seconds` (uneven frame times in tests); the regular frames
    // then go on from this one.
    void frame(double seconds);
    // Answers of files and requests that have arrived, without moving time.
    void deliver();

    void touch(TouchEvent event);
    void tap(float x, float y, int id = 0);
    void key(int code, bool shift = false, bool ctrl = false, bool alt = false);
    void text(const std::string& utf8);
    void resize(int width, int height, float pixelRatio = 1);
    void setActive(bool active);
    // The listener hears of the loss now and of the restored context at the start of the next frame.
    void loseContext();

    // What the game did to the world, for tests to read.
    const std::vector<std::string>& openedAddresses() const;
    const std::vector<std::string>& soundsPlayed() const;  // each play's length, as "1.25 s" or "1.25 s looping"
    int presentedFrames() const;

    // Replaces real HTTP (by default requests go out over the network stack, e.g. to a server on loopback).
    using HttpFake = std::function<HttpResponse(const HttpRequest&)>;
    void fakeHttp(HttpFake fake);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
