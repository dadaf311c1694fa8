/*
 * Decodes and plays sounds by passing numbers to the page. The id of a decode first finds the
 * waiting callback and then, on success, stays the sound's own number until its WebSound is
 * destroyed. Channels are counted apart from sounds, so a channel and a sound may share a number.
 */
#include "platform/web/WebAudio.h"

#include <algorithm>

#include <emscripten/emscripten.h>

#include "platform/Log.h"
#include "platform/web/Waiting.h"
#include "platform/web/WebCalls.h"

namespace platform {
namespace {

using Decoded = std::function<void(std::shared_ptr<Sound>, std::string)>;

Waiting<Decoded>& waiting() {
    static Waiting<Decoded> decodes;
    return decodes;
}

int nextChannel = 1;

class WebChannel : public Channel {
public:
    explicit WebChannel(int id) : id_(id) {}
    ~WebChannel() override = default;  // a dropped handle leaves the sound playing to its end
    void stop() override { web_channel_stop(id_); }
    void setVolume(float volume) override { web_channel_volume(id_, std::clamp(volume, 0.0f, 1.0f)); }
    bool playing() const override { return web_channel_playing(id_) != 0; }

private:
    int id_;
};

class WebSound : public Sound {
public:
    WebSound(int id, double seconds) : id_(id), seconds_(seconds) {}
    ~WebSound() override { web_sound_forget(id_); }
    std::shared_ptr<Channel> play(bool loop, float volume) override {
        // The program picks the channel's number itself, so the handle is ready without an answer
        // from the page.
        const int channel = nextChannel++;
        web_sound_play(channel, id_, loop ? 1 : 0, std::clamp(volume, 0.0f, 1.0f));
        return std::make_shared<WebChannel>(channel);
    }
    double seconds() const override { return seconds_; }

private:
    int id_;
    double seconds_;
};

}  // namespace

void WebAudio::decode(std::vector<uint8_t> bytes, std::function<void(std::shared_ptr<Sound>, std::string)> done) {
    const int id = waiting().add(std::move(done));
    // `bytes` dies when decode returns, so the page's side has to take its copy during this call.
    web_sound_decode(id, bytes.data(), static_cast<int>(bytes.size()));
}

void WebAudio::unlock() {
    web_sound_unlock();
}

}  // namespace platform

// `micros` is the sound's length in microseconds; `error` is empty when it was decoded.
extern "C" EMSCRIPTEN_KEEPALIVE void web_sound_decoded(int id, int micros, const uint8_t*, int, const char* error) {
    // A second answer for the same id finds nothing and ends here.
    auto done = platform::waiting().take(id);
    if (!done) return;
    const std::string message = error ? error : "";
    std::shared_ptr<platform::Sound> sound;
    if (message.empty()) {
        // 2500000 microseconds become 2.5 seconds; from here on the WebSound's destructor forgets
        // the id.
        sound = std::make_shared<platform::WebSound>(id, micros / 1e6);
    } else {
        // No WebSound was made whose destructor would forget the id.
        web_sound_forget(id);
    }
    platform::guarded("sound", [&] { (*done)(std::move(sound), message); });
}
