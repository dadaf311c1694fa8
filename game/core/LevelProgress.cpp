/*
 * Converts between the stored progress text and the entries per level. The three lists begin with
 * a comma, so index 0 is an empty field and level n sits at index n, while levels_ itself counts
 * from 0. With level 1 won at 500 points and 3 stars and level 2 open, the text is
 * "2|,500,|,3,|,replay,".
 */
#include "game/core/LevelProgress.h"

#include <algorithm>
#include <charconv>

#include "game/levels/SplitText.h"

namespace core {

namespace {

using levels::split;

// The whole text must be a number: "12a", an empty text or an overflow gives the fallback.
int number(std::string_view text, int fallback = 0) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

std::string_view element(const std::vector<std::string_view>& list, size_t n) {
    return n < list.size() ? list[n] : std::string_view();
}

}  // namespace

Progress Progress::read(std::string_view text, int levelMax) {
    std::vector<std::string_view> fields = split(text, '|');
    if (text.empty() || fields.size() != 4) fields = split(empty, '|');
    Progress progress;
    // Clamped before the loop, since this count bounds both the loop and the growth of levels_.
    progress.levelLast = std::clamp(number(fields[0], 2), 1, mostLevels);
    const auto scores = split(fields[1], ','), stars = split(fields[2], ','), replays = split(fields[3], ',');
    for (int n = 1; n <= progress.levelLast; ++n) {
        const std::string_view score = element(scores, n);
        if (score.empty()) continue;
        LevelProgress& entry = progress.at(n);
        entry.played = true;
        entry.score = number(score);
        entry.stars = std::clamp(number(element(stars, n)), 0, 3);
        entry.replay = std::string(element(replays, n));
    }
    // Cut only after reading: entries above the limit stay in levels_, but text() no longer writes
    // them.
    progress.levelLast = std::min(progress.levelLast, std::max(1, levelMax + 1));
    return progress;
}

std::string Progress::text() const {
    std::string scores, stars, replays;
    for (int n = 1; n <= levelLast; ++n) {
        const LevelProgress* entry = find(n);
        const bool played = entry && entry->played;
        scores += "," + (played ? std::to_string(entry->score) : std::string());
        stars += "," + (played ? std::to_string(entry->stars) : std::string());
        replays += "," + (played ? entry->replay : std::string());
    }
    return std::to_string(levelLast) + "|" + scores + "|" + stars + "|" + replays;
}

// Out-of-range levels land on the nearest valid entry. A later call that grows the list
// invalidates the reference.
LevelProgress& Progress::at(int level) {
    const size_t index = static_cast<size_t>(std::clamp(level, 1, mostLevels) - 1);
    if (index >= levels_.size()) levels_.resize(index + 1);
    return levels_[index];
}

const LevelProgress* Progress::find(int level) const {
    if (level < 1 || level > static_cast<int>(levels_.size())) return nullptr;
    return &levels_[level - 1];
}

}  // namespace core
