/*
 * Builds small WAV and MP3 files in memory and plays them through SdlAudio on an SDL driver chosen
 * by name, so neither sound files nor a sound device are needed. The fixture's open() makes the
 * back end and decode() turns bytes into a Sound, running the queue that both share to deliver the
 * answer. From the Sound the tests start plays and watch what their handles report as plays stop,
 * channels run out, the sound is freed or the back end goes away.
 */
#include <cstdlib>
#include <cstring>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/SdlAudio.h"
#include "tests/platform/LogCapture.h"

using namespace platform;

namespace {

// A WAV file of 16-bit mono samples at 22050 Hz: a quiet square wave of `seconds`.
std::vector<uint8_t> squareWav(double seconds) {
    // Half a second gives 11025 samples, so 22050 bytes of data behind the 44-byte header.
    constexpr uint32_t rate = 22050, headerSize = 44;
    auto samples = static_cast<uint32_t>(seconds * rate);
    std::vector<uint8_t> bytes(headerSize + samples * 2);
    size_t at = 0;
    // WAV numbers are little-endian, so the low byte goes first: 22050 is 0x5622 and is written as
    // 22 56 00 00.
    auto put = [&](uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes[at++] = static_cast<uint8_t>(value >> (8 * i));
    };
    auto tag = [&](std::string_view text) {
        for (char c : text) bytes[at++] = static_cast<uint8_t>(c);
    };
    // The RIFF size leaves out its own tag and itself, 8 bytes, hence 36 and not 44 on top of the
    // data.
    tag("RIFF"), put(36 + samples * 2, 4), tag("WAVE");
    // Format chunk in its fixed order: length 16, PCM, one channel, sample rate, bytes per second,
    // bytes per sample frame, bits per sample.
    tag("fmt "), put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    tag("data"), put(samples * 2, 4);
    // As signed 16-bit values these are 1024 and -1024. The sign changes after 50 samples, so a
    // full wave takes 100 samples, about 220 Hz.
    for (uint32_t i = 0; i < samples; ++i) put((i / 50) % 2 ? 0x0400 : 0xFC00, 2);
    return bytes;
}

// Frames of MPEG-1 layer III at 128 kbit/s and 44.1 kHz (417 bytes each, 1152 samples) of silence.
std::vector<uint8_t> silentMp3(int frames) {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < frames; ++i) {
        size_t at = bytes.size();
        // resize() fills the frame with zeros, so only the four header bytes need writing. The
        // length is 144 * 128000 / 44100, rounded down to 417.
        bytes.resize(at + 417);
        bytes[at] = 0xFF, bytes[at + 1] = 0xFB, bytes[at + 2] = 0x90, bytes[at + 3] = 0x64;
    }
    return bytes;
}

// An audio back end on SDL's given driver ("dummy" mixes into nothing, an unknown one fails as a missing device).
class AudioTest : public testing::Test {
protected:
    std::unique_ptr<SdlAudio> open(const char* driver) {
        // The driver name is in the environment only while the back end is constructed, so a
        // test's choice does not leak into later ones.
        setenv("SDL_AUDIODRIVER", driver, 1);
        auto audio = std::make_unique<SdlAudio>(answers);
        unsetenv("SDL_AUDIODRIVER");
        return audio;
    }
    // Returns the decoded sound, or null for bytes that cannot be decoded. The callback writes to
    // locals by reference, which holds because answers.run() calls it before this function
    // returns.
    std::shared_ptr<Sound> decode(Audio& audio, std::vector<uint8_t> bytes, std::string* error = nullptr) {
        std::shared_ptr<Sound> sound;
        bool answered = false;
        audio.decode(std::move(bytes), [&](std::shared_ptr<Sound> s, std::string e) {
            sound = s;
            answered = true;
            if (error) *error = e;
        });
        EXPECT_FALSE(answered);  // never inside the call
        answers.run();
        EXPECT_TRUE(answered);
        return sound;
    }
    // A member of the fixture, so it outlives the back ends, which are locals of the test bodies
    // and are given this queue.
    CallQueue answers;
};

}  // namespace

TEST_F(AudioTest, SoundsPlayOnChannelsOfTheirOwnThatAnOldHandleCannotTouch) {
    auto audio = open("dummy");
    ASSERT_TRUE(audio->available());
    auto sound = decode(*audio, squareWav(0.5));
    ASSERT_TRUE(sound);
    EXPECT_NEAR(sound->seconds(), 0.5, 0.01);

    auto loop = sound->play(true, 0.5f);
    EXPECT_TRUE(loop->playing());
    loop->setVolume(0.2f);
    loop->stop();
    EXPECT_FALSE(loop->playing());

    // The old handle must act on its own play alone: stopping or muting it now may not reach the
    // play that took over its channel.
    auto next = sound->play(false, 1);  // most likely on the channel the loop had
    loop->stop();
    loop->setVolume(0);
    EXPECT_TRUE(next->playing());

    std::vector<std::shared_ptr<Channel>> plays;
    // When the channels have run out, play() still returns a handle, one that reports not playing,
    // so callers need no null check.
    for (int i = 0; i < 40; ++i) plays.push_back(sound->play(true, 0.1f));  // more than there are channels
    EXPECT_TRUE(plays.front()->playing());
    EXPECT_FALSE(plays.back()->playing());

    sound.reset();  // freeing a sound ends its plays
    EXPECT_FALSE(next->playing());
    EXPECT_FALSE(plays.front()->playing());
}

TEST_F(AudioTest, MP3FilesDecodeAndJunkIsAnError) {
    auto audio = open("dummy");
    auto sound = decode(*audio, silentMp3(100));
    ASSERT_TRUE(sound);
    // 100 frames of 1152 samples at 44.1 kHz last about 2.61 s; the tolerance of 0.05 s is a
    // little under two frames.
    EXPECT_NEAR(sound->seconds(), 100 * 1152 / 44100.0, 0.05);
    std::string error;
    EXPECT_FALSE(decode(*audio, {1, 2, 3, 4, 5, 6}, &error));
    EXPECT_NE(error, "");
    EXPECT_FALSE(decode(*audio, {}, &error));
}

TEST_F(AudioTest, WithoutASoundDeviceEverythingWorksSilently) {
    // Capturing starts before open(), since the message is expected as soon as the back end has
    // been made.
    LogCapture log;
    auto audio = open("no-such-device");
    EXPECT_FALSE(audio->available());
    EXPECT_TRUE(log.has("plays silently"));
    auto sound = decode(*audio, silentMp3(100));
    ASSERT_TRUE(sound);
    // The tolerance is far tighter than with a device: here the length has to match the frame
    // count exactly, though nothing can be played.
    EXPECT_NEAR(sound->seconds(), 100 * 1152 / 44100.0, 1e-9);
    auto play = sound->play(true, 1);
    EXPECT_FALSE(play->playing());
    play->setVolume(0.5f);
    play->stop();
    std::string error;
    EXPECT_FALSE(decode(*audio, {1, 2, 3}, &error));
    EXPECT_NE(error, "");
}

TEST_F(AudioTest, ASoundThatOutlivesTheDevicePlaysNothing) {
    auto audio = open("dummy");
    auto sound = decode(*audio, squareWav(0.2));
    ASSERT_TRUE(sound);
    auto play = sound->play(true, 1);
    // The back end goes first while a sound and a running play are still held. Both must stay
    // usable, and the sound must still know its length.
    audio.reset();
    EXPECT_FALSE(play->playing());
    EXPECT_FALSE(sound->play(false, 1)->playing());
    EXPECT_NEAR(sound->seconds(), 0.2, 0.01);
}
