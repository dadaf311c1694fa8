#include "platform/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <dlfcn.h>

#include "platform/Log.h"
#include "platform/Mp3Length.h"

namespace platform {

// What sounds and channels share with the device: whether it is open, and which play each channel now serves.
struct SdlAudio::Mixer {
    bool open = false;
    std::vector<uint64_t> plays;  // counts up on every play of a channel, so an old handle cannot touch a new play
    uint64_t nextPlay = 1;
};

namespace {

constexpr int channelCount = 32;

void ignoreAlsa(const char*, int, const char*, int, const char*, ...) {}

// ALSA writes a dozen lines to standard error when there is no sound card; our one warning says it all. SDL loads
// the library itself, later; loading it first lets us set its error handler.
void quietAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static void* library = dlopen("libasound.so.2", RTLD_LAZY);
    if (!library) return;
    if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler"))) {
        setHandler(&ignoreAlsa);
    }
}

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

class SilentChannel : public Channel {
public:
    void stop() override {}
    void setVolume(float) override {}
    bool playing() const override { return false; }
};

// A sound for a missing device: it knows its length and plays nothing.
class SilentSound : public Sound {
public:
    explicit SilentSound(double seconds) : seconds_(seconds) {}
    std::shared_ptr<Channel> play(bool, float) override { return std::make_shared<SilentChannel>(); }
    double seconds() const override { return seconds_; }

private:
    double seconds_;
};

class MixerChannel : public Channel {
public:
    MixerChannel(std::shared_ptr<SdlAudio::Mixer> mixer, int index, uint64_t play)
        : mixer_(std::move(mixer)), index_(index), play_(play) {}
    void stop() override {
        if (mine()) Mix_HaltChannel(index_);
    }
    void setVolume(float volume) override {
        if (mine()) Mix_Volume(index_, mixerVolume(volume));
    }
    bool playing() const override { return mine() && Mix_Playing(index_); }

private:
    bool mine() const { return mixer_->open && mixer_->plays[index_] == play_; }
    std::shared_ptr<SdlAudio::Mixer> mixer_;
    int index_;
    uint64_t play_;
};

class MixerSound : public Sound {
public:
    MixerSound(std::shared_ptr<SdlAudio::Mixer> mixer, Mix_Chunk* chunk)
        : mixer_(std::move(mixer)), chunk_(chunk), seconds_(chunkSeconds(*chunk)) {}
    ~MixerSound() override {
        Mix_FreeChunk(chunk_);  // halts the channels that play it; safe once the device is closed
    }
    std::shared_ptr<Channel> play(bool loop, float volume) override {
        if (!mixer_->open) return std::make_shared<SilentChannel>();  // the sound outlived the device
        int index = Mix_GroupAvailable(-1);
        if (index < 0) return std::make_shared<SilentChannel>();  // every channel is busy
        Mix_Volume(index, mixerVolume(volume));                   // before the play starts, so it never pops in loud
        if (Mix_PlayChannel(index, chunk_, loop ? -1 : 0) < 0) return std::make_shared<SilentChannel>();
        auto play = mixer_->nextPlay++;
        mixer_->plays[index] = play;
        return std::make_shared<MixerChannel>(mixer_, index, play);
    }
    double seconds() const override { return seconds_; }

private:
    // A decoded chunk holds samples in the device's format.
    static double chunkSeconds(const Mix_Chunk& chunk) {
        int rate = 0, channels = 0;
        Uint16 format = 0;
        if (!Mix_QuerySpec(&rate, &format, &channels)) return 0;
        double bytesPerSecond = static_cast<double>(rate) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
        return chunk.alen / bytesPerSecond;
    }

    std::shared_ptr<SdlAudio::Mixer> mixer_;
    Mix_Chunk* chunk_;
    double seconds_;
};

}  // namespace

SdlAudio::SdlAudio(CallQueue& answers) : answers_(answers), mixer_(std::make_shared<Mixer>()) {
    quietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning("no sound device ({}); the game plays silently", SDL_GetError());
        return;
    }
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) logWarning("no MP3 decoder: {}", Mix_GetError());
    subsystem_ = true;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // SDL's audio part stays up until the end: leaving it now would wait for its device watch to wake.
        logWarning("no sound device ({}); the game plays silently", Mix_GetError());
        return;
    }
    Mix_AllocateChannels(channelCount);
    mixer_->plays.assign(channelCount, 0);
    mixer_->open = true;
}

SdlAudio::~SdlAudio() {
    if (mixer_->open) {
        // Sounds may outlive the device: their channels then answer as stopped.
        mixer_->open = false;
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::available() const {
    return mixer_->open;
}

void SdlAudio::decode(std::vector<uint8_t> bytes, std::function<void(std::shared_ptr<Sound>, std::string)> done) {
    std::shared_ptr<Sound> sound;
    std::string error;
    if (!mixer_->open) {
        if (auto seconds = mp3Seconds(bytes)) sound = std::make_shared<SilentSound>(*seconds);
        if (!sound) error = "not an MP3 file";
    } else if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        error = "not a sound file";
    } else {
        // The mixer does not free its source when it cannot read it, so we close it ourselves.
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 0) : nullptr;
        if (chunk) {
            sound = std::make_shared<MixerSound>(mixer_, chunk);
        } else {
            error = Mix_GetError();
        }
        if (source) SDL_RWclose(source);
    }
    answers_.post([sound, error, done = std::move(done)] { done(sound, error); }).release();
}

}  // namespace platform
