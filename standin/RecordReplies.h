// The parts of the local server's replies that describe a player: the record of "getInitInfo" with the
// friends of the sample network, the lock's records, and a level's leaderboard rows.
#pragma once

#include <string>

#include "standin/GameStore.h"
#include "standin/ServerConfig.h"
#include "standin/SoapMessage.h"

namespace standin {

class RecordReplies {
public:
    RecordReplies(GameStore& store, const ServerConfig& config) : store_(store), config_(config) {}

    // The address under which profile pictures are served ("http://127.0.0.1:N/pictures/").
    void setPictureBase(std::string base) { pictureBase_ = std::move(base); }
    std::string picture(const std::string& id) const;

    // `inviteBonus`: the coins for invited friends who joined since the last record.
    ReplyNode record(const PlayerRow& player, int64_t now, int64_t inviteBonus = 0);
    // The lock while it lasts: its own record and the time left; an empty list when there is none.
    ReplyNode restrictions(const PlayerRow& player, int64_t now) const;
    ReplyNode ratingRows(const PlayerRow& player, int64_t level, const std::string& name);

private:
    void friends(const PlayerRow& player, ReplyNode& info) const;

    GameStore& store_;
    const ServerConfig& config_;
    std::string pictureBase_;
};

// Numbers and lists as replies write them.
std::string replyText(int64_t value);
std::string joined(const std::vector<std::string>& values);

}  // namespace standin
