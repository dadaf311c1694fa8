/*
 * Adds a small reverb to a sound in place. Each side runs through four combs side by side, their
 * sum passes through two smearing filters in a row, and the result is mixed onto the dry signal.
 * The sound is lengthened beforehand, so that the echoes have frames to ring out in.
 */
#include "tools/sound/Room.h"

#include <array>
#include <vector>

namespace sound {
namespace {

constexpr double ringSeconds = 0.8;

// A feedback comb with a damped loop: the room's repeating reflections.
class Comb {
public:
    explicit Comb(size_t length) : buffer_(length, 0.0f) {}
    float process(float in) {
        float out = buffer_[at_];
        // Averaging with the previous value dulls the echo a little more on each trip round the
        // buffer. The weights add up to 1 and the feedback stays below 1, so the ring dies away.
        stored_ = out * 0.7f + stored_ * 0.3f;
        buffer_[at_] = in + stored_ * 0.78f;
        at_ = (at_ + 1) % buffer_.size();
        return out;
    }

private:
    std::vector<float> buffer_;
    size_t at_ = 0;
    float stored_ = 0;
};

// Smears the echoes into a wash without colouring them.
class Allpass {
public:
    explicit Allpass(size_t length) : buffer_(length, 0.0f) {}
    float process(float in) {
        float delayed = buffer_[at_];
        buffer_[at_] = in + delayed * 0.5f;
        at_ = (at_ + 1) % buffer_.size();
        return delayed - in;
    }

private:
    std::vector<float> buffer_;
    size_t at_ = 0;
};

// Prime-ish lengths, a little longer on the right, so that the two sides never ring together.
constexpr std::array<size_t, 4> combLengths{1117, 1187, 1279, 1361};
constexpr std::array<size_t, 2> allpassLengths{557, 443};
constexpr size_t rightSpread = 23;

std::vector<float> ring(const std::vector<float>& in, size_t spread) {
    // The filters start empty on each call, so nothing leaks from one side or one sound into the
    // next.
    std::vector<Comb> combs;
    for (size_t length : combLengths) combs.emplace_back(length + spread);
    std::vector<Allpass> passes;
    for (size_t length : allpassLengths) passes.emplace_back(length + spread);
    std::vector<float> out(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        float sum = 0;
        // A quarter each, so that the four combs together take in the input once.
        for (Comb& comb : combs) sum += comb.process(in[i] * 0.25f);
        for (Allpass& pass : passes) sum = pass.process(sum);
        out[i] = sum;
    }
    return out;
}

}  // namespace

void addRoom(Signal& signal, double wet) {
    if (wet <= 0) return;
    signal.resize(signal.frames() + secondsToFrames(ringSeconds));
    std::vector<float> left = ring(signal.left, 0), right = ring(signal.right, rightSpread);
    for (size_t i = 0; i < signal.frames(); ++i) {
        signal.left[i] += float(left[i] * wet);
        signal.right[i] += float(right[i] * wet);
    }
}

}  // namespace sound
