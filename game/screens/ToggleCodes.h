// The hidden codes of the top bar's switches: counted presses of the sound and the music switch that give
// lives, open every level for preview, or press a developer key for one player.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/core/Settings.h"

namespace screens {

enum class ToggleCode { Lives, Preview, TargetsKey, VersionKey };

class ToggleCodes {
public:
    // The count pairs from the settings ("sound,music" each).
    explicit ToggleCodes(const core::Settings& settings);
    ToggleCodes(std::array<std::pair<int, int>, 4> pairs) : pairs_(pairs) {}

    // A music press only counts.
    void musicPressed() { ++musicCounter; }
    // A sound press counts, then tests the codes in order; the first match clears both counts. The last two
    // codes match only for the fixed developer player (`developer`).
    std::optional<ToggleCode> soundPressed(bool developer);
    void clear() { soundCounter = musicCounter = 0; }

    int soundCounter = 0, musicCounter = 0;

private:
    std::array<std::pair<int, int>, 4> pairs_;
};

// Reads "S,M" as a pair; a text that is not two numbers gives a pair nobody can press.
std::pair<int, int> readTogglePair(std::string_view text);

}  // namespace screens
