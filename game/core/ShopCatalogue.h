// What the shop sells, by tab and slot: item names, server ids, amounts held, limits, labels and prices.
// Built-in defaults; the login replaces ids, amounts and labels from the server's shop list.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace core {

struct ShopItem {
    std::string itemName;                   // also the booster's name and, after "shopItem-", its label's text key
    std::string itemId;                     // the server's shop item id
    std::string itemAmount;                 // held, as decimal text
    std::string itemMax;                    // the most that may be held; "0" for no limit
    std::optional<std::string> itemString;  // the row's label; none: the shop does not offer the row
    std::string buttonString;               // the price in coins
};

class ShopCatalogue {
public:
    static constexpr int livesTab = 1, boostersTab = 2, coinsTab = 3, extrasTab = 4;

    ShopCatalogue();
    // The items of a tab (1 to 4); an unknown tab has none.
    std::vector<ShopItem>& tab(int tab);
    // The tab and slot of an item by name, or none.
    ShopItem* find(const std::string& itemName, int* tabOut = nullptr, int* slotOut = nullptr);

private:
    std::vector<std::vector<ShopItem>> tabs_;  // index 0 holds nothing
};

}  // namespace core
