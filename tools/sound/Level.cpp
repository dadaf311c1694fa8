/*
 * Measures how loud a sound seems, scales it to a target loudness and trims silence from its ends.
 * Loudness comes from the power of both sides after two filters that weigh pitches roughly as the
 * ear does, taken over the whole sound or over its loudest stretch. Levelling applies one gain to
 * the whole signal, held back where the peak would pass the ceiling. Trimming judges silence
 * against the sound's own peak, so it works the same before or after levelling.
 */
#include "tools/sound/Level.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {
namespace {

constexpr double windowSeconds = 0.2, hopSeconds = 0.01;
constexpr double leadThreshold = -50;  // dB below the peak: quieter than this before the sound counts as silence
constexpr double tailThreshold = -60;
constexpr double leadBackoff = 0.0005;  // seconds kept before the first audible sample, for the onset's rise
constexpr double fadeSeconds = 0.012;

// Dividing by a0 up front saves a division on every sample. The object remembers two past inputs
// and outputs, so it serves one channel and one pass only.
class Biquad {
public:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
        : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}
    double process(double x) {
        double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
        return y;
    }

private:
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

Biquad presence() {  // a shelf of +4 dB above about 1.7 kHz
    // The exponent is over 40, not 20, because the shelf formula uses the square root of the
    // amplitude: about 1.26, whose square 1.58 is +4 dB.
    double gain = std::pow(10.0, 3.99984 / 40), w = 2 * std::numbers::pi * 1681.97 / sampleRate;
    double alpha = std::sin(w) / (2 * 0.7071752), c = std::cos(w), root = 2 * std::sqrt(gain) * alpha;
    return {gain * ((gain + 1) + (gain - 1) * c + root), -2 * gain * ((gain - 1) + (gain + 1) * c),
            gain * ((gain + 1) + (gain - 1) * c - root), (gain + 1) - (gain - 1) * c + root,
            2 * ((gain - 1) - (gain + 1) * c),           (gain + 1) - (gain - 1) * c - root};
}

Biquad bassCut() {  // a gentle high-pass near 38 Hz
    double w = 2 * std::numbers::pi * 38.1355 / sampleRate;
    double alpha = std::sin(w) / (2 * 0.5003270), c = std::cos(w);
    return {(1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}

std::vector<double> weightedPower(const Signal& signal) {
    std::vector<double> power(signal.frames());
    for (const std::vector<float>* side : {&signal.left, &signal.right}) {
        // Each side starts with fresh filters, or the end of the left side would ring into the
        // start of the right.
        Biquad shelf = presence(), cut = bassCut();
        for (size_t i = 0; i < power.size(); ++i) {
            double y = cut.process(shelf.process((*side)[i]));
            power[i] += y * y;
        }
    }
    return power;
}

void fadeOut(Signal& signal, size_t frames) {
    frames = std::min(frames, signal.frames());
    // One frame would divide by zero below. Three frames get gains of 1, 0.5 and 0, so the last
    // sample is exactly silent.
    if (frames < 2) return;
    size_t start = signal.frames() - frames;
    for (size_t i = 0; i < frames; ++i) {
        float gain = float(frames - 1 - i) / float(frames - 1);
        signal.left[start + i] *= gain;
        signal.right[start + i] *= gain;
    }
}

}  // namespace

double toDecibels(double gain) {
    // The logarithm of 0 has no finite value, so silence is given as -200.
    return gain > 0 ? 20 * std::log10(gain) : -200;
}

double loudness(const Signal& signal, bool loudest) {
    std::vector<double> power = weightedPower(signal);
    if (power.empty()) return -200;
    // Both sides of a full-scale sine add to a power of 1 (0.5 each), which is 0 dB here.
    auto decibels = [](double mean) { return mean > 0 ? 10 * std::log10(mean) : -200; };
    if (!loudest) {
        double sum = 0;
        for (double p : power) sum += p;
        return decibels(sum / double(power.size()));
    }
    // For a short sound the window shrinks to its length, but the mean at the end still divides by
    // the full 0.2 seconds: 0.05 seconds of steady power reads about 6 dB lower.
    size_t window = std::min(power.size(), secondsToFrames(windowSeconds)), hop = secondsToFrames(hopSeconds);
    double sum = 0, top = 0;
    for (size_t i = 0; i < window; ++i) sum += power[i];
    top = sum;
    // The sum slides along: what enters the window is added and what leaves is taken off, so no
    // window is summed anew. A sound of 0.3 seconds is judged at 11 places.
    for (size_t start = 0; start + window < power.size(); start += hop) {
        // The last hop is cut short so that the final window ends exactly at the end of the sound.
        size_t next = std::min(start + hop, power.size() - window);
        for (size_t i = start; i < next; ++i) sum += power[i + window] - power[i];
        top = std::max(top, sum);
    }
    // A sound shorter than the window is judged over the window, as the ear hears a blip as quieter.
    return decibels(top / double(secondsToFrames(windowSeconds)));
}

Levelled level(Signal& signal, double target, bool loudest) {
    Levelled result;
    double now = loudness(signal, loudest), peak = signal.peak();
    // Silence cannot be raised to any target, and its peak would divide by zero below, so the
    // signal stays as it is.
    if (peak <= 0) return result;
    // A sound at -22 with a target of -16 needs 6 dB, a gain of about 2.
    result.gain = std::pow(10.0, (target - now) / 20);
    double most = std::pow(10.0, peakCeiling / 20) / peak;
    if (result.gain > most) result.gain = most, result.limited = true;
    signal.scale(result.gain);
    // One gain shifts the loudness by its own decibels, so there is no need to measure again. When
    // limited, this falls short of the target.
    result.loudness = now + toDecibels(result.gain);
    return result;
}

void trimEffect(Signal& signal, double maxSeconds) {
    double peak = signal.peak();
    if (peak <= 0) return;
    auto audible = [&](size_t i, double threshold) {
        // The thresholds mean 0.0032 of the peak at the start and 0.001 at the end, so a fading
        // tail is kept longer than a quiet lead.
        double floor = peak * std::pow(10.0, threshold / 20);
        return std::fabs(signal.left[i]) > floor || std::fabs(signal.right[i]) > floor;
    };
    size_t first = 0;
    while (first < signal.frames() && !audible(first, leadThreshold)) ++first;
    // The smaller of the two is taken off because first is unsigned and would wrap round below 0.
    first -= std::min(first, secondsToFrames(leadBackoff));
    size_t last = signal.frames();
    while (last > first && !audible(last - 1, tailThreshold)) --last;
    // The limit counts from the trimmed start, and 0 or less means no limit.
    if (maxSeconds > 0) last = std::min(last, first + secondsToFrames(maxSeconds));
    signal.left = std::vector<float>(signal.left.begin() + long(first), signal.left.begin() + long(last));
    signal.right = std::vector<float>(signal.right.begin() + long(first), signal.right.begin() + long(last));
    // Fading comes after the cut, so a sound shortened by the limit also ends at zero without a
    // click.
    fadeOut(signal, secondsToFrames(fadeSeconds));
}

}  // namespace sound
