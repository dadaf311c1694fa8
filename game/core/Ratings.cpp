/*
 * Builds the starting leaderboards from fixed scores and the settings' lists, then lets later rows
 * replace them by level. Lookups hand out the stored rows themselves, not copies.
 */
#include "game/core/Ratings.h"

#include <string_view>

namespace core {

namespace {

// Empty parts in the middle are kept so that positions still match: "a,,b" gives three parts. A
// trailing comma adds none: "a," gives one.
std::vector<std::string> splitList(std::string_view text) {
    std::vector<std::string> parts;
    while (!text.empty()) {
        const size_t comma = text.find(',');
        parts.emplace_back(text.substr(0, comma));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return parts;
}

struct SampleLevel {
    int level;
    std::vector<int> scores;
};

const SampleLevel samples[] = {
    {1, {1000, 500, 300, 90}},
    {2, {22255, 15500, 15135, 14500}},
    {3, {19585, 18980, 18100}},
};

}  // namespace

Ratings Ratings::withSamples(const Settings& settings) {
    const auto ids = splitList(settings.text("sample_rating_ids"));
    const auto pictures = splitList(settings.text("sample_rating_pictures"));
    Ratings ratings;
    // Counts on across the levels: level 1 uses rows 0 to 3, so level 2 begins at row 4, named
    // "sample-5" when the id list is shorter.
    size_t row = 0;
    for (const SampleLevel& sample : samples) {
        auto& rows = ratings.byLevel_[sample.level];
        for (int score : sample.scores) {
            const std::string id = row < ids.size() ? ids[row] : "sample-" + std::to_string(row + 1);
            rows.push_back({id, row < pictures.size() ? pictures[row] : "", score});
            ++row;
        }
    }
    return ratings;
}

const std::vector<RatingRow>* Ratings::find(int level) const {
    auto found = byLevel_.find(level);
    // The pointer leads into the map, so a later store for the same level changes the rows behind
    // it.
    return found == byLevel_.end() ? nullptr : &found->second;
}

void Ratings::store(int level, std::vector<RatingRow> rows) {
    if (level <= 1) return;
    byLevel_[level] = std::move(rows);
}

}  // namespace core
