#include "game/core/Settings.h"

#include <algorithm>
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
    // The TOML reader assumes it never meets a NUL byte; none belongs in a settings file anyway.
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
        const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(nul), '\n');
        return fmt::format("{}:{}: a NUL byte, which no settings file holds", source, line);
    }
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
