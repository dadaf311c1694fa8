#include "game/screens/Shop.h"

#include <charconv>

#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "game/screens/TextMeasure.h"

namespace screens {

namespace {

constexpr std::string_view wins = "wins";
constexpr std::array<float, Shop::tabs> tabX = {-175, -87, 1, 89};
// The mat hangs below the panel, but not so far that its foot leaves a landscape stage: there the shop is
// scaled by the stage height (h / 800 × 1.3) with its content 50 of its units below the centre, which puts
// the mat's lower edge 307 of its units below the stage's middle at the most.
constexpr float backdropLift = 26;
constexpr float inactiveBelowTop = 15, activeBelowTop = 2;
constexpr float closeX = 252, closeY = -172, phoneCloseScale = 0.6f, closeScale = 0.5f, closeDown = 0.9f;
constexpr float tallClosePivot = 1.1f;
constexpr float rowBackX = -100, buyX = 72, buyStretch = 1.2f, buyDown = 0.99f;
constexpr float rowAreaW = 327, rowAreaH = 62, rowAreaX = -235, rowAreaY = -13;
constexpr core::TextBox tabTitleBox{.w = 80, .h = 35, .size = 35};
constexpr float tabTitleAbove = 42, tabLift = 5, tabTitleSmall = 0.9f;
// The tab's face is about as wide as the title's box, inside its dark rim: the ink keeps clear of the rim.
constexpr float tabTitleMargin = 6;
// Row parts, from the row back's centre and from the icon.
constexpr float iconFromBack = -65, iconDrop = 2.5f;
// A row's label box is centred on the row, where its plate is: the fonts put their glyphs in the middle of a box.
constexpr float maxX = 7, maxY = -32, labelX = 5, labelY = -25, priceX = 5, priceY = -29;
// The count held stands beside its icon, between the icon and the row's plate, low as a count beside a
// picture: over the icon's corner it ran into a picture that is lettering ("+5" and "0" read "+50"). The
// icons of rows with a count are smaller and further left to make that room; the count's centre is given.
constexpr float countedIconScale = 0.78f, countedIconLeft = -181, countDrop = 12;
constexpr core::TextBox countBox{.w = 30, .h = 40, .size = 30};
// An extra row keeps the count's place of the catalogue's round icons, empty: from the icon's left edge.
constexpr float extraCountX = 51.5f, extraCountY = 22;
constexpr core::TextBox maxBox{.w = 55, .h = 50, .size = 30, .color = 0xff0000};
constexpr core::TextBox labelBox{.w = 155, .h = 50, .size = 35};
constexpr core::TextBox priceBox{.w = 80, .h = 40, .size = 40};
constexpr core::TextBox extraLabelBox{.w = 255, .h = 50, .size = 35};
constexpr int japaneseLabelSize = 45;
// A row's label keeps its ink off the rounded ends of its plate.
constexpr float labelMargin = 4;
constexpr float extraBackWidth = 263, extraBackX = -6;
constexpr float extraIconHeight = 28, extraIconX = -65, extraIconY = 20, extraMaxSize = 35;

struct IconRule {
    std::string_view part, icon;
};
constexpr std::array<IconRule, 5> iconRules = {{{"life", "shopLife"},
                                                {"destroy", "shopDestroy"},
                                                {"swap", "shopSwap"},
                                                {"time", "shopTime"},
                                                {"moves", "shopFive"}}};

std::string_view iconOf(std::string_view itemName) {
    for (const IconRule& rule : iconRules) {
        if (itemName.find(rule.part) != std::string_view::npos) return rule.icon;
    }
    return "shopCoin";
}

int readInt(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool boosterTab(int tab) {
    return tab == core::ShopCatalogue::boostersTab || tab == core::ShopCatalogue::extrasTab;
}

}  // namespace

std::vector<engine::DisplayPtr> Shop::Row::parts() const {
    std::vector<engine::DisplayPtr> all = backs;
    for (const engine::DisplayPtr& part : {engine::DisplayPtr(icon), engine::DisplayPtr(count), engine::DisplayPtr(max),
                                           engine::DisplayPtr(label), engine::DisplayPtr(price)}) {
        if (part) all.push_back(part);
    }
    return all;
}

Shop::Shop(ScreenKit& kit) : kit_(kit), animations_(kit.clock) {
    build();
}

float Shop::rowY(int slot) const {
    return -2 * rowPitch + rowPitch * static_cast<float>(slot);
}

void Shop::place(const engine::DisplayPtr& object) {
    object->setTouchable(false);
    addChild(object);
}

void Shop::build() {
    auto back = kit_.image(wins, "back2");
    back->setPivot(back->width() / 2, back->height() / 2 - backdropLift);
    place(back);
    panel_ = kit_.image(wins, "backbooster");
    buildTabs();
    panel_->centrePivot();
    place(panel_);
    closeButton_ = std::make_shared<engine::Button>(kit_.texture(wins, "close2"));
    closeButton_->setScale(kit_.mode.isMobile ? phoneCloseScale : closeScale);
    onResize();
    closeButton_->setScaleWhenDown(closeDown);
    closeButton_->setPosition(closeX, closeY);
    closeButton_->setUseHandCursor(true);
    closeButton_->onTriggered([this] { kit_.shell.openShop(0); });
    addChild(closeButton_);
    buildRows();
    for (int tab = 1; tab <= tabs; ++tab) {
        // Fitted by its ink: the outlines of a title that fits its box by advances still reach over the tab.
        const std::string text = kit_.text("shopTab" + std::to_string(tab) + "Title");
        tabTexts_[static_cast<size_t>(tab)] =
            fitInk([this, &text](const core::TextBox& box) { return kit_.sprites.createLanguageSprite(box, text); },
                   tabTitleBox, tabTitleMargin);
        auto& title = tabTexts_[static_cast<size_t>(tab)];
        title->setPivot(tabTitleBox.w / 2.0f, 0);
        const auto& active = activeTabs_[static_cast<size_t>(tab)];
        tabTextY_[static_cast<size_t>(tab)] = active->y() - tabTitleAbove;
        title->setPosition(active->x() + active->width() / 2, tabTextY_[static_cast<size_t>(tab)]);
        place(title);
    }
}

void Shop::onResize() {
    // On a tall stage the button hangs left of its place, so that it stays on the stage: the stage is turned
    // at any time, so the pivot follows every layout rather than the shape the shop was made in.
    const engine::Texture& picture = closeButton_->background()->texture();
    closeButton_->setPivot(picture.width() / (kit_.portrait() ? tallClosePivot : 2), picture.height() / 2);
}

void Shop::buildTabs() {
    const float panelTop = -panel_->height() / 2;
    for (int tab = 1; tab <= tabs; ++tab) {
        const auto at = static_cast<size_t>(tab);
        auto inactive = std::make_shared<engine::Button>(kit_.texture(wins, "tab2"), kit_.texture(wins, "tab2"));
        inactive->setPivotY(inactive->height());
        inactive->setPosition(tabX[at - 1], panelTop + inactiveBelowTop);
        inactive->setUseHandCursor(true);
        inactive->onTriggered([this, tab] { onClickTab(tab); });
        addChild(inactive);
        inactiveTabs_[at] = inactive;
    }
    for (int tab = 1; tab <= tabs; ++tab) {
        const auto at = static_cast<size_t>(tab);
        auto active = kit_.image(wins, "tab1");
        active->setPivotY(active->height());
        active->setPosition(tabX[at - 1], panelTop + activeBelowTop);
        place(active);
        activeTabs_[at] = active;
    }
}

void Shop::buildRows() {
    for (int slot = 0; slot < maxRows; ++slot) {
        const auto at = static_cast<size_t>(slot);
        itemBacks_[at] = kit_.image(wins, "back4");
        // Row backs and buy buttons stand with their left edge on their x, centred on the row's line.
        itemBacks_[at]->setPivot(0, itemBacks_[at]->height() / 2);
        itemBacks_[at]->setPosition(rowBackX, rowY(slot));
        place(itemBacks_[at]);
    }
    for (int slot = 0; slot < maxRows; ++slot) {
        const auto at = static_cast<size_t>(slot);
        auto buy = std::make_shared<engine::Button>(kit_.texture(wins, "greenback"));
        buy->setPivot(0, pictureHeight(*buy) / 2);
        buy->setScaleY(buyStretch);
        buy->setScaleWhenDown(buyDown);
        buy->setPosition(buyX, rowY(slot));
        buy->setUseHandCursor(true);
        // The whole row answers a touch.
        auto area = std::make_shared<engine::Quad>(rowAreaW, rowAreaH);
        area->setAlpha(0);
        area->setPosition(rowAreaX, rowAreaY);
        buy->contents()->addChildAt(area, 0);
        buy->onTriggered([this, slot] { buyItem(slot); });
        addChild(buy);
        buyBacks_[at] = buy;
    }
}

engine::ContainerPtr Shop::countSprite(const std::string& text) const {
    auto label =
        fitInk([this, &text](const core::TextBox& box) { return kit_.sprites.createLanguageSpriteDefault(box, text); },
               countBox);
    label->setPivot(countBox.w / 2.0f, countBox.h / 2.0f);
    label->setTouchable(false);
    return label;
}

engine::ContainerPtr Shop::rowLabel(const core::TextBox& box, const std::string& text) const {
    return fitInk(
        [this, &text](const core::TextBox& fitted) { return kit_.sprites.createLanguageSprite(fitted, text); }, box,
        labelMargin);
}

engine::ContainerPtr Shop::countLabel(const std::string& text, float x, float y) {
    auto label = countSprite(text);
    label->setPosition(x, y);
    place(label);
    return label;
}

engine::ContainerPtr Shop::maxLabel(float x, float y, int size) {
    core::TextBox box = maxBox;
    box.size = size;
    auto label = kit_.sprites.createLanguageSpriteDefault(box, "MAX");
    label->setPosition(x, y);
    place(label);
    return label;
}

void Shop::addCatalogueRow(int tab, int slot, const core::ShopItem& item) {
    Row entry;
    const float y = rowY(slot);
    entry.icon = kit_.image(wins, iconOf(item.itemName));
    entry.icon->setPivot(0, entry.icon->height() / 2 + iconDrop);
    entry.icon->setPosition(rowBackX + iconFromBack, y);
    const bool counted = boosterTab(tab);
    if (counted) {
        entry.icon->setScale(countedIconScale);
        entry.icon->setX(countedIconLeft);
    }
    place(entry.icon);
    const float iconRight = entry.icon->x() + entry.icon->width();
    entry.count = countLabel(item.itemAmount, (iconRight + rowBackX) / 2, y + countDrop);
    entry.max = maxLabel(entry.icon->x() + maxX, y + maxY, maxBox.size);
    core::TextBox box = labelBox;
    if (kit_.language.language() == "jp_JP") box.size = japaneseLabelSize;
    entry.label = rowLabel(box, item.itemString.value_or(""));
    entry.label->setPosition(rowBackX + labelX, y + labelY);
    place(entry.label);
    const bool russian = kit_.language.language() == "ru_RU";
    entry.price = kit_.sprites.createLanguageSpriteCurrency(
        priceBox, russian ? item.buttonString + " #" : "# " + item.buttonString);
    entry.price->setPosition(buyX + priceX, y + priceY);
    place(entry.price);
    rows_[static_cast<size_t>(tab)].push_back(std::move(entry));
}

void Shop::createItems() {
    for (int tab = 1; tab <= tabs; ++tab) {
        const auto& items = kit_.shop.tab(tab);
        for (size_t slot = 0; slot < items.size() && slot < maxRows; ++slot) {
            if (!items[slot].itemString) break;
            addCatalogueRow(tab, static_cast<int>(slot), items[slot]);
        }
    }
    ready_ = true;
}

void Shop::changeTab(int n) {
    if (n < 1 || n > tabs) return;
    if (n != currentTab_) kit_.click();
    currentTab_ = n;
    for (int tab = 1; tab <= tabs; ++tab) {
        const auto at = static_cast<size_t>(tab);
        activeTabs_[at]->setVisible(tab == n);
        inactiveTabs_[at]->setVisible(tab != n);
        tabTexts_[at]->setScale(tab == n ? 1 : tabTitleSmall);
        tabTexts_[at]->setY(tabTextY_[at] - (tab == n ? tabLift : 0));
    }
    if (!ready_) return;
    for (int tab = 1; tab <= tabs; ++tab) {
        const auto& items = kit_.shop.tab(tab);
        for (int slot = 0; slot < rowCount(tab); ++slot) {
            Row& entry = row(tab, slot);
            for (const auto& part : entry.parts()) part->setVisible(tab == n);
            entry.count->setVisible(tab == n && boosterTab(tab));
            const bool catalogue = !entry.callback && static_cast<size_t>(slot) < items.size();
            const bool full = catalogue && readInt(items[static_cast<size_t>(slot)].itemAmount) >=
                                               readInt(items[static_cast<size_t>(slot)].itemMax);
            entry.max->setVisible(tab == n && boosterTab(tab) && full);
        }
    }
    for (int slot = 0; slot < maxRows; ++slot) {
        const bool shown = slot < rowCount(n), extra = shown && row(n, slot).callback;
        // An extra row reads as one long bar: the slot's own plate would show its ends through the bar's
        // soft edge as a notch, and its buy button takes the touch unseen rather than peeking out round the
        // bar's ends.
        itemBacks_[static_cast<size_t>(slot)]->setVisible(shown && !extra);
        buyBacks_[static_cast<size_t>(slot)]->setVisible(shown);
        buyBacks_[static_cast<size_t>(slot)]->setAlpha(extra ? 0 : 1);
    }
}

void Shop::onClickTab(int tab) {
    kit_.shell.trackEvent("Shop", "Tab", std::to_string(tab));
    changeTab(tab);
}

void Shop::buyItem(int slot) {
    kit_.play("successful move - sound 3");
    if (slot >= rowCount(currentTab_)) return;
    Row& entry = row(currentTab_, slot);
    if (entry.callback) {
        entry.callback();
        return;
    }
    auto& items = kit_.shop.tab(currentTab_);
    if (static_cast<size_t>(slot) >= items.size()) return;
    const core::ShopItem& item = items[static_cast<size_t>(slot)];
    kit_.shell.trackEvent("Shop", "Buy", item.itemName);
    const int price = readInt(item.buttonString), limit = readInt(item.itemMax);
    if (kit_.player.coins() < price) {
        kit_.shell.showError(kit_.text("notEnoughCoins"));
        animations_.delay(coinsTabDelay, [this] { changeTab(core::ShopCatalogue::coinsTab); });
        return;
    }
    if (limit > 0 && readInt(item.itemAmount) >= limit) {
        kit_.shell.showError(kit_.text("maxItemsError"));
        return;
    }
    if (auto& bar = kit_.overlays.topBar) {
        bar->updateCoins(-price);
        if (item.itemName == "life1") bar->updateLifes(1);
    }
    kit_.services.soap_buyItem(item.itemId);
}

void Shop::updateBooster(int i, int j, int n) {
    if (i < 1 || i > tabs || j < 0 || j >= rowCount(i)) return;
    Row& entry = row(i, j);
    auto label = countSprite(std::to_string(n));
    label->setPosition(entry.count->x(), entry.count->y());
    addChildAt(label, childIndex(entry.count.get()));
    entry.count->removeFromParent();
    entry.count->dispose();
    entry.count = label;
    changeTab(currentTab_);
}

void Shop::updateBoosters() {
    for (const auto& [name, booster] : kit_.player.boosters) {
        if (booster.i > 0) updateBooster(booster.i, booster.j, booster.n);
    }
}

int Shop::addButton(int tab, const std::string& itext, const std::string& text, const std::string& /*btext*/,
                    std::function<void()> callBack) {
    if (tab < 1 || tab > tabs) return 0;
    const int slot = rowCount(tab);
    if (slot >= maxRows) return 0;
    auto& items = kit_.shop.tab(tab);
    if (static_cast<size_t>(slot) < items.size()) items[static_cast<size_t>(slot)].itemString = text;
    Row entry = makeExtraRow(tab, slot, itext, text);
    entry.callback = std::move(callBack);
    rows_[static_cast<size_t>(tab)].push_back(std::move(entry));
    buttons_[static_cast<size_t>(tab)].push_back(slot);
    if (visible()) changeTab(currentTab_);
    return static_cast<int>(buttons_[static_cast<size_t>(tab)].size());
}

Shop::Row Shop::makeExtraRow(int tab, int slot, const std::string& itext, const std::string& text) {
    const bool japanese = kit_.language.language() == "jp_JP";
    const float y = rowY(slot);
    Row entry;
    auto bar = kit_.image(wins, "back4");
    auto small = kit_.image(wins, itext);
    if (small->height() > 0) small->setScale(extraIconHeight / small->height());
    small->setPosition(rowBackX + labelX + extraIconX, y + labelY + extraIconY);
    entry.icon = kit_.image(wins, tab == core::ShopCatalogue::coinsTab ? "shopCoin" : itext);
    entry.icon->setPivot(0, entry.icon->height() / 2 + iconDrop);
    entry.icon->setPosition(rowBackX + iconFromBack, y);
    core::TextBox box = extraLabelBox;
    if (japanese) box.size = japaneseLabelSize;
    entry.label = rowLabel(box, text);
    entry.label->setPosition(rowBackX + labelX, y + labelY);
    bar->setWidth(extraBackWidth);
    bar->setHeight(bar->texture().height() + 2);
    // The plate is centred on the label's box: texts of every language sit in the middle of their box.
    bar->setPosition(entry.label->x() + extraBackX, entry.label->y() + (static_cast<float>(box.h) - bar->height()) / 2);
    for (const engine::DisplayPtr& part : {engine::DisplayPtr(small), engine::DisplayPtr(bar)}) {
        place(part);
        entry.backs.push_back(part);
    }
    place(entry.icon);
    entry.count = countLabel("", entry.icon->x() + extraCountX, y + extraCountY);
    entry.max = maxLabel(entry.icon->x() + maxX, y + maxY, static_cast<int>(extraMaxSize));
    place(entry.label);
    return entry;
}

void Shop::removeButton(int tab, int index) {
    if (tab < 1 || tab > tabs) return;
    auto& extras = buttons_[static_cast<size_t>(tab)];
    if (index < 1 || index > static_cast<int>(extras.size())) return;
    const int slot = extras[static_cast<size_t>(index - 1)];
    auto& rows = rows_[static_cast<size_t>(tab)];
    for (const auto& part : rows[static_cast<size_t>(slot)].parts()) {
        part->removeFromParent();
        part->dispose();
    }
    for (size_t later = static_cast<size_t>(slot) + 1; later < rows.size(); ++later) {
        for (const auto& part : rows[later].parts()) part->setY(part->y() - rowPitch);
    }
    rows.erase(rows.begin() + slot);
    extras.erase(extras.begin() + (index - 1));
    for (int& other : extras) {
        if (other > slot) --other;
    }
    if (visible()) changeTab(currentTab_);
}

bool Shop::maxShown(int tab, int slot) const {
    return row(tab, slot).max->visible();
}

bool Shop::countShown(int tab, int slot) const {
    return row(tab, slot).count->visible();
}

std::string Shop::countText(int tab, int slot) const {
    for (const auto& child : row(tab, slot).count->children()) {
        if (auto field = std::dynamic_pointer_cast<engine::TextField>(child)) return field->text();
    }
    return "";
}

}  // namespace screens
