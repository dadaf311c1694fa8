// One level as a flat list of integers, and reading such a list from the texts of the level server's document.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace levels {

using LevelArray = std::vector<int>;

// Length of the older form: a 14-value header and a 9 x 9 board, without blocks.
constexpr int LegacyLength = 95;
constexpr int HeaderLength = 16, LegacyHeaderLength = 14;

inline bool isLegacy(const LevelArray& level) {
    return level.size() == LegacyLength;
}
inline int cellStart(const LevelArray& level) {
    return isLegacy(level) ? LegacyHeaderLength : HeaderLength;
}

// A text read as a level value: not a number reads as 0, a fraction is cut toward zero, and the
// value is clamped to the int range.
int levelValue(std::string_view text);
// A comma-separated list of such texts (blanks around values are ignored).
LevelArray parseLevelArray(std::string_view text);
// The values joined by commas, as a source line or a document stores them.
std::string formatLevelArray(const LevelArray& level);

}  // namespace levels
