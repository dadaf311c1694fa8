// The record of one play: level, level version, engine version and seed, then one move code per action.
// Replays read it back; a code that came from outside is checked before any of it is played.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace levels {

struct MoveCode {
    enum class Kind { Shuffle, Swap, Destroy };
    Kind kind = Kind::Shuffle;
    bool booster = false;  // a swap made with the swap booster
    int direction = 0;     // 0 right, 1 down, 2 left, 3 up
    int column = 0, row = 0;

    // "0", "dcr", "1dcr" or "9cr" as the history writes them.
    std::string text() const;
    // Reads a code as the replay does (row = h mod 10, column = h / 10 mod 10, rest = h / 100); none when
    // the text is not a number or names no action.
    static std::optional<MoveCode> read(std::string_view text);
    // Whether the cell and, for a swap, its partner lie on a board of that size.
    bool fits(int width, int height) const;
};

struct MoveHistory {
    int level = 0, levelVersion = 0, engineVersion = 0, seed = 0;
    std::vector<std::string> codes;  // as recorded, unread

    std::string text() const;
    // Splits an unpacked history at "|"; none when it has fewer than four fields or a field is not a whole number.
    static std::optional<MoveHistory> read(std::string_view text);
};

// Reads a packed replay code: the characters, the unpacked fields and every move code are checked.
// Returns none with `error` saying what is wrong.
std::optional<MoveHistory> readReplayCode(std::string_view code, std::string& error);

// A board position's values joined by "|" and packed. Values below 0 (the spawn rules' -1) cannot be
// written in the digits of a plain code, so such a position is written in a marked form that the
// reader recognises; positions without them pack exactly as before.
std::string packPosition(const std::vector<int>& values);
// None when the code is not a position code of at least `minimum` values.
std::optional<std::vector<int>> unpackPosition(std::string_view code, size_t minimum = 0);

}  // namespace levels
