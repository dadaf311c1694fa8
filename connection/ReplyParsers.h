// The reading side of every server method: one parser per method finds its reply element and stores what it
// reads in the reply fields, the player's record, the leaderboards and the friend lists.
#pragma once

#include <array>
#include <stdexcept>
#include <string>

#include "connection/ServerMethod.h"
#include "connection/UserRecord.h"
#include "engine/xml/Xml.h"
#include "game/core/Player.h"
#include "game/core/Ratings.h"

namespace connection {

// A reply that lacks the element its method reads (a fault, an answer to something else): it is not applied.
class MissingReply : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The server's names of the four kinds of lock record: the lock's own kind first, then the three ways of
// opening it, in the order of their slots.
using RestrictionKinds = std::array<std::string, 4>;

// Where the parsers write.
struct ReplyTargets {
    ReplyFields& fields;
    UserRecord& record;
    core::Ratings& ratings;
    core::Player& player;  // the friend lists
    const RestrictionKinds& kinds;
};

// Reads the reply of `method` into `targets`. Throws MissingReply when the method's element is not there (the
// auth reply excepted: it reads as empty, and the login asks again).
void parseReply(Method method, const xml::Element& root, ReplyTargets& targets);

}  // namespace connection
