// The people of the demonstration social network: the player who logs in with it, friends who play (with the
// highest level each has reached) and friends who do not play yet. The local server and the demonstration
// social client both know them, as a real network and its game server would.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace standin {

struct SamplePerson {
    std::string id, name;
    int level = 0;  // 0: does not play
};

// The player of the demonstration network.
const SamplePerson& samplePlayer();
// Friends of that player, those who play first.
const std::vector<SamplePerson>& sampleFriends();
// A friend's best score on a level below the one they reached; the same every time.
int sampleScore(const SamplePerson& person, int level);

// The access token the demonstration network hands out for a social id, and the id behind one.
std::string sampleAccessToken(const std::string& socialId);
std::optional<std::string> socialIdOfAccessToken(const std::string& accessToken);

}  // namespace standin
