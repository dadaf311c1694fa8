// The game's settings: every key of settings.toml with its default, overridden by a file given at launch.
// An unknown key, a value of the wrong kind or a malformed file is an error that names it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace core {

class Settings {
public:
    // Settings hold texts and whole numbers only.
    using Value = std::variant<std::string, int64_t>;

    // The built-in defaults (settings.toml, compiled in).
    static Settings defaults();
    // Reads settings text over these settings; returns "" or the one-line error (the key or line at fault).
    std::string override(std::string_view toml, std::string_view source);
    // Sets one key from text (a `name=value` given at launch or by a test); the text is read as the key's kind.
    std::string set(std::string_view key, std::string_view text);

    // The value of a key; asking for a key that settings.toml does not list is a programming error (it throws).
    const std::string& text(std::string_view key) const;
    int64_t integer(std::string_view key) const;
    bool has(std::string_view key) const;

private:
    std::map<std::string, Value, std::less<>> values_;
    const Value& at(std::string_view key) const;
};

}  // namespace core
