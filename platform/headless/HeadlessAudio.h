// Sound without a device: decoding reads the MP3 frame headers for the length, and every play is written down.
#pragma once

#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/CallQueue.h"
#include "platform/Clock.h"

namespace platform {

class HeadlessAudio : public Audio {
public:
    HeadlessAudio(const Clock& clock, CallQueue& answers);
    void decode(std::vector<uint8_t> bytes, std::function<void(std::shared_ptr<Sound>, std::string)> done) override;
    bool available() const override { return true; }

    // One line per play: the sound's length as "1.25 s", with " looping" for a loop.
    const std::vector<std::string>& played() const { return *played_; }

private:
    const Clock& clock_;
    CallQueue& answers_;
    std::shared_ptr<std::vector<std::string>> played_;
};

}  // namespace platform
