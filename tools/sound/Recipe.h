// A sound effect as written in a .recipe file: layers of tones, noise and instrument notes mixed into one sound.
//
//   level -16                                    # loudness to level the sound to
//   room 0.15                                    # how much of a small room to add
//   length 1.2                                   # cut (with a fade) after this many seconds
//   tone wave=sine pitch=C6..C7 attack=0.002 decay=0.3
//   noise filter=bandpass cutoff=2000..6000 q=2 decay=0.05 gain=-6
//   note program=108 pitch=D5+A5 velocity=100 length=0.2 at=0.05
//   note drum=woodhi repeat=3 every=0.07 step=2 fade=-3
//
// Every layer takes at= (seconds), gain= (dB), pan= (-1 to 1) and repeat=, every=, step= (semitones higher each
// time), fade= (dB each time). Tones and noise take attack=, hold= and decay= (seconds to fall by 60 dB) and an
// optional filter= lowpass|highpass|bandpass with cutoff= and q=. A tone takes wave= sine|triangle|square|saw,
// pitch= in hertz or as a note, a sweep a..b with curve= exp|lin over sweep= seconds, vibrato= rate,semitones and
// fm= ratio,index for bells and metal. A note takes program= (General MIDI, from 1) or drum=, pitch=, velocity=
// and length= (seconds held).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sound {

enum class LayerKind { Tone, Noise, Note };
enum class Wave { Sine, Triangle, Square, Saw };
enum class FilterKind { None, Lowpass, Highpass, Bandpass };

// A value that moves from `from` to `to` over the sweep time.
struct Sweep {
    double from = 0, to = 0;
    bool exponential = true;
    double at(double fraction) const;
};

struct Envelope {
    double attack = 0.002, hold = 0, decay = 0.2;
    double length() const { return attack + hold + decay; }
    double at(double seconds) const;
};

struct Layer {
    LayerKind kind = LayerKind::Tone;
    int line = 0;
    double at = 0, gain = 0, pan = 0;
    int repeat = 1;
    double every = 0.1, step = 0, fade = 0;

    Envelope envelope;
    FilterKind filter = FilterKind::None;
    Sweep cutoff{1000, 1000};
    double q = 0.707;

    Wave wave = Wave::Sine;
    Sweep pitch{440, 440};
    double sweep = 0;  // seconds; 0 sweeps over the whole envelope
    double vibratoRate = 0, vibratoDepth = 0;
    double fmRatio = 0, fmIndex = 0;

    int program = 1;
    bool drum = false;
    std::vector<int> keys;
    int velocity = 100;
    double length = 0.2;
};

struct Recipe {
    double level = -16;
    double room = 0;
    double length = 0;  // 0: as long as the layers ring
    std::vector<Layer> layers;
};

Recipe parseRecipe(std::string_view text, const std::string& name);

}  // namespace sound
