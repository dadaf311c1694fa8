#include "game/core/Settings.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fmt/format.h>
#define TOML_EXCEPTIONS 0
#include <toml++/toml.h>

extern const std::string_view settingsToml;

namespace core {

namespace {

// A TOML value as one of ours, or nothing for tables, arrays and dates.
std::optional<Settings::Value> fromToml(const toml::node& node) {
    if (auto s = node.as_string()) return Settings::Value(s->get());
    if (auto i = node.as_integer()) return Settings::Value(i->get());
    if (auto d = node.as_floating_point()) return Settings::Value(d->get());
    if (auto b = node.as_boolean()) return Settings::Value(b->get());
    return std::nullopt;
}

// Whether a value written without quotes is one that settings hold: true, false, or a plain decimal number
// ("12", "-3", "0.25", "1e-3", digits grouped with "_"). The TOML reader's other forms are never needed here.
bool plainValue(std::string_view value) {
    if (value == "true" || value == "false") return true;
    size_t i = value.starts_with('+') || value.starts_with('-') ? 1 : 0;
    auto digits = [&] {
        const size_t from = i;
        while (i < value.size() && (std::isdigit(static_cast<unsigned char>(value[i])) || value[i] == '_')) ++i;
        return i > from && value[from] != '_';
    };
    if (!digits()) return false;
    if (i < value.size() && value[i] == '.' && (++i, !digits())) return false;
    if (i < value.size() && (value[i] == 'e' || value[i] == 'E')) {
        ++i;
        if (i < value.size() && (value[i] == '+' || value[i] == '-')) ++i;
        if (!digits()) return false;
    }
    return i == value.size();
}

// The line of the first thing the TOML reader cannot be trusted with, or 0: a NUL byte, a byte past ASCII
// outside texts and comments (TOML allows neither), and tables, arrays and inline tables (settings have none,
// and their readers assume them well formed). It goes astray on them instead of refusing them.
size_t firstBadByteLine(std::string_view text) {
    enum class In { Bare, Comment, Basic, Literal, MultiBasic, MultiLiteral } in = In::Bare;
    constexpr std::string_view threeQuotes = R"(""")", threeApostrophes = "'''";
    size_t line = 1;
    bool lineStart = true;    // only blanks so far on this line, outside any text
    bool valueStart = false;  // only blanks since the line's "=": where a value's text may begin
    bool equalsSeen = false;  // the line has had its "="
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const std::string_view rest = text.substr(i);
        if (c == '\0') return line;
        if (c == '\n') {
            ++line;
            if (in == In::Comment || in == In::Basic || in == In::Literal) in = In::Bare;
            lineStart = in == In::Bare;
            valueStart = equalsSeen = false;
            continue;
        }
        const bool blank = c == ' ' || c == '\t' || c == '\r';
        // Settings hold no tables, arrays or inline tables, whose readers go astray on broken ones, and no value
        // without quotes but a plain number or true or false.
        if (in == In::Bare && (lineStart || valueStart) && (c == '[' || c == '{')) return line;
        if (in == In::Bare && valueStart && !blank && c != '"' && c != '\'' && c != '#') {
            const size_t end = std::min(text.find_first_of(" \t\r\n#", i), text.size());
            if (!plainValue(text.substr(i, end - i))) return line;
            i = end - 1;
            valueStart = false;
            continue;
        }
        // A text begins only where TOML lets one: a quoted key at the line's start, or a value after "=" (the
        // only place for a text of several lines).
        const bool valueMayStart = valueStart, textMayStart = lineStart || valueStart;
        lineStart = lineStart && blank;
        if (in == In::Bare) {
            valueStart = (c == '=' && !equalsSeen) || (valueStart && blank);
            equalsSeen = equalsSeen || c == '=';
        }
        switch (in) {
            case In::Bare:
                if (static_cast<unsigned char>(c) >= 0x80) return line;
                if (c == '#') {
                    in = In::Comment;
                } else if (valueMayStart && (rest.starts_with(threeQuotes) || rest.starts_with(threeApostrophes))) {
                    in = c == '"' ? In::MultiBasic : In::MultiLiteral;
                    i += 2;
                } else if (textMayStart && (c == '"' || c == '\'')) {
                    in = c == '"' ? In::Basic : In::Literal;
                }
                break;
            case In::Basic:
            case In::MultiBasic:
                if (c == '\\') {
                    // An escape names an ASCII character; the reader takes anything else for a blank to test,
                    // and so it does with what follows a backslash that ends a line.
                    if (i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80) return line;
                    const size_t next = text.find_first_not_of(" \t\r\n", i + 1);
                    if (in == In::MultiBasic && next != std::string_view::npos && next > i + 1 &&
                        static_cast<unsigned char>(text[next]) >= 0x80)
                        return line;
                    ++i;
                } else if (in == In::Basic ? c == '"' : rest.starts_with(threeQuotes)) {
                    i += in == In::Basic ? 0 : 2;
                    in = In::Bare;
                }
                break;
            case In::Literal:
            case In::MultiLiteral:
                if (in == In::Literal ? c == '\'' : rest.starts_with(threeApostrophes)) {
                    i += in == In::Literal ? 0 : 2;
                    in = In::Bare;
                }
                break;
            case In::Comment: break;
        }
    }
    return 0;
}

const char* kindName(const Settings::Value& value) {
    constexpr const char* names[] = {"text", "integer", "number", "true or false"};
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
    if (const size_t line = firstBadByteLine(text))
        return fmt::format("{}:{}: a NUL byte, a character past ASCII outside a text or a comment, or a table", source,
                           line);
    toml::parse_result parsed = toml::parse(text, source);
    if (!parsed) {
        const auto& error = parsed.error();
        return fmt::format("{}:{}: {}", source, error.source().begin.line, error.description());
    }
    const bool building = values_.empty();
    for (auto&& [key, node] : parsed.table()) {
        const std::string name(key.str());
        std::optional<Value> value = fromToml(node);
        if (!value) return fmt::format("{}: setting {} must be a text, a number or true/false", source, name);
        auto existing = values_.find(name);
        if (!building && existing == values_.end()) return fmt::format("{}: unknown setting {}", source, name);
        if (existing != values_.end()) {
            // An integer may stand where a number is wanted.
            if (existing->second.index() == 2 && value->index() == 1)
                value = Value(static_cast<double>(std::get<int64_t>(*value)));
            if (existing->second.index() != value->index())
                return fmt::format("{}: setting {} must be {}", source, name, kindName(existing->second));
        }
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
double Settings::real(std::string_view key) const {
    return std::get<double>(at(key));
}
bool Settings::flag(std::string_view key) const {
    return std::get<bool>(at(key));
}
bool Settings::has(std::string_view key) const {
    return values_.contains(key);
}

}  // namespace core
