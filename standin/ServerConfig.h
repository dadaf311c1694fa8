// How the local server is set up: where it keeps its data, its port, what it offers a player, when it locks
// the map, and its clock.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace standin {

struct ServerConfig {
    std::string dataFolder;
    int port = 0;  // 0 picks a free one
    int levelsOffered = 173;
    int64_t firstPlayerId = 1001;  // new players get ids from here on
    std::vector<int> lockLevels;   // the map locks for a while when a player reaches one of these
    int64_t lockSeconds = 600;
    // The names of the four kinds of lock record, the lock's own first.
    std::array<std::string, 4> restrictionKinds = {"lock", "invite", "buy", "wait"};
    // Seconds since 1970; the system's clock unless a test sets its own.
    std::function<int64_t()> now;
};

}  // namespace standin
