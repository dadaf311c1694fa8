/*
 * Turns the XML reply of a server call into plain values in the targets. parseReply picks the
 * parser of the method; the parser looks for its reply element, reads child texts and bounded
 * numbers from it and stores them. A parser that needs an element looks for it before its first
 * write, so a reply that ends in MissingReply leaves the targets as they were. The auth parser
 * differs: it empties its fields first and accepts a reply without its element. Helpers shared by
 * several parsers read the lock and the leaderboard rows.
 */
#include "connection/ReplyParsers.h"

#include <algorithm>
#include <functional>

#include "connection/SoapReply.h"
#include "platform/Log.h"

namespace connection {

namespace {

using B = ReplyBounds;

// Finds the element a parser cannot do without and turns its absence into MissingReply. The result
// refers into the tree of `root`, so it must not outlive that tree.
const xml::Element& require(const xml::Element& root, std::string_view name) {
    const xml::Element* found = findFirst(root, name);
    if (!found) throw MissingReply("the reply holds no " + std::string(name));
    return *found;
}

int number(const xml::Element& element, std::string_view child, int most) {
    return replyNumber(element.childText(child), 0, most);
}

// The records of the lock: each element of `records` is one record, whose `item` children hold its keys and
// values in twos, in document order.
void parseRestrictions(const std::vector<const xml::Element*>& records, ReplyTargets& targets) {
    for (const xml::Element* element : records) {
        LevelRestriction record;
        // The parts of all items are laid in one row before they are paired, so a key and its
        // value may share an item or stand in two neighbouring ones.
        std::vector<const xml::Element*> flat;
        for (const xml::Element* item : element->childrenNamed("item")) {
            for (const xml::Element& part : item->children) flat.push_back(&part);
        }
        // Parts `type`, `A`, `level`, `12` give type = A and level = 12. The bound k + 1 drops a
        // last key that has no value, and a repeated key keeps its later value.
        for (size_t k = 0; k + 1 < flat.size(); k += 2) record[xml::trim(flat[k]->text)] = xml::trim(flat[k + 1]->text);
        const auto type = record.find("type");
        // A record without a type, or with a type that is not among the four kinds, has no slot
        // and is passed over; the other records still count.
        if (type == record.end()) continue;
        const auto slot = std::find(targets.kinds.begin(), targets.kinds.end(), type->second);
        if (slot == targets.kinds.end()) continue;
        const size_t index = static_cast<size_t>(slot - targets.kinds.begin());
        // Slot 0 is the lock's own kind, so its level is the locked level. It has to be read
        // before the next line moves the record away.
        if (index == 0) targets.record.restrictions_level = replyNumber(record["level"], 0, B::mostLevel);
        targets.record.restrictions[index] = std::move(record);
    }
}

// The records under every `restriction` child of the given `level_restriction` elements.
std::vector<const xml::Element*> restrictionRecords(const std::vector<const xml::Element*>& lists) {
    std::vector<const xml::Element*> records;
    for (const xml::Element* list : lists) {
        for (const xml::Element* restriction : list->childrenNamed("restriction")) {
            for (const xml::Element& record : restriction->children) records.push_back(&record);
        }
    }
    return records;
}

bool hasRestriction(const std::vector<const xml::Element*>& lists) {
    // One `restriction` child in any of the lists is enough; a `level_restriction` element without
    // that child means there is no lock.
    return std::any_of(lists.begin(), lists.end(), [](auto* list) { return list->child("restriction") != nullptr; });
}

// getLevelRestriction and sendEarlyGameResult: the lock as the reply has it; no records lift it.
void updateRestrictions(const xml::Element& root, ReplyTargets& targets) {
    const auto lists = findAll(root, "level_restriction");
    // The record is not cleared first, unlike in parseInitInfo: kinds that the reply leaves out
    // keep what their slots held, and lifting the lock zeroes the level but leaves the slots.
    if (hasRestriction(lists)) {
        parseRestrictions(restrictionRecords(lists), targets);
    } else {
        targets.record.restrictions_level = 0;
    }
}

// The leaderboard rows under `lists`; a row that cannot be read ends the reading, and the rows so far count.
std::vector<core::RatingRow> ratingRows(const std::vector<const xml::Element*>& lists) {
    std::vector<core::RatingRow> rows;
    for (const xml::Element* list : lists) {
        for (const xml::Element* item : list->childrenNamed("item")) {
            core::RatingRow row;
            // Pairs may come in any order and unknown keys are ignored. A field the reply leaves
            // out keeps the default of RatingRow, and the row is still added.
            for (const auto& [key, value] : itemPairs(*item)) {
                if (key == "fb_id") row.id = value;
                if (key == "avatar") row.picture = value;
                if (key == "score") row.score = replyNumber(value, 0, 999999999);
            }
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

// An empty list is not stored, so a reply without rows does not wipe the leaderboard that is
// already there.
void storeRatings(int level, std::vector<core::RatingRow> rows, ReplyTargets& targets) {
    if (level > 1 && !rows.empty()) targets.ratings.store(level, std::move(rows));
}

// Parallel comma lists of people; a list shorter than the ids leaves the missing fields empty.
std::vector<core::Friend> people(const xml::Element& list, const char* idKey, bool withLevel) {
    const auto ids = commaList(list.childText(idKey));
    const auto names = commaList(list.childText("fullname"));
    const auto avatars = commaList(list.childText("avatar"));
    const auto levels = commaList(list.childText("level"));
    // The lists belong together by position and the ids set the count: ids 7 and 9 with the single
    // name Ann give person 7 the name Ann and person 9 an empty name.
    auto at = [](const std::vector<std::string>& v, size_t i) { return i < v.size() ? v[i] : std::string(); };
    std::vector<core::Friend> found;
    for (size_t i = 0; i < ids.size(); ++i) {
        core::Friend person{ids[i], at(names, i), at(avatars, i), 0};
        // Without `withLevel` the level stays 0, as for the people to invite, who have no progress
        // in the game.
        if (withLevel) person.level = replyNumber(at(levels, i), 0, B::mostLevel);
        found.push_back(std::move(person));
    }
    return found;
}

// Clears the login fields before it looks for the element, so values of an earlier login cannot
// pass for the answer to this one. A missing `auth` element is not an error here: the three
// optionals stay unset and the token stays empty.
void parseAuth(const xml::Element& root, ReplyTargets& targets) {
    ReplyFields& fields = targets.fields;
    fields.fb_status.reset();
    fields.id.reset();
    fields.fb_id.reset();
    fields.ytoken.clear();
    const xml::Element* auth = findFirst(root, "auth");
    if (!auth) return;
    fields.fb_status = childValue(*auth, "fb_status");
    fields.id = childValue(*auth, "id");
    fields.fb_id = childValue(*auth, "fb_id");
    fields.ytoken = auth->childText("token");
}

// Loads the player's whole state at once. Numbers and texts are overwritten, the lock and the
// bonus are reset before they are read, but the friend lists are replaced only when the reply
// brings new ones.
void parseInitInfo(const xml::Element& root, ReplyTargets& targets) {
    const xml::Element& info = require(root, "initinfo");
    UserRecord& record = targets.record;
    record.id = info.childText("id");
    record.avatar = info.childText("avatar");
    record.life = number(info, "life", B::mostLives);
    record.coins = number(info, "coins", B::mostCoins);
    record.level = number(info, "level", B::mostLevel);
    record.levelMax = number(info, "maxLevel", B::mostLevel);
    record.life_regeneration_remain = number(info, "life_regeneration_remain", B::mostSeconds);
    record.unlimited_life_expire = number(info, "unlimited_life_expire", B::mostSeconds);
    record.bonus_for_invite = number(info, "bonus_for_invite", B::mostCoins);
    ReplyFields& fields = targets.fields;
    // Stars and scores stay parallel lists of texts, one element for each level;
    // Results::saveLevelsInfo turns such lists into progress.
    fields.stars = commaList(info.childText("stars"));
    fields.scores = commaList(info.childText("scores"));
    bool friendsReplaced = false;
    const xml::Element* progress = info.child("friends_progress");
    // A list without ids is taken as not sent, and the friends known so far stay.
    if (progress && !progress->childText("fb_id").empty()) {
        targets.player.friends = people(*progress, "fb_id", true);
        friendsReplaced = true;
    }
    const xml::Element* others = info.child("friends_without_game");
    if (others && !others->childText("id").empty()) {
        targets.player.toInvite = people(*others, "id", false);
        friendsReplaced = true;
    }
    // Sent once and after both lists, so a listener does not see new friends beside an old list of
    // people to invite.
    if (friendsReplaced) targets.player.friendsChanged.send();
    fields.shopNames = commaList(info.childText("shopNames"));
    fields.shopItem_id = commaList(info.childText("shopItem_id"));
    fields.shopAmounts = commaList(info.childText("shopAmounts"));
    // parseRestrictions writes only the kinds it finds, so without this reset a lock that has
    // ended on the server would live on in the record. The bonus is emptied for the same reason.
    record.restrictions_level = 0;
    record.restrictions = {};
    record.user_bonus = {};
    if (const xml::Element* bonus = info.child("user_bonus")) {
        record.user_bonus = {bonus->childText("item_name"), number(*bonus, "item_id", B::mostItem),
                             number(*bonus, "status", B::mostItem), bonus->childText("message")};
    }
    if (const xml::Element* lock = info.child("level_restriction"); lock && lock->child("restriction")) {
        parseRestrictions(restrictionRecords({lock}), targets);
    }
}

// Stores the server's verdict on a finished level together with the lives, the lock and the
// leaderboard. The status is kept as text; Results takes "1" as accepted.
void parseEarlyResult(const xml::Element& root, ReplyTargets& targets) {
    const xml::Element& result = require(root, "earlygameresult");
    updateRestrictions(root, targets);
    ReplyFields& fields = targets.fields;
    fields.gameresult = result.childText("status");
    targets.record.life = number(result, "life", B::mostLives);
    targets.record.life_regeneration_remain = number(result, "life_regeneration_remain", B::mostSeconds);
    targets.record.level = number(result, "level", B::mostLevel);
    // Two levels come back: `level` goes to the player's record, while `current_level` says which
    // level the leaderboard rows below belong to.
    fields.current_level = number(result, "current_level", B::mostLevel);
    storeRatings(fields.current_level, ratingRows(findAll(root, "rating")), targets);
}

// Finds which level the leaderboard belongs to, then stores its rows. The name `level` can be both
// the outer element and the number inside it, so the search wants an element that has a non-empty
// `level` child: in a `level` element holding a `level` child with text 5, the outer one matches
// and gives 5.
void parseGetLevel(const xml::Element& root, ReplyTargets& targets) {
    const auto levels = findAll(root, "level");
    int level = 0;
    for (const xml::Element* element : levels) {
        if (auto number = childValue(*element, "level"); number && !number->empty()) {
            level = replyNumber(*number, 0, B::mostLevel);
            break;
        }
    }
    // Zero covers both cases, no number found and a number read as 0. Nothing has been written
    // yet, so the earlier rating level and rows stay.
    if (level == 0) throw MissingReply("the reply names no level");
    targets.fields.ratingLevel = level;
    storeRatings(level, ratingRows(findAll(root, "level_info")), targets);
}

void parseRequestGame(const xml::Element& root, ReplyTargets& targets) {
    const xml::Element& reply = require(root, "requestgame");
    ReplyFields& fields = targets.fields;
    fields.requestgame = number(reply, "status", B::mostItem);
    targets.record.life = number(reply, "life", B::mostLives);
    targets.record.life_regeneration_remain = number(reply, "life_regeneration_remain", B::mostSeconds);
    // The message is kept only for status 0; any other status empties it, so the text of an
    // earlier refusal does not linger.
    fields.requestgame_message = fields.requestgame == 0 ? reply.childText("message") : "";
}

void parseBuyItem(const xml::Element& root, ReplyTargets& targets) {
    const xml::Element& reply = require(root, "buyItem");
    ReplyFields& fields = targets.fields;
    fields.buy_status = replyNumber(reply.childText("status"), -1, 1) != 0;
    fields.buy_name = reply.childText("productName");
    fields.buy_amount = number(reply, "user_item_amount", B::mostItem);
    fields.error = reply.childText("error");
}

void parseLives(const xml::Element& root, ReplyTargets& targets) {
    const xml::Element& reply = require(root, "liferegenerationremain");
    targets.record.life = number(reply, "life", B::mostLives);
    targets.record.life_regeneration_remain = number(reply, "life_regeneration_remain", B::mostSeconds);
}

// A method whose reply element carries nothing the game reads still must not be a fault.
void noFault(const xml::Element& root) {
    if (hasFault(root)) throw MissingReply("the server answered with a fault");
}

using Parser = std::function<void(const xml::Element&, ReplyTargets&)>;

// Maps each method to its parser; short ones are written in place. A new method needs a case here,
// or its reply cannot be read.
Parser parserOf(Method method) {
    switch (method) {
        case Method::Auth: return parseAuth;
        case Method::Register:
            return [](const xml::Element& root, ReplyTargets& t) {
                t.fields.scalar = require(root, "register").childText("scalar");
            };
        case Method::GetFbStatus:
            return [](const xml::Element& root, ReplyTargets& t) {
                t.fields.migration_fb_id = require(root, "fbstatus").childText("migration_fb_id");
            };
        // The reply carries no value to store; the presence of the element alone tells that the
        // call succeeded.
        case Method::Migrate: return [](const xml::Element& root, ReplyTargets&) { require(root, "migrate"); };
        case Method::GetInitInfo: return parseInitInfo;
        case Method::RequestGame: return parseRequestGame;
        case Method::SendEarlyGameResult: return parseEarlyResult;
        case Method::SendEarlyGameResultOffline:
            return [](const xml::Element& root, ReplyTargets& t) {
                t.fields.gameresultoffline = require(root, "earlygameresultoffline").childText("status");
            };
        case Method::GetLevel: return parseGetLevel;
        case Method::GetLevelRestriction:
            return [](const xml::Element& root, ReplyTargets& t) {
                // This check must come first: updateRestrictions takes a reply without lock
                // elements as a lifted lock, so a fault would otherwise open the locked level.
                require(root, "level_restriction");
                updateRestrictions(root, t);
            };
        case Method::GetLifeRegenerationRemain: return parseLives;
        case Method::RegisterDevice:
        case Method::SendBonusResult: return [](const xml::Element& root, ReplyTargets&) { noFault(root); };
        case Method::UsePowerup:
            return [](const xml::Element& root, ReplyTargets& t) {
                t.fields.error = require(root, "usepowerup").childText("error");
            };
        case Method::BuyItem: return parseBuyItem;
    }
    // Reached only by a value outside the cases. The empty std::function made from it throws
    // std::bad_function_call when parseReply calls it.
    return nullptr;
}

}  // namespace

void parseReply(Method method, const xml::Element& root, ReplyTargets& targets) {
    parserOf(method)(root, targets);
}

}  // namespace connection
