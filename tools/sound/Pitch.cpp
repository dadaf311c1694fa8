/*
 * Translates the words used in scores and recipes into MIDI key numbers, and keys into hertz. A
 * drum word is looked up in the kit table first and otherwise read as a note or number. A word
 * that fits nothing gives an empty result, which leaves the error message to the caller.
 */
#include "tools/sound/Pitch.h"

#include <charconv>
#include <cmath>
#include <string>

namespace sound {
namespace {

struct Drum {
    std::string_view name;
    int key;
};

// The kit keys the scores and recipes use; a number reaches any other.
constexpr Drum drums[] = {
    {"kick", 36},         {"rim", 37},        {"snare", 38},     {"clap", 39},      {"hat", 42},     {"pedalhat", 44},
    {"openhat", 46},      {"lowtom", 45},     {"midtom", 47},    {"hightom", 48},   {"crash", 49},   {"ride", 51},
    {"bell", 53},         {"tambourine", 54}, {"splash", 55},    {"cowbell", 56},   {"bongohi", 60}, {"bongolo", 61},
    {"congahi", 62},      {"congalo", 64},    {"timbalehi", 65}, {"timbalelo", 66}, {"agogohi", 67}, {"agogolo", 68},
    {"cabasa", 69},       {"shaker", 70},     {"claves", 75},    {"woodhi", 76},    {"woodlo", 77},  {"cuicahi", 78},
    {"mutetriangle", 80}, {"triangle", 81},   {"chimes", 84},    {"castanets", 85},
};

// Semitones above C, because octaves count from C while the letters start at A.
constexpr int letterSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    // The parser stops at the first character it cannot use, so checking the end refuses words
    // such as "4x".
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> parseKey(std::string_view word) {
    if (word.size() >= 2 && word[0] == 'k') {
        auto key = wholeNumber(word.substr(1));
        if (key && *key >= 0 && *key <= 127) return key;
        return std::nullopt;
    }
    if (word.empty() || word[0] < 'A' || word[0] > 'G') return std::nullopt;
    int step = letterSteps[word[0] - 'A'];
    size_t at = 1;
    if (at < word.size() && word[at] == '#')
        step += 1, ++at;
    else if (at < word.size() && word[at] == 'b')
        step -= 1, ++at;
    auto octave = wholeNumber(word.substr(at));
    if (!octave || *octave < -1 || *octave > 9) return std::nullopt;
    // Bb3 is step 11 - 1 = 10 in octave 3, so (3 + 1) * 12 + 10 = 58. The check that follows is
    // still needed: G#9 would be 128 and Cb-1 would be -1.
    int key = (*octave + 1) * 12 + step;
    if (key < 0 || key > 127) return std::nullopt;
    return key;
}

std::optional<int> parseDrum(std::string_view word) {
    for (const Drum& drum : drums)
        if (drum.name == word) return drum.key;
    return parseKey(word);
}

double keyToHertz(double key) {
    return 440.0 * std::pow(2.0, (key - 69.0) / 12.0);
}

}  // namespace sound
