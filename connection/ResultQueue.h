// The results still to deliver to the game server: entries "level|score|stars|packed history" in the order they
// were queued, stored joined by "||", and sent as one JSON batch.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace connection {

struct QueuedResult {
    int level = 0;
    std::string score, stars, replay;
};

class ResultQueue {
public:
    // Reads a stored queue; empty elements are skipped.
    static std::vector<std::string> read(std::string_view stored);
    static std::string text(const std::vector<std::string>& entries);
    static std::string entry(int level, int score, int stars, const std::string& replay);
    // An entry's fields, or none when it is malformed (fewer than four fields, or no level).
    static std::optional<QueuedResult> parse(std::string_view entry);
    // The `games` parameter: a JSON array of objects with score, win (1), level, stars and replay as texts.
    static std::string batch(const std::vector<QueuedResult>& results);
    // Takes one occurrence of each of `sent` out of `entries`.
    static void remove(std::vector<std::string>& entries, const std::vector<std::string>& sent);
};

}  // namespace connection
