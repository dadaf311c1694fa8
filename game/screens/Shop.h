// The shop: four tabs of up to five rows where coins buy lives, boosters and extras through the game
// server, and extra rows that other parts add with an action of their own (free coins for a video).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Group.h"
#include "engine/display/Button.h"
#include "game/core/Overlays.h"
#include "game/screens/ScreenKit.h"

namespace screens {

class Shop : public core::ShopRole {
public:
    static constexpr int tabs = 4, maxRows = 5;
    static constexpr float rowPitch = 67;
    static constexpr double coinsTabDelay = 1;

    explicit Shop(ScreenKit& kit);

    void createItems() override;
    // Lays out what depends on the stage's shape; the application scales and places the shop itself.
    void onResize() override;
    void changeTab(int n) override;
    int currentTab() const override { return currentTab_; }
    void onClickTab(int tab);
    // The buy button of row `row` on the shown tab was pressed.
    void buyItem(int row);
    void updateBooster(int i, int j, int n);
    void updateBoosters();
    // An extra row on `tab` with the picture `itext`, the label `text` and an action; its number among the
    // tab's extra rows (1, 2, ...), or 0 when the tab is full. `btext` is not shown.
    int addButton(int tab, const std::string& itext, const std::string& text, const std::string& btext,
                  std::function<void()> callBack);
    void removeButton(int tab, int index);

    bool ready() const { return ready_; }
    int rowCount(int tab) const { return static_cast<int>(rows_[static_cast<size_t>(tab)].size()); }
    const engine::ContainerPtr& tabTitle(int tab) const { return tabTexts_[static_cast<size_t>(tab)]; }
    const engine::ImagePtr& activeTab(int tab) const { return activeTabs_[static_cast<size_t>(tab)]; }
    const engine::ButtonPtr& buyButton(int slot) const { return buyBacks_[static_cast<size_t>(slot)]; }
    const engine::ButtonPtr& closeButton() const { return closeButton_; }
    const engine::ImagePtr& rowBack(int slot) const { return itemBacks_[static_cast<size_t>(slot)]; }
    const engine::ImagePtr& icon(int tab, int row) const { return this->row(tab, row).icon; }
    const engine::ContainerPtr& count(int tab, int row) const { return this->row(tab, row).count; }
    const engine::ContainerPtr& label(int tab, int row) const { return this->row(tab, row).label; }
    bool maxShown(int tab, int row) const;
    bool countShown(int tab, int row) const;
    std::string countText(int tab, int row) const;

private:
    struct Row {
        engine::ImagePtr icon;
        engine::ContainerPtr count, max, label, price;
        std::function<void()> callback;
        std::vector<engine::DisplayPtr> backs;  // the long bar of an extra row
        std::vector<engine::DisplayPtr> parts() const;
    };

    void build();
    void buildTabs();
    void buildRows();
    Row& row(int tab, int slot) { return rows_[static_cast<size_t>(tab)][static_cast<size_t>(slot)]; }
    const Row& row(int tab, int slot) const { return rows_[static_cast<size_t>(tab)][static_cast<size_t>(slot)]; }
    void addCatalogueRow(int tab, int slot, const core::ShopItem& item);
    // The parts of an extra row in slot `slot` of `tab`: its long bar, icon, labels; on the shop, not in a tab.
    Row makeExtraRow(int tab, int slot, const std::string& itext, const std::string& text);
    // A row's label, fitted inside its plate.
    engine::ContainerPtr rowLabel(const core::TextBox& box, const std::string& text) const;
    // A count held, centred on its place.
    engine::ContainerPtr countSprite(const std::string& text) const;
    engine::ContainerPtr countLabel(const std::string& text, float x, float y);
    engine::ContainerPtr maxLabel(float x, float y, int size);
    float rowY(int slot) const;
    void place(const engine::DisplayPtr& object);

    ScreenKit& kit_;
    engine::animation::Group animations_;
    int currentTab_ = 1;
    bool ready_ = false;
    std::array<engine::ButtonPtr, tabs + 1> inactiveTabs_;
    std::array<engine::ImagePtr, tabs + 1> activeTabs_;
    std::array<engine::ContainerPtr, tabs + 1> tabTexts_;
    std::array<float, tabs + 1> tabTextY_{};
    std::array<engine::ImagePtr, maxRows> itemBacks_;
    std::array<engine::ButtonPtr, maxRows> buyBacks_;
    std::array<std::vector<Row>, tabs + 1> rows_;
    std::array<std::vector<int>, tabs + 1> buttons_;  // the extra rows of each tab, by row index
    engine::ButtonPtr closeButton_;
    engine::ImagePtr panel_;
};

}  // namespace screens
