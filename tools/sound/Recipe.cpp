/*
 * Reads a recipe's text into a list of layers, and computes the curves that shape a layer over
 * time. Each line is sorted by its first word: a layer kind opens a layer with named settings, and
 * any other word must be a header line with one value. The settings common to the layers are read
 * first, then those of the kind, and only then is the line finished. Errors go through the source
 * text with their line number and end the reading.
 */
#include "tools/sound/Recipe.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "tools/sound/Pitch.h"
#include "tools/sound/SourceText.h"

namespace sound {

// An exponential sweep moves by equal ratios, which the ear hears as an even glide: halfway from
// 400 to 1600 it is at 800, where the linear one is at 1000. Ends that are not both above 0 have
// no usable ratio and take the linear path. Fractions outside 0 to 1 hold the nearer end.
double Sweep::at(double fraction) const {
    fraction = std::clamp(fraction, 0.0, 1.0);
    if (exponential && from > 0 && to > 0) return from * std::pow(to / from, fraction);
    return from + (to - from) * fraction;
}

// The time is counted anew from the start of each stage: a rise to 1, a hold at 1, then the fall.
// With a decay of 0.2, a point 0.1 seconds into it gives 10 to the power -1.5, about 0.03 or -30
// dB. An attack of 0 never reaches the division, since no time from 0 on is below it.
double Envelope::at(double t) const {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    t -= attack;
    if (t < hold) return 1;
    t -= hold;
    if (t >= decay) return 0;
    return std::pow(10.0, -3.0 * t / decay);  // -60 dB when the decay ends
}

namespace {

// Values are kept as plain int so that one table type and one lookup serve the different enums;
// readers cast back.
struct Named {
    std::string_view name;
    int value;
};

constexpr Named waves[] = {{"sine", int(Wave::Sine)},
                           {"triangle", int(Wave::Triangle)},
                           {"square", int(Wave::Square)},
                           {"saw", int(Wave::Saw)}};
constexpr Named filters[] = {{"lowpass", int(FilterKind::Lowpass)},
                             {"highpass", int(FilterKind::Highpass)},
                             {"bandpass", int(FilterKind::Bandpass)}};
constexpr Named curves[] = {{"exp", 1}, {"lin", 0}};
constexpr Named layers[] = {
    {"tone", int(LayerKind::Tone)}, {"noise", int(LayerKind::Noise)}, {"note", int(LayerKind::Note)}};

class RecipeReader {
public:
    RecipeReader(std::string_view text, const std::string& name) : text_(text, name) {}

    Recipe read() {
        for (const SourceLine& line : text_.lines()) {
            const auto layer = std::find_if(std::begin(layers), std::end(layers),
                                            [&](const Named& named) { return named.name == line.words[0]; });
            if (layer != std::end(layers))
                readLayer(line, LayerKind(layer->value));
            else
                readHeader(line);
        }
        if (recipe_.layers.empty())
            text_.fail(text_.lines().empty() ? 1 : text_.lines().back().number, "the recipe has no layer");
        return recipe_;
    }

private:
    void readHeader(const SourceLine& line) {
        const std::string& key = line.words[0];
        if (line.words.size() != 2) text_.fail(line, fmt::format("\"{}\" takes one value", key));
        const std::string& value = line.words[1];
        if (key == "level")
            recipe_.level = text_.number(line, value, -60, 0);
        else if (key == "room")
            recipe_.room = text_.number(line, value, 0, 1);
        else if (key == "length")
            recipe_.length = text_.number(line, value, 0.01, 30);
        else
            text_.fail(line, fmt::format("unknown line \"{}\": a recipe has tone, noise and note layers", key));
    }

    void readLayer(const SourceLine& line, LayerKind kind) {
        // Word 0 is the layer's kind, so the settings start at word 1.
        Settings s(text_, line, 1);
        Layer layer;
        layer.kind = kind;
        layer.line = line.number;
        layer.at = s.number("at", 0, 0, 30);
        layer.gain = s.number("gain", 0, -60, 24);
        layer.pan = s.number("pan", 0, -1, 1);
        layer.repeat = s.integer("repeat", 1, 1, 64);
        layer.every = s.number("every", 0.1, 0.001, 10);
        layer.step = s.number("step", 0, -48, 48);
        layer.fade = s.number("fade", 0, -60, 12);
        if (kind == LayerKind::Note)
            readNote(s, layer);
        else
            readSynth(s, layer);
        // Comes after the kind's own reader, so that each setting it knows has been asked for by
        // then.
        s.finish();
        recipe_.layers.push_back(std::move(layer));
    }

    void readNote(Settings& s, Layer& layer) {
        auto drum = s.text("drum");
        auto pitch = s.text("pitch");
        // A drum excludes program= as well as pitch=, because its name already gives the key.
        if (drum && (pitch || s.has("program"))) fail(s, "a note is a drum= or a program= with pitch=, not both");
        if (!drum && !pitch) fail(s, "a note needs pitch= or drum=");
        layer.drum = bool(drum);
        layer.program = s.integer("program", 1, 1, 128);
        // D5+A5 gives the keys 74 and 81 in one layer. A stray plus, as in "D5+", leaves an empty
        // name, which is refused as no note.
        for (const std::string& name : split(drum ? *drum : *pitch, '+')) {
            auto key = drum ? parseDrum(name) : parseKey(name);
            if (!key) fail(s, fmt::format("\"{}\" is no {}", name, drum ? "drum" : "note such as F#4"));
            layer.keys.push_back(*key);
        }
        layer.velocity = s.integer("velocity", 100, 1, 127);
        layer.length = s.number("length", 0.2, 0.001, 30);
    }

    void readSynth(Settings& s, Layer& layer) {
        layer.envelope.attack = s.number("attack", layer.envelope.attack, 0, 10);
        layer.envelope.hold = s.number("hold", 0, 0, 30);
        layer.envelope.decay = s.number("decay", layer.envelope.decay, 0.001, 30);
        if (auto filter = s.text("filter")) layer.filter = FilterKind(pick(s, filters, *filter, "filter"));
        // A filter and its cutoff must come together, and either one alone is an error. Without
        // them q= is not asked for.
        if (layer.filter != FilterKind::None || s.has("cutoff")) {
            if (layer.filter == FilterKind::None) fail(s, "cutoff= needs filter=");
            auto cutoff = s.text("cutoff");
            if (!cutoff) fail(s, "filter= needs cutoff=");
            layer.cutoff = sweep(s, *cutoff, false);
            layer.q = s.number("q", layer.q, 0.1, 30);
        }
        // Noise has no pitch, so the tone settings below are not read for it.
        if (layer.kind == LayerKind::Noise) return;
        if (auto wave = s.text("wave")) layer.wave = Wave(pick(s, waves, *wave, "wave"));
        auto pitch = s.text("pitch");
        if (!pitch) fail(s, "a tone needs pitch=");
        layer.pitch = sweep(s, *pitch, true);
        // Linear movement can be chosen for the pitch only; a cutoff sweep keeps the exponential
        // default.
        if (auto curve = s.text("curve")) layer.pitch.exponential = pick(s, curves, *curve, "curve") == 1;
        layer.sweep = s.number("sweep", 0, 0, 30);
        if (auto vibrato = s.text("vibrato")) pair(s, *vibrato, layer.vibratoRate, layer.vibratoDepth);
        if (auto fm = s.text("fm")) pair(s, *fm, layer.fmRatio, layer.fmIndex);
    }

    // "880", "A5" or a sweep "C5..C6"; notes become hertz.
    Sweep sweep(Settings& s, const std::string& text, bool notes) {
        // A single value becomes both ends, a sweep that stands still.
        size_t dots = text.find("..");
        std::string from = text.substr(0, dots);
        std::string to = dots == std::string::npos ? from : text.substr(dots + 2);
        return {frequency(s, from, notes), frequency(s, to, notes)};
    }

    // Trying the note first cannot swallow a number in hertz, because a key starts with a letter:
    // "A4" gives 440 through its key, and "440" falls through to the number. For a cutoff only the
    // number is accepted.
    double frequency(Settings& s, const std::string& word, bool notes) {
        if (notes)
            if (auto key = parseKey(word)) return keyToHertz(*key);
        return text_.number(s.line(), word, 1, 22000);
    }

    void pair(Settings& s, const std::string& text, double& first, double& second) {
        auto parts = split(text, ',');
        if (parts.size() != 2) fail(s, fmt::format("\"{}\" should be two numbers a,b", text));
        first = text_.number(s.line(), parts[0], 0, 100);
        second = text_.number(s.line(), parts[1], 0, 100);
    }

    // Taking the table by reference lets the compiler supply its size. An unknown word fails with
    // the list of choices, and since fail does not return, no value is needed after it.
    template <size_t n>
    int pick(Settings& s, const Named (&names)[n], const std::string& word, const char* what) {
        for (const Named& named : names)
            if (named.name == word) return named.value;
        std::string choices;
        for (const Named& named : names) choices += fmt::format("{}{}", choices.empty() ? "" : ", ", named.name);
        fail(s, fmt::format("{} \"{}\" should be one of {}", what, word, choices));
    }

    // Empty parts are kept, so "a++b" gives three parts with the middle one empty and the callers
    // notice a stray separator. There is always at least one part, even for empty text.
    static std::vector<std::string> split(const std::string& text, char at) {
        std::vector<std::string> parts;
        size_t from = 0;
        for (size_t next; (next = text.find(at, from)) != std::string::npos; from = next + 1)
            parts.push_back(text.substr(from, next - from));
        parts.push_back(text.substr(from));
        return parts;
    }

    [[noreturn]] void fail(Settings& s, const std::string& what) { text_.fail(s.line(), what); }

    SourceText text_;
    Recipe recipe_;
};

}  // namespace

Recipe parseRecipe(std::string_view text, const std::string& name) {
    return RecipeReader(text, name).read();
}

}  // namespace sound
