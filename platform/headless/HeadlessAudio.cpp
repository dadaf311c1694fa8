/*
 * Imitates sound output by time alone: decoding measures an MP3's length, and playing notes a line
 * in a shared record and returns a channel that compares its end with the clock. The sounds share
 * ownership of the record but only refer to the clock, which must outlive them and their channels.
 */
#include "platform/headless/HeadlessAudio.h"

#include <limits>

#include <fmt/format.h>

#include "platform/Mp3Length.h"

namespace platform {
namespace {

// Plays for the sound's length on the headless clock, or until stopped when it loops.
class HeadlessChannel : public Channel {
public:
    HeadlessChannel(const Clock& clock, double end) : clock_(clock), end_(end) {}
    // Zero is already past on a clock that reads zero or more, so playing() turns false at once,
    // even for a loop.
    void stop() override { end_ = 0; }
    void setVolume(float volume) override { volume_ = volume; }
    bool playing() const override { return clock_.now() < end_; }

private:
    const Clock& clock_;
    double end_;
    float volume_ = 1;
};

class HeadlessSound : public Sound {
public:
    HeadlessSound(const Clock& clock, double seconds, std::shared_ptr<std::vector<std::string>> played)
        : clock_(clock), seconds_(seconds), played_(std::move(played)) {}
    std::shared_ptr<Channel> play(bool loop, float volume) override {
        played_->push_back(fmt::format("{:.2f} s{}", seconds_, loop ? " looping" : ""));
        // A 2.5 s sound started at 10 ends at 12.5; a loop's infinite end is never reached.
        auto end = loop ? std::numeric_limits<double>::infinity() : clock_.now() + seconds_;
        auto channel = std::make_shared<HeadlessChannel>(clock_, end);
        channel->setVolume(volume);
        return channel;
    }
    double seconds() const override { return seconds_; }

private:
    const Clock& clock_;
    double seconds_;
    std::shared_ptr<std::vector<std::string>> played_;
};

}  // namespace

HeadlessAudio::HeadlessAudio(const Clock& clock, CallQueue& answers)
    : clock_(clock), answers_(answers), played_(std::make_shared<std::vector<std::string>>()) {}

void HeadlessAudio::decode(std::vector<uint8_t> bytes, std::function<void(std::shared_ptr<Sound>, std::string)> done) {
    auto seconds = mp3Seconds(bytes);
    std::shared_ptr<Sound> sound;
    // Unreadable bytes leave the sound null, which also selects the error text below.
    if (seconds) sound = std::make_shared<HeadlessSound>(clock_, *seconds, played_);
    // Without release() the temporary handle would cancel the answer at the end of this statement.
    answers_.post([sound, done = std::move(done)] { done(sound, sound ? "" : "not an MP3 file"); }).release();
}

}  // namespace platform
