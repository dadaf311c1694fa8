/*
 * Turns presses of the two switches into hidden codes by comparing running press counts with pairs
 * read from the settings. Both counts must be equal at the moment of a sound press, so "3,2" fires
 * on the third sound press after exactly two music presses.
 */
#include "game/screens/ToggleCodes.h"

#include <charconv>

namespace screens {

namespace {

constexpr std::pair<int, int> unreachable = {-1, -1};
// In the order of ToggleCode, since soundPressed casts the index of a matching pair to that enum.
constexpr std::array<std::string_view, 4> keys = {"toggle_lives", "toggle_preview", "toggle_targets_key",
                                                  "toggle_version_key"};

bool readInt(std::string_view text, int& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // from_chars skips no spaces, hence the trimming; stopping before the end, as for "4x", counts
    // as a failure.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out >= 0;
}

}  // namespace

std::pair<int, int> readTogglePair(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return unreachable;
    std::pair<int, int> pair;
    if (!readInt(text.substr(0, comma), pair.first) || !readInt(text.substr(comma + 1), pair.second))
        return unreachable;
    return pair;
}

ToggleCodes::ToggleCodes(const core::Settings& settings) {
    for (size_t i = 0; i < keys.size(); ++i) pairs_[i] = readTogglePair(settings.text(keys[i]));
}

std::optional<ToggleCode> ToggleCodes::soundPressed(bool developer) {
    ++soundCounter;
    const std::pair<int, int> now = {soundCounter, musicCounter};
    for (size_t i = 0; i < pairs_.size(); ++i) {
        const auto code = static_cast<ToggleCode>(i);
        const bool developerOnly = code == ToggleCode::TargetsKey || code == ToggleCode::VersionKey;
        if (pairs_[i] != now || (developerOnly && !developer)) continue;
        clear();
        return code;
    }
    return std::nullopt;
}

}  // namespace screens
