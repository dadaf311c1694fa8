/*
 * Supplies the fixed people of the demonstration network, their made-up scores, and tokens that
 * simply carry the social id behind a prefix. Nothing is stored or random, so separate users of
 * this code agree without exchanging data. A token is made and read back with the same prefix.
 */
#include "standin/SamplePeople.h"

#include <algorithm>

namespace standin {

namespace {

constexpr const char* tokenPrefix = "sample-access-";

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const SamplePerson& samplePlayer() {
    static const SamplePerson player{"870000000001", "Sample Player", 0};
    return player;
}

const std::vector<SamplePerson>& sampleFriends() {
    static const std::vector<SamplePerson> friends = {
        {"870000000011", "Hana Kobayashi", 14},
        {"870000000012", "Lars Eriksen", 9},
        {"870000000013", "Amara Okafor", 6},
        {"870000000014", "Mateo Rossi", 22},
        {"870000000015", "Yuki Tanaka", 3},
        {"870000000016", "Ines Duarte", 31},
        // Some share a level, on several pages, so that the map shows its stacks of friends.
        {"870000000031", "Mina Park", 9},
        {"870000000032", "Tomas Novak", 9},
        {"870000000033", "Aiko Sato", 31},
        {"870000000034", "Omar Farouk", 47},
        {"870000000035", "Lena Vogel", 47},
        {"870000000036", "Ravi Iyer", 47},
        {"870000000037", "Chloe Martin", 47},
        {"870000000038", "Jonas Berg", 75},
        {"870000000039", "Nia Adeyemi", 75},
        {"870000000040", "Hugo Moreau", 100},
        {"870000000041", "Sara Lund", 128},
        {"870000000042", "Kenji Mori", 128},
        {"870000000043", "Lucia Gomez", 128},
        {"870000000044", "Ivan Petrov", 152},
        {"870000000045", "Emma Brown", 152},
        {"870000000021", "Noor Haddad", 0},
        {"870000000022", "Piotr Nowak", 0},
        {"870000000023", "Elif Demir", 0},
        {"870000000024", "Camille Laurent", 0},
        {"870000000025", "Diego Fernandez", 0},
        {"870000000026", "Freya Lindqvist", 0},
        {"870000000027", "Kofi Mensah", 0},
        {"870000000028", "Sofia Petrova", 0},
    };
    return friends;
}

int sampleScore(const SamplePerson& person, int level) {
    // A friend at level 14 has scores for levels 1 to 13 only, and one at level 0 has none.
    if (level >= person.level) return 0;
    // Unsigned arithmetic wraps by definition, so the seed is the same on each run. It adds 0 to
    // 39 steps of 250: level 1 scores from 2300 to 12050.
    unsigned seed = static_cast<unsigned>(level) * 2654435761u;
    for (char c : person.id) seed = seed * 31 + static_cast<unsigned char>(c);
    return 2000 + static_cast<int>(seed % 40) * 250 + level * 300;
}

std::string sampleAccessToken(const std::string& socialId) {
    return tokenPrefix + socialId;
}

// Accepts the prefix followed by 1 to 20 digits: "sample-access-870000000011" gives
// "870000000011", while "sample-access-" and "sample-access-12a" give none. The id is not checked
// against the sample people.
std::optional<std::string> socialIdOfAccessToken(const std::string& accessToken) {
    const std::string prefix = tokenPrefix;
    if (!accessToken.starts_with(prefix)) return std::nullopt;
    const std::string id = accessToken.substr(prefix.size());
    const bool digits = !id.empty() && id.size() <= 20 &&
                        std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) return std::nullopt;
    return id;
}

}  // namespace standin
