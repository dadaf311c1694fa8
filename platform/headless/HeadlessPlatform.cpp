/*
 * Plays the part of a device for code that runs without one: time is a number moved by hand, and
 * services answer from memory, disk or network. Everything lives in State, whose services share
 * one CallQueue. advance and frame set the clock, call deliver to run waiting answers, then
 * runFrame to call the listener, so a frame sees what arrived before it. Input methods skip the
 * queue and call the listener at once. run is a loop of advance, one frame a turn, until quit.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <chrono>
#include <cmath>

#include "platform/CallQueue.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessWindow.h"
#include "platform/native/CurlHttp.h"
#include "platform/native/DiskFiles.h"
#include "platform/native/FileStore.h"
#include "platform/native/MemoryStore.h"
#include "platform/native/NoPageBridge.h"

namespace platform {
namespace {

// Starts at 0 and moves only when the platform is told to; the calendar moves with it from the real start.
class HeadlessClock : public Clock {
public:
    double now() const override { return now_; }
    // Rounds to the nearest millisecond: at now_ = 1/60 the 16.67 ms become start_ + 17.
    int64_t wallMillis() const override { return start_ + static_cast<int64_t>(std::llround(now_ * 1000)); }
    double now_ = 0;

private:
    // Read once at construction; from then on the machine's own clock has no influence on
    // wallMillis.
    int64_t start_ =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
};

class HeadlessClipboard : public Clipboard {
public:
    explicit HeadlessClipboard(CallQueue& answers) : answers_(answers) {}
    void setText(const std::string& text) override { text_ = text; }
    void getText(std::function<void(std::string)> done) override {
        // The text is copied when it is asked for, so a setText before the delivery does not
        // change this answer. The handle is released because nobody here keeps it to cancel the
        // call.
        answers_.post([text = text_, done = std::move(done)] { done(text); }).release();
    }

private:
    CallQueue& answers_;
    std::string text_;
};

// Opens nothing: an accepted address is added to the list that openedAddresses shows, and a
// refused one leaves no trace there.
class HeadlessBrowser : public Browser {
public:
    bool open(const std::string& url) override {
        if (!isWebAddress(url)) return false;
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

// Real HTTP, unless a test has put a fake in its place; the fake answers on the next delivery.
class HeadlessHttp : public Http {
public:
    explicit HeadlessHttp(CallQueue& answers) : answers_(answers) {}
    Handle request(HttpRequest request, std::function<void(HttpResponse)> done) override {
        // Decided per request: changing the fake later leaves requests already made as they are,
        // since a queued call carries its own copy of the fake. The fake itself runs at delivery,
        // not here.
        if (!fake) return real.request(std::move(request), std::move(done));
        return answers_.post(
            [fake = fake, request = std::move(request), done = std::move(done)] { done(fake(request)); });
    }
    CurlHttp real;
    HeadlessPlatform::HttpFake fake;

private:
    CallQueue& answers_;
};

std::unique_ptr<Store> makeStore(const std::string& folder) {
    if (folder.empty()) return std::make_unique<MemoryStore>();
    return std::make_unique<FileStore>(folder);
}

// The character a key press produces, or 0 for none. Letters follow shift: keys::A + 2 gives 'c',
// or 'C' with shift. A digit's code is returned as its character, and a digit with shift gives 0.
char32_t typed(int code, bool shift) {
    if (code >= keys::A && code < keys::A + 26) return static_cast<char32_t>((shift ? 'A' : 'a') + code - keys::A);
    if (code >= keys::Digit0 && code < keys::Digit0 + 10 && !shift) return static_cast<char32_t>(code);
    return code == keys::Space ? U' ' : 0;
}

}  // namespace

struct HeadlessPlatform::State {
    // The parameter hides the member of the same name and has been moved from after the first
    // initialiser, so the later ones must read this->config.
    explicit State(PlatformConfig config)
        : config(std::move(config)),
          window(this->config.width, this->config.height),
          files(this->config.assetFolder, answers),
          http(answers),
          store(makeStore(this->config.dataFolder)),
          audio(clock, answers),
          clipboard(answers),
          workers(answers) {}

    // Order matters here: members are built from top to bottom and destroyed in reverse. config
    // comes first because others are built from it, and answers and clock stand above the services
    // that keep references to them.
    PlatformConfig config;
    CallQueue answers;
    HeadlessWindow window;
    HeadlessClock clock;
    DiskFiles files;
    HeadlessHttp http;
    std::unique_ptr<Store> store;
    HeadlessAudio audio;
    HeadlessClipboard clipboard;
    HeadlessBrowser browser;
    NoPageBridge page;
    QueueWorkers workers;
    // Frames fall due at frameBase + n / rate, counted from the last change of rate or uneven frame.
    double frameBase = 0, rateOfBase = 0;
    int64_t framesSinceBase = 0;
    bool contextLost = false, quitting = false;
    int exitCode = 0;

    // When the next regular frame is due. Counting frames from a base, instead of adding periods,
    // keeps rounding errors from piling up. After a rate change the base first moves to the last
    // frame: 60 frames at 60 per second put it at 1 s, so at 30 per second the next is due at 1 +
    // 1/30. rateOfBase is 0 until the first call, which therefore skips that division.
    double nextFrameAt() {
        if (window.frameRate() != rateOfBase) {
            if (rateOfBase > 0) frameBase += static_cast<double>(framesSinceBase) / rateOfBase;
            framesSinceBase = 0;
            rateOfBase = window.frameRate();
        }
        return frameBase + static_cast<double>(framesSinceBase + 1) / rateOfBase;
    }

    // Calls the current listener, or nobody when none is set. The listener is looked up again for
    // each call, so one replaced during a callback gets the next call.
    template <typename Call>
    void tell(const char* what, Call call) {
        if (auto* listener = window.listener()) guarded(what, [&] { call(*listener); });
    }

    void runFrame() {
        if (contextLost) {
            // Cleared before the call, so that a loss reported from inside the handler stays
            // pending for the following frame.
            contextLost = false;
            tell("context restore", [](WindowListener& l) { l.onContextRestored(); });
        }
        tell("frame", [&](WindowListener& l) { l.onFrame(clock.now_); });
    }
};

HeadlessPlatform::HeadlessPlatform(PlatformConfig config) : state_(std::make_unique<State>(std::move(config))) {
    auto& s = *state_;
    // setOrientation may be called from inside a listener callback, so the resize is queued
    // instead of nested in it. The size is read at delivery: two turns before that are both
    // reported with the final size. Capturing the State by reference works because it stays at one
    // heap address.
    s.window.onTurned([&s] {
        s.answers
            .post([&s] {
                const int w = s.window.width(), h = s.window.height();
                const float ratio = s.window.pixelRatio();
                s.tell("resize", [&](WindowListener& l) { l.onResize(w, h, ratio); });
            })
            .release();
    });
}
// Defined here because unique_ptr needs the complete State to delete it, and the header only
// declares it.
HeadlessPlatform::~HeadlessPlatform() = default;

Window& HeadlessPlatform::window() {
    return state_->window;
}
Clock& HeadlessPlatform::clock() {
    return state_->clock;
}
Files& HeadlessPlatform::files() {
    return state_->files;
}
Http& HeadlessPlatform::http() {
    return state_->http;
}
Store& HeadlessPlatform::store() {
    return *state_->store;
}
Audio& HeadlessPlatform::audio() {
    return state_->audio;
}
Clipboard& HeadlessPlatform::clipboard() {
    return state_->clipboard;
}
Browser& HeadlessPlatform::browser() {
    return state_->browser;
}
PageBridge& HeadlessPlatform::page() {
    return state_->page;
}
Workers& HeadlessPlatform::workers() {
    return state_->workers;
}
const DeviceFacts& HeadlessPlatform::device() const {
    return state_->config.device;
}

int HeadlessPlatform::run() {
    auto& s = *state_;
    // Clears an earlier quit so that run can be used again. Each turn of the loop then advances
    // exactly to the next due frame.
    s.quitting = false;
    while (!s.quitting) advance(s.nextFrameAt() - s.clock.now_);
    return s.exitCode;
}

// Takes effect when the loops next look: the current frame finishes first. The flag stays set
// until run clears it, so until then advance moves the clock without running frames.
void HeadlessPlatform::quit(int code) {
    state_->quitting = true;
    state_->exitCode = code;
}

// From 0 at 60 frames a second, advance(0.05) runs frames at 1/60, 2/60 and 3/60 and leaves the
// clock at 0.05.
void HeadlessPlatform::advance(double seconds) {
    auto& s = *state_;
    double end = s.clock.now_ + seconds;
    // A frame due within a nanosecond of the end belongs to this step, whatever the rounding of n / rate.
    for (double due = s.nextFrameAt(); due <= end + 1e-9 && !s.quitting; due = s.nextFrameAt()) {
        // The clock is set before the delivery, so answers and the frame read the same time. A
        // rate changed by either one counts from this frame on, because nextFrameAt first adds the
        // frames so far at the old rate.
        s.clock.now_ = due;
        deliver();
        ++s.framesSinceBase;
        s.runFrame();
    }
    // The last frame may have been due up to a nanosecond after the end; max keeps the clock from
    // stepping back then.
    s.clock.now_ = std::max(s.clock.now_, end);
    deliver();
}

void HeadlessPlatform::frame(double seconds) {
    auto& s = *state_;
    s.clock.now_ += seconds;
    deliver();
    // Makes this frame the new base: after frame(0.1) from 0 at 60 per second, the next regular
    // frame is due at 0.1 + 1/60.
    s.frameBase = s.clock.now_;
    s.framesSinceBase = 0;
    s.runFrame();
}

// Queued answers run first, then the real HTTP transfers move on; neither waits for the network.
void HeadlessPlatform::deliver() {
    state_->answers.run();
    state_->http.real.poll();
}

void HeadlessPlatform::touch(TouchEvent event) {
    state_->tell("touch", [&](WindowListener& l) { l.onTouch(event); });
}

// Both events come at the same clock time with no frame between them, so a listener that acts on
// touches only in onFrame finds the tap already over.
void HeadlessPlatform::tap(float x, float y, int id) {
    touch({.id = id, .phase = TouchPhase::Began, .x = x, .y = y});
    touch({.id = id, .phase = TouchPhase::Ended, .x = x, .y = y});
}

void HeadlessPlatform::key(int code, bool shift, bool ctrl, bool alt) {
    KeyEvent event{.code = code, .down = true, .shift = shift, .ctrl = ctrl, .alt = alt};
    // With ctrl or alt held the key is a command and carries no character: ctrl with C arrives as
    // a code alone. The release event below repeats the character of the press.
    event.character = ctrl || alt ? 0 : typed(code, shift);
    state_->tell("key", [&](WindowListener& l) { l.onKey(event); });
    event.down = false;
    state_->tell("key", [&](WindowListener& l) { l.onKey(event); });
}

void HeadlessPlatform::text(const std::string& utf8) {
    // Text is dropped unless the window has text input switched on. Calls to key have no such
    // condition.
    if (!state_->window.textInput()) return;
    state_->tell("text", [&](WindowListener& l) { l.onText(utf8); });
}

void HeadlessPlatform::resize(int width, int height, float pixelRatio) {
    // The window takes the new size first, so a listener that asks it during onResize sees the
    // values it was given.
    state_->window.resize(width, height, pixelRatio);
    state_->tell("resize", [&](WindowListener& l) { l.onResize(width, height, pixelRatio); });
}

void HeadlessPlatform::setActive(bool active) {
    state_->tell("activation", [&](WindowListener& l) { l.onActivate(active); });
}

void HeadlessPlatform::loseContext() {
    // A flag, not a count: several losses before the next frame bring one restore.
    state_->contextLost = true;
    state_->tell("context loss", [](WindowListener& l) { l.onContextLost(); });
}

// The reference stays tied to the live list, so addresses opened later show up in it too.
const std::vector<std::string>& HeadlessPlatform::openedAddresses() const {
    return state_->browser.opened;
}
const std::vector<std::string>& HeadlessPlatform::soundsPlayed() const {
    return state_->audio.played();
}
int HeadlessPlatform::presentedFrames() const {
    return state_->window.presented();
}

// An empty function brings real HTTP back for the requests that follow.
void HeadlessPlatform::fakeHttp(HttpFake fake) {
    state_->http.fake = std::move(fake);
}

}  // namespace platform
