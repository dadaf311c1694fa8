/*
 * Cuts a source into numbered lines of words, then reads those words as numbers or key=value
 * settings, turning faults into a ParseError that reads name:line: message. A reader builds
 * Settings from one line, asks for the keys it knows, which marks them as used, and calls finish
 * last to report what is left over. Settings keeps references to the text and the line, so both
 * must outlive it.
 */
#include "tools/sound/SourceText.h"

#include <charconv>
#include <sstream>

#include <fmt/format.h>

namespace sound {

ParseError::ParseError(const std::string& source, int line, const std::string& what)
    : std::runtime_error(fmt::format("{}:{}: {}", source, line, what)), line_(line) {}

SourceText::SourceText(std::string_view text, std::string name) : name_(std::move(name)) {
    std::istringstream in{std::string(text)};
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        // A comment starts at a '#' that begins a word, so sharps such as F#4 stay notes.
        for (size_t at = raw.find('#'); at != std::string::npos; at = raw.find('#', at + 1)) {
            if (at == 0 || raw[at - 1] == ' ' || raw[at - 1] == '\t') {
                raw.erase(at);
                break;
            }
        }
        SourceLine line{number, {}};
        std::istringstream words(raw);
        for (std::string word; words >> word;) line.words.push_back(word);
        // Blank and comment-only lines are dropped but still counted, so the numbers in messages
        // match the file.
        if (!line.words.empty()) lines_.push_back(std::move(line));
    }
}

void SourceText::fail(const SourceLine& line, const std::string& what) const {
    fail(line.number, what);
}

void SourceText::fail(int line, const std::string& what) const {
    throw ParseError(name_, line, what);
}

double SourceText::number(const SourceLine& line, const std::string& word, double low, double high) const {
    double value = 0;
    // from_chars stops at the first character that does not fit, so the end is compared too: "12x"
    // parses as 12 but is refused. It also ignores the locale, so the decimal sign is always a
    // point.
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) fail(line, fmt::format("\"{}\" is no number", word));
    if (value < low || value > high) fail(line, fmt::format("{} lies outside {} to {}", word, low, high));
    return value;
}

int SourceText::integer(const SourceLine& line, const std::string& word, int low, int high) const {
    int value = 0;
    // "4.5" stops at the point and is refused; a value too big for int sets the error and gets the
    // same message.
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        fail(line, fmt::format("\"{}\" is no whole number", word));
    if (value < low || value > high) fail(line, fmt::format("{} lies outside {} to {}", word, low, high));
    return value;
}

Settings::Settings(const SourceText& text, const SourceLine& line, size_t first) : text_(text), line_(line) {
    for (size_t i = first; i < line.words.size(); ++i) {
        const std::string& word = line.words[i];
        size_t equals = word.find('=');
        // "=5" and "size=" both fail. Only the first '=' splits, so "a=b=c" has the value "b=c".
        if (equals == std::string::npos || equals == 0 || equals + 1 == word.size())
            text.fail(line, fmt::format("\"{}\" should be key=value", word));
        std::string key = word.substr(0, equals);
        if (has(key)) text.fail(line, fmt::format("\"{}\" is given twice", key));
        pairs_.emplace_back(key, word.substr(equals + 1));
    }
    // One flag for each pair, at the same index, so this waits until the pairs are complete.
    used_.assign(pairs_.size(), false);
}

bool Settings::has(const std::string& key) const {
    for (const auto& pair : pairs_)
        if (pair.first == key) return true;
    return false;
}

// Reading a key marks it as used, whereas has() does not: a key that was only tested for still
// fails in finish().
std::optional<std::string> Settings::text(const std::string& key) {
    for (size_t i = 0; i < pairs_.size(); ++i) {
        if (pairs_[i].first == key) {
            used_[i] = true;
            return pairs_[i].second;
        }
    }
    return std::nullopt;
}

double Settings::number(const std::string& key, double fallback, double low, double high) {
    auto value = text(key);
    // The fallback is returned as it is, without the range check.
    return value ? text_.number(line_, *value, low, high) : fallback;
}

int Settings::integer(const std::string& key, int fallback, int low, int high) {
    auto value = text(key);
    return value ? text_.integer(line_, *value, low, high) : fallback;
}

void Settings::finish() const {
    for (size_t i = 0; i < pairs_.size(); ++i)
        if (!used_[i]) text_.fail(line_, fmt::format("unknown setting \"{}\"", pairs_[i].first));
}

}  // namespace sound
