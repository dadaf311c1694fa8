// Sound playback: decoded sounds played once or looping, each play a channel with its own volume.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Channel {
public:
    virtual ~Channel() = default;
    virtual void stop() = 0;
    virtual void setVolume(float volume) = 0;  // 0 to 1
    virtual bool playing() const = 0;
};

class Sound {
public:
    virtual ~Sound() = default;
    // Without a sound device this returns a channel that plays nothing.
    virtual std::shared_ptr<Channel> play(bool loop, float volume) = 0;
    virtual double seconds() const = 0;
};

class Audio {
public:
    virtual ~Audio() = default;
    // Decodes an MP3 file; the answer may come later (in a page it does). A null sound means it could not be read.
    virtual void decode(std::vector<uint8_t> bytes,
                        std::function<void(std::shared_ptr<Sound>, std::string error)> done) = 0;
    // False when there is no sound device: everything still works, silently.
    virtual bool available() const = 0;
    // A page may start sound only after the first tap; elsewhere this does nothing.
    virtual void unlock() {}
};

}  // namespace platform
