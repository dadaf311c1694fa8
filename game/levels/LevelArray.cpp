/*
 * Converts between comma-separated text and a list of integers without reporting errors. The
 * parser cuts the text at commas and hands the pieces to levelValue, which turns malformed ones
 * into 0, so one bad value does not shift the positions of those after it.
 */
#include "game/levels/LevelArray.h"

#include <cctype>
#include <climits>

namespace levels {

// For example " -12.7 " gives -12, while "12a" and ".5" give 0, the latter because a digit must
// come before the point.
int levelValue(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    size_t digits = i;
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        // Growth stops once the value is past the int range, so long long cannot overflow; the
        // remaining digits are still consumed for the end check below.
        if (value < INT_MAX + 1LL) value = value * 10 + (text[i] - '0');
    }
    if (i == digits) return 0;
    // What follows the whole part must be a fraction or blanks; anything else is not a number.
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        }
    }
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i != text.size()) return 0;
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

LevelArray parseLevelArray(std::string_view text) {
    LevelArray level;
    // Blank text gives an empty list, not a single 0; but "1,,2" gives 1, 0, 2 and "5," gives 5,
    // 0.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return level;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        level.push_back(levelValue(text.substr(start, comma == std::string_view::npos ? text.npos : comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return level;
}

std::string formatLevelArray(const LevelArray& level) {
    std::string out;
    for (size_t i = 0; i < level.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(level[i]);
    }
    return out;
}

}  // namespace levels
