/*
 * Converts the queue of undelivered results between its stored text, its single entries and the
 * JSON batch for the server. It holds no state: the caller owns the entries and passes them in,
 * and an entry's exact text is also what identifies it when it is removed.
 */
#include "connection/ResultQueue.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "connection/SoapReply.h"
#include "connection/UserRecord.h"

namespace connection {

std::vector<std::string> ResultQueue::read(std::string_view stored) {
    std::vector<std::string> entries;
    while (!stored.empty()) {
        const size_t at = stored.find("||");
        if (at != 0) entries.emplace_back(stored.substr(0, at));
        // The last element has no separator after it: substr has already taken the rest of the
        // text, so the loop ends here.
        if (at == std::string_view::npos) break;
        stored.remove_prefix(at + 2);
    }
    return entries;
}

std::string ResultQueue::text(const std::vector<std::string>& entries) {
    std::string joined;
    for (const std::string& entry : entries) joined += (joined.empty() ? "" : "||") + entry;
    return joined;
}

std::string ResultQueue::entry(int level, int score, int stars, const std::string& replay) {
    return std::to_string(level) + "|" + std::to_string(score) + "|" + std::to_string(stars) + "|" + replay;
}

// Splits at each bar: "12|3400|2|abc" gives level 12 and the texts "3400", "2" and "abc". Fields
// after the fourth are ignored.
std::optional<QueuedResult> ResultQueue::parse(std::string_view entry) {
    std::vector<std::string> fields;
    while (true) {
        const size_t bar = entry.find('|');
        fields.emplace_back(entry.substr(0, bar));
        if (bar == std::string_view::npos) break;
        entry.remove_prefix(bar + 1);
    }
    if (fields.size() < 4) return std::nullopt;
    QueuedResult result{replyNumber(fields[0], 0, ReplyBounds::mostLevel), fields[1], fields[2], fields[3]};
    if (result.level < 1) return std::nullopt;
    return result;
}

std::string ResultQueue::batch(const std::vector<QueuedResult>& results) {
    nlohmann::json games = nlohmann::json::array();
    for (const QueuedResult& result : results) {
        games.push_back({{"score", result.score},
                         {"win", 1},
                         {"level", std::to_string(result.level)},
                         {"stars", result.stars},
                         {"replay", result.replay}});
    }
    // With the `replace` handler, bytes that are not valid UTF-8 become replacement characters;
    // the default handler would throw and the batch could not be sent.
    return games.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Matches by text, not by position, because the queue may have changed since sending. A text that
// is no longer there is passed over.
void ResultQueue::remove(std::vector<std::string>& entries, const std::vector<std::string>& sent) {
    for (const std::string& done : sent) {
        if (auto found = std::find(entries.begin(), entries.end(), done); found != entries.end()) entries.erase(found);
    }
}

}  // namespace connection
