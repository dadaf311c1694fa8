// A stereo sound at the one sample rate of every asset, as floats where 1 is full scale.
#pragma once

#include <cstddef>
#include <vector>

namespace sound {

constexpr int sampleRate = 44100;

struct Signal {
    std::vector<float> left, right;

    size_t frames() const { return left.size(); }
    double seconds() const { return double(frames()) / sampleRate; }
    void resize(size_t frames) {
        left.resize(frames, 0.0f);
        right.resize(frames, 0.0f);
    }
    void scale(double gain);
    // Adds `other` from frame `at` on, growing this signal when it needs to.
    void mix(const Signal& other, size_t at, double gain = 1.0);
    double peak() const;
};

size_t secondsToFrames(double seconds);

}  // namespace sound
