// Sound through SDL_mixer: each sound decoded whole, each play on a mixer channel of its own volume.
#pragma once

#include <memory>

#include "platform/Audio.h"
#include "platform/CallQueue.h"

namespace platform {

class SdlAudio : public Audio {
public:
    // Opens the sound device; without one everything works and nothing is heard.
    explicit SdlAudio(CallQueue& answers);
    ~SdlAudio() override;

    void decode(std::vector<uint8_t> bytes, std::function<void(std::shared_ptr<Sound>, std::string)> done) override;
    bool available() const override;

    struct Mixer;

private:
    CallQueue& answers_;
    std::shared_ptr<Mixer> mixer_;
    bool subsystem_ = false;
};

}  // namespace platform
