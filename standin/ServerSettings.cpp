/*
 * Fills a ServerConfig from the two getters, converting units and splitting the comma-separated
 * settings. The clock is not set here and stays empty in the result.
 */
#include "standin/ServerSettings.h"

#include <charconv>

namespace standin {

namespace {

std::vector<std::string> commaList(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    // The "<=" lets a trailing comma yield a last empty part: "5, 9," gives "5", "9" and "". Empty
    // parts are kept because the restriction names are matched by position.
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const size_t end = comma == std::string::npos ? text.size() : comma;
        std::string part = text.substr(start, end - start);
        const size_t first = part.find_first_not_of(' '), last = part.find_last_not_of(' ');
        parts.push_back(first == std::string::npos ? "" : part.substr(first, last - first + 1));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

}  // namespace

ServerConfig serverConfig(const TextSetting& text, const NumberSetting& number, std::string dataFolder) {
    ServerConfig config;
    config.dataFolder = std::move(dataFolder);
    config.port = static_cast<int>(number("local_server_port"));
    config.levelsOffered = static_cast<int>(number("local_server_levels"));
    config.lockSeconds = number("local_server_lock_minutes") * 60;
    config.firstPlayerId = number("developer_server_id_threshold") + 1;
    for (const std::string& level : commaList(text("local_server_lock_levels"))) {
        int value = 0;
        const auto [end, error] = std::from_chars(level.data(), level.data() + level.size(), value);
        // The whole part must be a number above 1; "20x", an empty part or a number too large for
        // int is skipped without an error.
        if (error == std::errc() && end == level.data() + level.size() && value > 1) config.lockLevels.push_back(value);
    }
    const auto kinds = commaList(text("restriction_kinds"));
    // A shorter list leaves the remaining default names in place, and names beyond the fourth are
    // ignored.
    for (size_t i = 0; i < config.restrictionKinds.size() && i < kinds.size(); ++i)
        config.restrictionKinds[i] = kinds[i];
    return config;
}

}  // namespace standin
