// The leaderboards of levels: rows of social id, picture and score, by level. Levels 1 to 3 start with
// sample rows; the server's rows replace them, except on level 1, which keeps its samples.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/Settings.h"

namespace core {

struct RatingRow {
    std::string id;
    std::string picture;  // an address; empty when the picture comes from the social id
    int score = 0;
};

class Ratings {
public:
    // The samples of levels 1 to 3, their ids and pictures from the settings.
    static Ratings withSamples(const Settings& settings);

    // The rows of a level, or null when there are none (not even an empty list).
    const std::vector<RatingRow>* find(int level) const;
    // An empty list for a level without one, so that an answer is waited for only once.
    std::vector<RatingRow>& at(int level) { return byLevel_[level]; }
    // The server's rows; level 1 never takes them.
    void store(int level, std::vector<RatingRow> rows);

private:
    std::map<int, std::vector<RatingRow>> byLevel_;
};

}  // namespace core
