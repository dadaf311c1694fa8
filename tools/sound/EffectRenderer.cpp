/*
 * Renders a recipe by walking its layers and their repeats and adding each one to a common mix at
 * its own start frame. Note layers go through the instrument synth, which places them in the
 * stereo field itself; the other kinds are synthesised as one channel from a wave or noise,
 * filtered, shaped by an envelope and then panned. The room comes last, over the whole mix. A
 * caller can ask beforehand whether a recipe has note layers and so needs a synth at all.
 */
#include "tools/sound/EffectRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "tools/sound/Filter.h"
#include "tools/sound/Pitch.h"
#include "tools/sound/Room.h"

namespace sound {
namespace {

constexpr double twoPi = 2 * std::numbers::pi;
constexpr double noteRing = 2.5;  // seconds an instrument may sound after its key is let go

// Every 20 dB is a factor of ten in amplitude: -20 gives 0.1 and -6 gives about 0.5.
double dbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}

// Softens the jump of a square or saw wave so that high notes do not alias.
double blep(double phase, double increment) {
    // Only the one sample on either side of the wrap is corrected. Just after it the value climbs
    // from -1 to 0: phase 0.01 with increment 0.04 gives t = 0.25 and -0.5625. Just before it the
    // value climbs from 0 to 1.
    if (phase < increment) {
        double t = phase / increment;
        return t + t - t * t - 1;
    }
    if (phase > 1 - increment) {
        double t = (phase - 1) / increment;
        return t * t + t + t + 1;
    }
    return 0;
}

// Expects phase in turns, from 0 up to but not including 1. Sine and triangle have no jump and
// need no correction.
double waveAt(Wave wave, double phase, double increment) {
    switch (wave) {
        case Wave::Sine: return std::sin(twoPi * phase);
        case Wave::Triangle: return 1 - 4 * std::fabs(phase - 0.5);
        case Wave::Saw: return 2 * phase - 1 - blep(phase, increment);
        case Wave::Square: {
            double square = phase < 0.5 ? 1 : -1;
            // A square jumps up at 0 and down at 0.5. Shifting the phase by half a turn puts the
            // second jump at the wrap, where blep can find it, and its sign is turned round.
            double half = phase + 0.5 - std::floor(phase + 0.5);
            return square + blep(phase, increment) - blep(half, increment);
        }
    }
    return 0;
}

// A repeatable noise, so that every build renders the same bytes.
class Noise {
public:
    // The shifts in next would stay at 0 forever from a state of 0; adding 1 keeps seed 0 away
    // from that.
    explicit Noise(unsigned seed) : state_(seed * 2654435761u + 1) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(int32_t(state_)) / 2147483648.0f;
    }

private:
    uint32_t state_;
};

std::vector<float> synthesise(const Layer& layer, double transpose, unsigned seed) {
    size_t frames = secondsToFrames(layer.envelope.length());
    std::vector<float> out(frames);
    Filter filter(layer.filter, layer.q);
    Noise noise(seed);
    // Without a sweep time of its own, the pitch curve is stretched over the whole envelope.
    double sweepTime = layer.sweep > 0 ? layer.sweep : layer.envelope.length();
    double ratio = std::pow(2.0, transpose / 12.0);
    double phase = 0, modPhase = 0;
    for (size_t i = 0; i < frames; ++i) {
        double t = double(i) / sampleRate;
        double envelope = layer.envelope.at(t);
        double sample;
        if (layer.kind == LayerKind::Noise) {
            sample = noise.next();
        } else {
            double hertz = layer.pitch.at(t / sweepTime) * ratio;
            if (layer.vibratoDepth > 0)
                hertz *= std::pow(2.0, layer.vibratoDepth * std::sin(twoPi * layer.vibratoRate * t) / 12.0);
            // Held at half the sample rate, the highest pitch that samples can carry.
            double increment = std::min(hertz / sampleRate, 0.5);
            double bent = phase;
            if (layer.fmIndex > 0) {
                // The phase counts turns, so the index in radians is divided by two pi: an index
                // of 2 bends it by up to 0.32 turns. The envelope scales the bend, so the tone
                // grows duller as it fades.
                bent += layer.fmIndex * envelope * std::sin(twoPi * modPhase) / twoPi;
                modPhase += increment * layer.fmRatio;
                modPhase -= std::floor(modPhase);
            }
            sample = waveAt(layer.wave, bent - std::floor(bent), increment);
            phase += increment;
            phase -= std::floor(phase);
        }
        // The cutoff moves with the transposition as well, which keeps the timbre alike on repeats
        // and is the only way a noise layer follows it.
        out[i] = filter.process(float(sample), layer.cutoff.at(t / layer.envelope.length()) * ratio) * float(envelope);
    }
    return out;
}

Signal pan(const std::vector<float>& mono, double position, double gain) {
    // Position runs from -1 to 1 and the angle from 0 to a quarter turn. The factor of root two
    // makes the centre 1 on both sides, while a hard side gets 1.41.
    double angle = (position + 1) * std::numbers::pi / 4;  // equal power across the field
    Signal out;
    out.resize(mono.size());
    for (size_t i = 0; i < mono.size(); ++i) {
        out.left[i] = float(mono[i] * std::cos(angle) * std::numbers::sqrt2 * gain);
        out.right[i] = float(mono[i] * std::sin(angle) * std::numbers::sqrt2 * gain);
    }
    return out;
}

Signal playNote(const Layer& layer, double transpose, GmSynth& synth) {
    ChannelSetup setup{layer.program, layer.drum, 127, int(std::lround(layer.pan * 63)), 0, 0};
    std::vector<NoteEvent> events;
    size_t off = secondsToFrames(layer.length);
    for (int key : layer.keys) {
        // The synth takes whole keys, so a fractional transposition is rounded: 2.4 moves a key by
        // 2.
        int moved = std::clamp(key + int(std::lround(transpose)), 0, 127);
        events.push_back({0, 0, moved, layer.velocity});
        events.push_back({off, 0, moved, 0});
    }
    return synth.render({setup}, events, off + secondsToFrames(noteRing));
}

}  // namespace

bool needsSynth(const Recipe& recipe) {
    for (const Layer& layer : recipe.layers)
        if (layer.kind == LayerKind::Note) return true;
    return false;
}

Signal renderEffect(const Recipe& recipe, GmSynth* synth) {
    Signal mix;
    for (const Layer& layer : recipe.layers) {
        for (int r = 0; r < layer.repeat; ++r) {
            double transpose = layer.step * r;
            double gain = dbToGain(layer.gain + layer.fade * r);
            // With at 0.1 and every 0.05, the third pass has r = 2 and starts at 0.2 seconds. Gain
            // and transposition step in the same way.
            size_t at = secondsToFrames(layer.at + layer.every * r);
            if (layer.kind == LayerKind::Note) {
                if (!synth) throw std::logic_error("a note layer needs the instrument synth");
                mix.mix(playNote(layer, transpose, *synth), at, gain);
            } else {
                unsigned seed = unsigned(layer.line * 64 + r);
                mix.mix(pan(synthesise(layer, transpose, seed), layer.pan, gain), at);
            }
        }
    }
    addRoom(mix, recipe.room);
    return mix;
}

}  // namespace sound
