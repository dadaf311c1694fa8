// What the local server sells and hands out: the shop's items with their ids, prices and limits, the ids with
// which a level reports what it used, and the daily prizes.
#pragma once

#include <cstdint>
#include <iterator>
#include <string>

namespace standin {

struct ShopRow {
    const char* name;
    const char* id;
    int64_t price;
    int64_t most;  // 0: no limit
};

constexpr ShopRow shopRows[] = {
    {"life1", "2", 1, 0},     {"destroy1", "13", 3, 10}, {"swap1", "12", 2, 10},
    {"5moves", "11", 10, 10}, {"time60", "6", 4, 10},
};

// "usePowerup" ids and the booster each takes.
struct UsedRow {
    const char* id;
    const char* name;
};
constexpr UsedRow usedRows[] = {{"18", "destroy1"}, {"17", "swap1"}, {"16", "5moves"}, {"9", "time60"}};

// A day's prize goes round these, shifted by the player.
constexpr const char* dailyPrizes[] = {"life1", "swap1", "destroy1", "time60", "5moves"};
constexpr int64_t daySeconds = 86400;

inline const ShopRow* shopRowById(const std::string& id) {
    for (const ShopRow& row : shopRows) {
        if (id == row.id) return &row;
    }
    return nullptr;
}

inline const ShopRow* shopRowByName(const std::string& name) {
    for (const ShopRow& row : shopRows) {
        if (name == row.name) return &row;
    }
    return nullptr;
}

inline const char* usedBooster(const std::string& id) {
    for (const UsedRow& row : usedRows) {
        if (id == row.id) return row.name;
    }
    return nullptr;
}

inline const char* dailyPrize(int64_t player, int64_t day) {
    return dailyPrizes[static_cast<size_t>((player + day) % static_cast<int64_t>(std::size(dailyPrizes)))];
}

}  // namespace standin
