/*
 * Builds the reply trees that describe a player from the stored row, the level results and the
 * fixed sample friends. The full record is assembled in one pass, with the friends and the lock
 * added by their own methods; a level's ranking is built separately. Lists travel as parallel
 * comma-separated texts matched by position, so lists that belong together must be filled in step.
 */
#include "standin/RecordReplies.h"

#include <algorithm>

#include "standin/SamplePeople.h"
#include "standin/Shop.h"

namespace standin {

std::string replyText(int64_t value) {
    return std::to_string(value);
}

// Empty entries keep their place: {"3", "", "1"} becomes "3,,1". Nothing is quoted, so a value
// holding a comma would shift the ones after it.
std::string joined(const std::vector<std::string>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + values[i];
    return text;
}

std::string RecordReplies::picture(const std::string& id) const {
    // Without a picture base, or for a player with no social id, the address is empty rather than
    // a broken link.
    return pictureBase_.empty() || id.empty() ? "" : pictureBase_ + id + ".png";
}

ReplyNode RecordReplies::record(const PlayerRow& account, int64_t t, int64_t inviteBonus) {
    ReplyNode info{"initinfo"};
    info.add("id", replyText(account.id));
    info.add("name", account.name);
    info.add("surname", "");
    info.add("avatar", picture(account.fbId));
    info.add("life", replyText(account.lives));
    info.add("coins", replyText(account.coins));
    info.add("level", replyText(account.level));
    info.add("maxLevel", replyText(config_.levelsOffered));
    info.add("life_regeneration_remain", replyText(GameStore::secondsToNextLife(account, t)));
    info.add("unlimited_life_expire", "0");
    info.add("bonus_for_invite", replyText(inviteBonus));
    std::vector<std::string> stars, scores;
    for (const auto& [level, best] : store_.results(account.id)) {
        // A level below 1 would index before the start of the lists, and one above the offer would
        // make them longer than maxLevel.
        if (level < 1 || level > config_.levelsOffered) continue;
        // Each list grows to the level at hand, leaving unplayed levels empty: results for levels
        // 1 and 3 with 3 and 2 stars give "3,,2". This needs the results in ascending order of
        // level, since resizing to a lower one would cut off entries already written.
        stars.resize(static_cast<size_t>(level));
        scores.resize(static_cast<size_t>(level));
        stars[level - 1] = replyText(best.stars);
        scores[level - 1] = replyText(best.score);
    }
    info.add("stars", joined(stars));
    info.add("scores", joined(scores));
    friends(account, info);
    std::vector<std::string> names, ids, amounts;
    for (const ShopRow& row : shopRows) {
        names.push_back(row.name);
        ids.push_back(row.id);
        // Lives are kept in the player's row, not among the boosters, so "life1" takes its amount
        // from there.
        amounts.push_back(
            replyText(std::string(row.name) == "life1" ? account.lives : store_.booster(account.id, row.name)));
    }
    info.add("shopNames", joined(names));
    info.add("shopItem_id", joined(ids));
    info.add("shopAmounts", joined(amounts));
    // This reference points into info.children and is valid only until the next element is added
    // to info, so the bonus is completed before the restrictions are pushed.
    ReplyNode& bonus = info.add("user_bonus");
    const int64_t day = t / daySeconds;
    const char* prize = dailyPrize(account.id, day);
    bonus.add("item_name", prize);
    // The lookup returns null for an unknown name, so each entry of dailyPrizes must also be in
    // shopRows.
    bonus.add("item_id", shopRowByName(prize)->id);
    // "0" once the player's bonusDay is today, otherwise "1". Days are whole multiples of 86400
    // seconds, so they change at midnight UTC.
    bonus.add("status", account.bonusDay == day ? "0" : "1");
    bonus.add("message", "");
    info.children.push_back(restrictions(account, t));
    return info;
}

void RecordReplies::friends(const PlayerRow& account, ReplyNode& info) const {
    std::vector<std::string> ids, names, pictures, levels, otherIds, otherNames, otherPictures;
    // Only a player of the sample social network has friends here. An invited friend who joined plays from
    // the first level on.
    if (account.fbId == samplePlayer().id) {
        // Inside this block the set hides the function joined(), which is why the lists are turned
        // into text only after it.
        const std::set<std::string> joined = store_.joinedFriends(account.id);
        for (const SamplePerson& person : sampleFriends()) {
            const int level = person.level > 0 ? person.level : joined.contains(person.id) ? 1 : 0;
            if (level > 0) {
                ids.push_back(person.id);
                names.push_back(person.name);
                pictures.push_back(picture(person.id));
                levels.push_back(replyText(level));
            } else {
                otherIds.push_back(person.id);
                otherNames.push_back(person.name);
                otherPictures.push_back(picture(person.id));
            }
        }
    }
    ReplyNode& playing = info.add("friends_progress");
    playing.add("fb_id", joined(ids));
    playing.add("fullname", joined(names));
    playing.add("avatar", joined(pictures));
    playing.add("level", joined(levels));
    ReplyNode& others = info.add("friends_without_game");
    others.add("id", joined(otherIds));
    others.add("fullname", joined(otherNames));
    others.add("avatar", joined(otherPictures));
}

ReplyNode RecordReplies::restrictions(const PlayerRow& account, int64_t now) const {
    ReplyNode list{"level_restriction"};
    // With lockSeconds 600 and lockSince 1000, a record at 1450 reports 150 seconds left, and from
    // 1600 on the list is empty. A player whose level is no longer the locked one is not held
    // either.
    const int64_t left = config_.lockSeconds - (now - account.lockSince);
    if (account.lockLevel == 0 || account.level != account.lockLevel || left <= 0) return list;
    ReplyNode& restriction = list.add("restriction");
    ReplyNode& lock = restriction.add("item");
    lock.item("type", config_.restrictionKinds[0]);
    lock.item("level", replyText(account.lockLevel));
    ReplyNode& wait = restriction.add("item");
    wait.item("type", config_.restrictionKinds[3]);
    wait.item("seconds", replyText(left));
    return list;
}

ReplyNode RecordReplies::ratingRows(const PlayerRow& account, int64_t level, const std::string& name) {
    struct Row {
        std::string id;
        int64_t score;
    };
    std::vector<Row> rows;
    // A ranking lists results reached: a level only lost so far gives the player no row. The kept loss
    // still counts as the level's progress in the record.
    const auto results = store_.results(account.id);
    if (auto own = results.find(level); own != results.end() && own->second.won && own->second.score > 0)
        rows.push_back({account.fbId, own->second.score});
    if (account.fbId == samplePlayer().id) {
        for (const SamplePerson& person : sampleFriends()) {
            // A score of 0 means the friend has not passed this level and gets no row.
            if (const int score = sampleScore(person, static_cast<int>(level))) rows.push_back({person.id, score});
        }
    }
    // Being stable, the sort leaves equal scores in the order they were added: the player first,
    // then friends in the order of the sample list.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.score > b.score; });
    ReplyNode list{name};
    for (const Row& row : rows) {
        ReplyNode& item = list.add("item");
        item.item("fb_id", row.id);
        item.item("score", replyText(row.score));
        item.item("avatar", picture(row.id));
    }
    return list;
}

}  // namespace standin
