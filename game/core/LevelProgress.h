// The player's best result of each level, kept on the device: score, stars and the packed move history,
// and their stored text "levelLast|,scores|,stars|,replays".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core {

struct LevelProgress {
    bool played = false;  // an empty entry has no result
    int score = 0;
    int stars = 0;
    std::string replay;  // the packed history of that play; empty when the result came from the server
};

class Progress {
public:
    // The stored text when nothing is stored yet: level 2 open, no results.
    static constexpr std::string_view empty = "2|,|,|,";
    // The highest level a stored text may open; anything above is absurd and read as this.
    static constexpr int mostLevels = 10000;

    // Reads a stored text; an empty or malformed text reads as `empty`. `levelLast` is kept at most `levelMax` + 1.
    static Progress read(std::string_view text, int levelMax);
    // The stored text for the levels 1 to levelLast.
    std::string text() const;

    int levelLast = 2;
    // The entry of a level (from 1), made empty when missing.
    LevelProgress& at(int level);
    const LevelProgress* find(int level) const;
    int size() const { return static_cast<int>(levels_.size()); }

private:
    std::vector<LevelProgress> levels_;
};

}  // namespace core
