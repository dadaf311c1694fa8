// Level results: each finished play keeps a new best in the local progress, goes to the game server at once
// when there is a server token, and a new best win also waits in the queue until the server has accepted it.
// The queue goes out as one batch at the next login or after the next delivered result. Also the stored form
// of the progress, and the announcement "requestGame" at the start of a level.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "connection/ServerPart.h"
#include "game/core/LevelResult.h"
#include "platform/Handle.h"

namespace connection {

class Results : public ServerPart {
public:
    static constexpr double lsmBannerDelay = 1;
    static constexpr double offerBackChance = 0.1;

    explicit Results(Online& online);

    // The queue of results not yet accepted by the server, in the order queued.
    std::vector<std::string> offlineGames;
    // Reads the queue stored for a player ("" is the guest), and stores the queue under the current player.
    std::vector<std::string> storedQueue(const std::string& socialId) const;
    void storeQueue();

    // A play of a level ended (not a replay nor a position start).
    void finishLevel(const core::LevelResult& result);
    void soap_sendEarlyGameResult(int level, bool win, int score, int stars, const std::string& replay,
                                  const std::string& queued);
    void soap_sendEarlyGameResultOffline();
    // With the server's lists when the record arrives, else after a new best; then stores the progress.
    void saveLevelsInfo(const std::vector<std::string>* stars = nullptr,
                        const std::vector<std::string>* scores = nullptr);
    void loadLevelsInfo();
    void soap_requestGame(int level);

    // The highest level that a queued result opens (its level + 1), 0 when the queue holds none.
    int levelOpenedByQueue() const;

private:
    void onResponse_sendEarlyGameResult(int call);
    void onResponse_sendEarlyGameResultOffline(int call);
    void onResponse_requestGame();
    void putOwnRow(int level, int score);
    void keepQueuedResults();
    void findLostLevels();
    void phoneMilestones(const core::LevelResult& result);

    std::map<int, std::string> liveQueued_;            // a live send's call: the entry queued for it
    std::map<int, std::vector<std::string>> batches_;  // a batch's call: the entries it was built from
    std::set<int> lostLevels_;                         // levels whose kept result is a loss
    platform::Handle lsmBanner_;
};

}  // namespace connection
