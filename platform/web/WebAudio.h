// Sound in a page: the browser decodes MP3 and plays through Web Audio. Browsers let a page sound only after
// the player's first tap or key: until then short sounds are missed and loops wait to begin.
#pragma once

#include "platform/Audio.h"

namespace platform {

class WebAudio : public Audio {
public:
    void decode(std::vector<uint8_t> bytes,
                std::function<void(std::shared_ptr<Sound>, std::string error)> done) override;
    bool available() const override { return true; }
    void unlock() override;
};

}  // namespace platform
