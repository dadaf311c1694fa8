#include "game/core/Settings.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#define TOML_EXCEPTIONS 0
#include <toml++/toml.h>

extern const std::string_view settingsToml;

namespace core {

namespace {

// A TOML value as one of ours, or nothing for the kinds settings do not hold (which the scanner keeps out).
std::optional<Settings::Value> fromToml(const toml::node& node) {
    if (auto s = node.as_string()) return Settings::Value(s->get());
    if (auto i = node.as_integer()) return Settings::Value(i->get());
    return std::nullopt;
}

// Settings files are written in one small flat grammar, and only text in it reaches the TOML reader, which
// goes astray on much of what lies outside: lines of comments, blanks, and `name = value`, where a value
// is a text in double quotes or a whole number, each maybe followed by a comment.
class SettingsScanner {
public:
    // What is wrong with the text, as "source:line: what", or "".
    static std::string problem(std::string_view text, std::string_view source) {
        size_t number = 1;
        for (size_t start = 0; start <= text.size(); ++number) {
            const size_t end = std::min(text.find('\n', start), text.size());
            std::string_view line = text.substr(start, end - start);
            if (end < text.size() && line.ends_with('\r')) line.remove_suffix(1);  // a Windows line end
            if (const char* what = SettingsScanner(line).lineProblem())
                return fmt::format("{}:{}: {}", source, number, what);
            start = end + 1;
        }
        return {};
    }

private:
    static constexpr const char* notAValue = "a value must be a text in double quotes or a whole number";
    static constexpr size_t mostDigits = 18;

    explicit SettingsScanner(std::string_view line) : line_(line) {}

    const char* lineProblem() {
        skipBlanks();
        if (atEnd()) return nullptr;
        if (peek() == '[') return "a section header, and settings have no sections";
        if (peek() == '#') return commentProblem();
        if (peek() == '"' || peek() == '\'') return "a setting's name is written without quotes";
        if (!isNameChar(peek())) return "a line must be a comment or name = value";
        while (!atEnd() && isNameChar(peek())) ++at_;
        skipBlanks();
        if (atEnd() || peek() != '=') return "the setting's name must be followed by \"=\" and its value";
        ++at_;
        skipBlanks();
        if (atEnd()) return "no value after \"=\"";
        const char* problem = peek() == '"' ? textProblem() : numberProblem();
        if (problem) return problem;
        skipBlanks();
        if (atEnd()) return nullptr;
        return peek() == '#' ? commentProblem() : "something other than a comment after the value";
    }

    // A text in double quotes, closed on its line, with the usual one-letter escapes.
    const char* textProblem() {
        constexpr std::string_view escapes = "\"\\btnfr";
        for (++at_; !atEnd(); ++at_) {
            const char c = peek();
            if (c == '"') {
                ++at_;
                return nullptr;
            }
            if (c == '\\') {
                if (++at_ == line_.size() || escapes.find(peek()) == std::string_view::npos)
                    return "a backslash in a text must begin one of \\\" \\\\ \\b \\t \\n \\f \\r";
            } else if (const char* problem = characterProblem()) {
                return problem;
            }
        }
        return "a text is not closed on its line";
    }

    // A whole number in decimal: a sign maybe, then digits, without a leading zero, and well inside 64 bits.
    const char* numberProblem() {
        if (peek() == '+' || peek() == '-') ++at_;
        const size_t digits = at_;
        while (!atEnd() && peek() >= '0' && peek() <= '9') ++at_;
        if (at_ == digits) return notAValue;
        if (line_[digits] == '0' && at_ - digits > 1) return "a whole number begins with a zero";
        if (at_ - digits > mostDigits) return "a whole number of more digits than a setting holds";
        return !atEnd() && !isBlank(peek()) && peek() != '#' ? notAValue : nullptr;
    }

    const char* commentProblem() {
        for (++at_; !atEnd(); ++at_)
            if (const char* problem = characterProblem()) return problem;
        return nullptr;
    }

    // The character at the cursor inside a text or comment: a tab or a printable one, in well-formed UTF-8.
    // The cursor is left on its last byte.
    const char* characterProblem() {
        const auto c = static_cast<unsigned char>(peek());
        if (c < 0x80) return (c < 0x20 && c != '\t') || c == 0x7f ? "a control character" : nullptr;
        const size_t length = utf8Length();
        if (length == 0) return "bytes that are not UTF-8";
        at_ += length - 1;
        return nullptr;
    }

    // The length of the well-formed UTF-8 sequence at the cursor, or 0: no overlong form, no surrogate,
    // nothing past U+10FFFF.
    size_t utf8Length() const {
        struct Lead {
            unsigned char first, last;  // the lead bytes of this row
            unsigned char low, high;    // the range of the byte after them
            size_t length;
        };
        constexpr Lead leads[] = {{0xc2, 0xdf, 0x80, 0xbf, 2}, {0xe0, 0xe0, 0xa0, 0xbf, 3}, {0xe1, 0xec, 0x80, 0xbf, 3},
                                  {0xed, 0xed, 0x80, 0x9f, 3}, {0xee, 0xef, 0x80, 0xbf, 3}, {0xf0, 0xf0, 0x90, 0xbf, 4},
                                  {0xf1, 0xf3, 0x80, 0xbf, 4}, {0xf4, 0xf4, 0x80, 0x8f, 4}};
        const auto byte = [&](size_t i) { return static_cast<unsigned char>(line_[at_ + i]); };
        for (const Lead& lead : leads) {
            if (byte(0) < lead.first || byte(0) > lead.last) continue;
            if (at_ + lead.length > line_.size() || byte(1) < lead.low || byte(1) > lead.high) return 0;
            for (size_t i = 2; i < lead.length; ++i)
                if (byte(i) < 0x80 || byte(i) > 0xbf) return 0;
            return lead.length;
        }
        return 0;
    }

    static bool isBlank(char c) { return c == ' ' || c == '\t'; }
    static bool isNameChar(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    }
    bool atEnd() const { return at_ >= line_.size(); }
    char peek() const { return line_[at_]; }
    void skipBlanks() {
        while (!atEnd() && isBlank(peek())) ++at_;
    }

    std::string_view line_;
    size_t at_ = 0;
};

const char* kindName(const Settings::Value& value) {
    constexpr const char* names[] = {"a text", "a whole number"};
    return names[value.index()];
}

}  // namespace

Settings Settings::defaults() {
    Settings settings;
    settings.values_.clear();
    const std::string error = settings.override(settingsToml, "built-in settings");
    if (!error.empty()) throw std::logic_error(error);
    return settings;
}

std::string Settings::override(std::string_view text, std::string_view source) {
    if (std::string problem = SettingsScanner::problem(text, source); !problem.empty()) return problem;
    toml::parse_result parsed = toml::parse(text, source);
    if (!parsed) {
        const auto& error = parsed.error();
        return fmt::format("{}:{}: {}", source, error.source().begin.line, error.description());
    }
    const bool building = values_.empty();
    for (auto&& [key, node] : parsed.table()) {
        const std::string name(key.str());
        const std::optional<Value> value = fromToml(node);
        if (!value) return fmt::format("{}: setting {} must be a text or a whole number", source, name);
        auto existing = values_.find(name);
        if (!building && existing == values_.end()) return fmt::format("{}: unknown setting {}", source, name);
        if (existing != values_.end() && existing->second.index() != value->index())
            return fmt::format("{}: setting {} must be {}", source, name, kindName(existing->second));
        values_[name] = *value;
    }
    return {};
}

std::string Settings::set(std::string_view key, std::string_view text) {
    auto existing = values_.find(key);
    if (existing == values_.end()) return fmt::format("unknown setting {}", key);
    if (existing->second.index() == 0) {
        existing->second = std::string(text);
        return {};
    }
    // One value of one key: a line break would let the text set other keys.
    if (text.find_first_of("\r\n") != std::string_view::npos)
        return fmt::format("setting {} must be {}", key, kindName(existing->second));
    return override(fmt::format("{} = {}", key, text), "launch argument");
}

const Settings::Value& Settings::at(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) throw std::logic_error(fmt::format("no setting {} in settings.toml", key));
    return found->second;
}

const std::string& Settings::text(std::string_view key) const {
    return std::get<std::string>(at(key));
}
int64_t Settings::integer(std::string_view key) const {
    return std::get<int64_t>(at(key));
}
bool Settings::has(std::string_view key) const {
    return values_.contains(key);
}

}  // namespace core
