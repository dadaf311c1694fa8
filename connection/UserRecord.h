// What the game server's replies leave behind: the player's server record and the fields of the latest reply
// of each method. Every value was checked when it was read: numbers are held within sane bounds.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace connection {

// The daily prize the server holds for the player; status 1 means it waits.
struct UserBonus {
    std::string item_name;
    int item_id = 0;
    int status = 0;
    std::string message;
};

// One record of the map lock, key to value, as the server sent it.
using LevelRestriction = std::map<std::string, std::string>;

// The player's record, kept for the whole run; each login's record replaces it.
struct UserRecord {
    std::string id, avatar;
    int life = 0, coins = 0, level = 0, levelMax = 0;
    int life_regeneration_remain = 0;
    int unlimited_life_expire = 0;  // seconds of unlimited lives left
    int bonus_for_invite = 0;
    UserBonus user_bonus;
    int restrictions_level = 0;  // the locked level; 0 for none
    // Slot 0 holds the lock's own record; 1 to 3 the records of the other kinds.
    std::array<std::optional<LevelRestriction>, 4> restrictions;
};

// The fields of the latest reply of each method (the client's public reply fields).
struct ReplyFields {
    // auth. A missing element stays none, which is not the same as an empty text.
    std::optional<std::string> fb_status, id, fb_id;
    std::string ytoken;
    // register
    std::string scalar;
    // getFbStatus
    std::string migration_fb_id;
    // getInitInfo: element k belongs to level k + 1
    std::vector<std::string> stars, scores;
    std::vector<std::string> shopNames, shopItem_id, shopAmounts;
    // requestGame
    int requestgame = 0;
    std::string requestgame_message;
    // the result replies; "1" is accepted
    std::string gameresult, gameresultoffline;
    int current_level = 0;
    // getLevel: the level the rows belong to
    int ratingLevel = 0;
    // buyItem
    bool buy_status = false;
    std::string buy_name;
    int buy_amount = 0;
    // buyItem and usePowerup: the server's error text, which becomes the client's error text
    std::string error;
};

// Bounds of the numbers a reply may carry; anything outside is held at the bound.
struct ReplyBounds {
    static constexpr int mostLives = 999;
    static constexpr int mostCoins = 99999999;
    static constexpr int mostLevel = 10000;
    static constexpr int mostSeconds = 100000000;
    static constexpr int mostItem = 1000000;
};

}  // namespace connection
