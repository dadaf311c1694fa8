/*
 * Fills the built-in shop rows and finds them by tab or by name; both lookups hand out the stored
 * rows themselves, so a caller's edits change the catalogue.
 */
#include "game/core/ShopCatalogue.h"

namespace core {

ShopCatalogue::ShopCatalogue() {
    tabs_.resize(5);
    tabs_[livesTab] = {{"life1", "2", "0", "0", "1 life", "1"}};
    tabs_[boostersTab] = {{"destroy1", "13", "0", "10", "1 destroy", "3"}, {"swap1", "12", "0", "10", "1 swap", "2"}};
    tabs_[extrasTab] = {{"5moves", "11", "0", "10", "5 moves", "10"}, {"time60", "6", "0", "10", "60 seconds", "4"}};
}

std::vector<ShopItem>& ShopCatalogue::tab(int tab) {
    static std::vector<ShopItem> none;
    // Callers get a writable reference to this shared list, so rows pushed into it by an earlier
    // caller are dropped here.
    none.clear();
    return tab > 0 && tab < static_cast<int>(tabs_.size()) ? tabs_[tab] : none;
}

ShopItem* ShopCatalogue::find(const std::string& itemName, int* tabOut, int* slotOut) {
    for (size_t t = 1; t < tabs_.size(); ++t) {
        for (size_t s = 0; s < tabs_[t].size(); ++s) {
            if (tabs_[t][s].itemName != itemName) continue;
            if (tabOut) *tabOut = static_cast<int>(t);
            if (slotOut) *slotOut = static_cast<int>(s);
            return &tabs_[t][s];
        }
    }
    return nullptr;
}

}  // namespace core
