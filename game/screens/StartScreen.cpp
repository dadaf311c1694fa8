/*
 * Fills one window with whichever level is asked for and sells boosters from the holes in it.
 * show() stores the level in papers_, and updateLevel() derives the title, the goals and timeLevel
 * from it; timeLevel then picks which of two holes sharing a place is seen. onTouch() turns a
 * press and release on one hole into buyItem(), which checks coins and limit before it asks the
 * server. Pulses, icon tweens and the delayed shop opening share animations_, so hide() and each
 * show() cancel them together. A transitionLevel() other than 0 marks an avatar's walk, which
 * closing or playing ends.
 */
#include "game/screens/StartScreen.h"

#include <charconv>

#include "game/levels/Levels.h"
#include "game/screens/LevelHooks.h"
#include "game/screens/TopBar.h"

namespace screens {

namespace {

constexpr std::string_view wins = "wins";
constexpr float iconLift = 20, iconPressed = 0.8f, iconSettled = 0.9f, iconPulse = 1.1f;
constexpr double iconPulseSeconds = 0.25, iconPressSeconds = 0.1, iconSettleSeconds = 0.5;
constexpr float playY = 190, playScale = 1.1f, playPulseX = 1.07f, playPulseY = 1.05f;
constexpr double playPulseSeconds = 0.85;
constexpr core::TextBox playLabel{.w = 200, .h = 60, .size = 60};
constexpr float playLabelTop = 35;
constexpr engine::Rect levelPanelCentre{7, 0, 72, 48};
constexpr float levelPanelScale = 1.5f, levelPanelWidth = 300;
constexpr core::TextBox titleBox{.w = 300, .h = 80, .size = 80};
constexpr float titlePivotY = 50, titleScale = 0.7f;
constexpr core::TextBox countBox{.w = 100, .h = 50, .size = 40};
constexpr float countPivotX = 50, countPivotY = 32, countDrop = 40;

PaperLook startLook() {
    PaperLook look;
    look.goals = {.imageX = -130, .textShift = 45, .checkMarks = false};
    return look;
}

// Reads the leading digits and falls back to 0: "12x" gives 12, while empty text, text without a
// number at its start and a number too large for int give 0.
int readInt(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

// Each entry gives a shop tab and slot, a place and a picture. The last two share one place, and
// showHoles() relies on their being at indexes 2 and 3.
const std::array<StartScreen::Hole, StartScreen::holes> StartScreen::holeTable = {{
    {core::ShopCatalogue::boostersTab, 0, -130, -130, "iconDestroy"},
    {core::ShopCatalogue::boostersTab, 1, 0, -130, "iconSwap"},
    {core::ShopCatalogue::extrasTab, 0, 130, -130, "iconFive"},
    {core::ShopCatalogue::extrasTab, 1, 130, -130, "iconTime"},
}};

StartScreen::StartScreen(ScreenKit& kit) : kit_(kit), papers_(kit, *this, startLook()), animations_(kit.clock) {
    build();
    papers_.onInvite = [this] { onInviteHandler(); };
    papers_.onFacebook = [this] { onFacebookHandler(); };
    papers_.onClose = [this] { hide(); };
    on(engine::EventType::Touch, [this](engine::Event& event) { onTouch(event); });
}

void StartScreen::build() {
    papers_.buildPapers();
    for (size_t k = 0; k < holes; ++k) {
        holes_[k] = kit_.image(wins, "hole1");
        holes_[k]->centrePivot();
        holes_[k]->setPosition(holeTable[k].x, holeTable[k].y);
        holes_[k]->setUseHandCursor(true);
        addChild(holes_[k]);
        icons_[k] = kit_.image(wins, holeTable[k].icon);
        icons_[k]->centrePivot();
        icons_[k]->setPosition(holeTable[k].x, holeTable[k].y - iconLift);
        // Touches have to land on the hole beneath, since holeOf() knows the holes and not the
        // icons.
        icons_[k]->setTouchable(false);
        addChild(icons_[k]);
        // Created here but added at the end of build(), so that the numbers draw above everything
        // else.
        counts_[k] = std::make_shared<engine::Container>();
        counts_[k]->setTouchable(false);
    }
    papers_.buildFriendControls();
    playButton_ = std::make_shared<engine::Button>(kit_.texture(wins, "pinkButton"));
    playButton_->setPivot(pictureWidth(*playButton_) / 2, pictureHeight(*playButton_) / 2);
    playButton_->setPosition(0, playY);
    playButton_->setScale(playScale);
    playButton_->setUseHandCursor(true);
    auto label = kit_.sprites.createLanguageSprite(playLabel, kit_.text("buttonPlay"));
    // The middle of the 60 high box would call for 30 here; 35 sets the label 5 higher.
    label->setPosition(pictureWidth(*playButton_) / 2 - playLabel.w / 2.0f,
                       pictureHeight(*playButton_) / 2 - playLabelTop);
    playButton_->contents()->addChild(label);
    playButton_->onTriggered([this] { onPlayHandler(); });
    addChild(playButton_);
    levelPanel_ = std::make_shared<engine::NineSlice>(kit_.texture(wins, "level_panel"), levelPanelCentre);
    levelPanel_->setScale(levelPanelScale);
    // The width is the panel's on the screen, its scale included.
    levelPanel_->setWidth(levelPanelWidth);
    // The pivot is in unscaled units while width() includes the scale, hence the division: 300 /
    // 1.5 / 2 = 100.
    levelPanel_->setPivot(levelPanel_->width() / levelPanelScale / 2, levelPanel_->height() / levelPanelScale / 2);
    levelPanel_->setPosition(0, -papers_.mainHeight() / 2);
    levelPanel_->setTouchable(false);
    addChild(levelPanel_);
    levelText_ = std::make_shared<engine::Container>();
    levelText_->setTouchable(false);
    addChild(levelText_);
    for (const auto& count : counts_) addChild(count);
}

// Serves both for opening and for turning to a neighbouring level, so it may run while the window
// is already shown. The level is stored first because updateLevel() reads it back.
void StartScreen::show(int level, float ry) {
    papers_.currentLevel = level;
    updateLevel();
    const auto* rows = kit_.ratings.find(level);
    if (rows && !rows->empty()) {
        papers_.updateRating();
    } else {
        // What the list showed belongs to another level: it empties also offline, where no rows will come.
        papers_.clearRanking();
        if (!kit_.services.isOffline()) kit_.services.soap_getLevel(level, true);
    }
    kit_.shell.fade();
    setRotationY(ry);
    papers_.inviteButton()->setScale(1);
    // The old pulse may have stopped the button at a size in between, so it is cleared, the scale
    // is reset, and pulsePlay() starts again from playScale.
    animations_.clear();
    playButton_->setScale(playScale);
    // A marker line for whoever drives the page from outside: Play now stands where the layout puts it.
    papers_.flipIn(ry, [this] {
        if (kit_.pageConsole && kit_.mode.enableConsole) kit_.pageConsole("-startScreen-");
    });
    pulsePlay();
    setVisible(true);
    papers_.onResize();
}

void StartScreen::pulsePlay() {
    pulse(animations_, playButton_, playScale, playPulseX, playPulseY, playPulseSeconds);
}

void StartScreen::hide() {
    papers_.currentLevel = 0;
    papers_.stopFlip();
    animations_.clear();
    setVisible(false);
    kit_.shell.unfade();
    // A reference into the services, so the write below ends the walk for everyone who reads it.
    // At 0 the map page can stay as it is.
    int& walk = kit_.services.transitionLevel();
    if (walk == 0) return;
    // Set before showMap(), so that the page is rebuilt with no walk pending.
    walk = 0;
    // The page built for the walk makes way for one at rest, with the avatar on its level.
    kit_.shell.showMap(kit_.services.currentMapN());
    kit_.services.placeAvatar();
}

void StartScreen::onPrevLevel() {
    if (currentLevel() > 1) show(currentLevel() - 1, -arrowTurn);
}

void StartScreen::onNextLevel() {
    if (currentLevel() < kit_.player.levelLast()) show(currentLevel() + 1, arrowTurn);
}

void StartScreen::onPlayHandler() {
    // The level is shown only when the application took it: it refuses while the shop or a slide runs.
    if (!kit_.shell.startLevel(currentLevel(), false)) return;
    // hide() is not used here: it would clear the current level and, during a walk, rebuild the
    // map just as the level is to appear.
    kit_.shell.unfade();
    setVisible(false);
    kit_.shell.showLevel();
    kit_.services.transitionLevel() = 0;
}

void StartScreen::onInviteHandler() {
    if (!kit_.services.hasSocial()) return;
    hide();
    kit_.services.loadInvite();
}

void StartScreen::onFacebookHandler() {
    if (!kit_.services.hasSocial()) return;
    hide();
    kit_.services.openSession();
}

void StartScreen::updateLevel() {
    levelText_->removeChildren();
    auto title = kit_.sprites.createLanguageSprite(titleBox, kit_.text("level") + " " + std::to_string(currentLevel()));
    title->setPivot(titleBox.w / 2.0f, titlePivotY);
    title->setScale(titleScale);
    title->setPosition(0, -papers_.mainHeight() / 2);
    levelText_->addChild(title);
    papers_.goalRows().draw(currentLevel());
    const auto goals = readGoals(levels::Levels::builtIn().find(currentLevel(), &kit_.handOver.levelEdited), true);
    // A level whose goals cannot be read counts as one without a time goal.
    timeLevel = goals && goals->timeLevel;
    showHoles();
    updateBoosters();
}

void StartScreen::showHoles() {
    for (size_t k = 2; k < holes; ++k) {
        // Index 3 shows when timeLevel is true and index 2 when it is false, so exactly one of the
        // two is visible. The first two holes are not touched.
        const bool shown = (k == 3) == timeLevel;
        holes_[k]->setVisible(shown);
        icons_[k]->setVisible(shown);
        counts_[k]->setVisible(shown);
    }
}

// Rewrites the counts from the shop's rows, so it has to run again after a purchase changes them.
// A row missing from the tab shows 0.
void StartScreen::updateBoosters() {
    for (size_t k = 0; k < holes; ++k) {
        counts_[k]->removeChildren();
        const auto& items = kit_.shop.tab(holeTable[k].tab);
        const size_t slot = static_cast<size_t>(holeTable[k].slot);
        auto text =
            kit_.sprites.createLanguageSpriteDefault(countBox, slot < items.size() ? items[slot].itemAmount : "0");
        text->setPivot(countPivotX, countPivotY);
        text->setPosition(holeTable[k].x, holeTable[k].y + countDrop);
        counts_[k]->addChild(text);
    }
    showHoles();
}

// The member pointer picks which of the item's text fields is read as a number. A slot outside the
// tab gives 0, a negative one too, as the cast turns it into a huge index.
int StartScreen::itemValue(int tab, int slot, std::string core::ShopItem::*field) const {
    const auto& items = kit_.shop.tab(tab);
    const size_t at = static_cast<size_t>(slot);
    return at < items.size() ? readInt(items[at].*field) : 0;
}

// Coins are checked before the limit, so a player short of both hears about coins. A limit of 5
// refuses the purchase once 5 are held; a limit of 0, or one that is not a number, means no limit.
// Without a serverToken the purchase ends with no message.
void StartScreen::buyItem(int i, int j) {
    const auto& items = kit_.shop.tab(i);
    if (j < 0 || static_cast<size_t>(j) >= items.size()) return;
    const int price = itemValue(i, j, &core::ShopItem::buttonString);
    const int held = itemValue(i, j, &core::ShopItem::itemAmount);
    const int limit = itemValue(i, j, &core::ShopItem::itemMax);
    core::Player& player = kit_.player;
    if (player.coins() < price) {
        if (player.fb_id.empty()) {
            kit_.shell.showError(kit_.text("connectForShop"));
            return;
        }
        kit_.shell.showError(kit_.text("notEnoughCoins"));
        // During a walk the message stands alone. The delayed opening sits in animations_, so
        // closing the window or turning to another level first cancels it.
        if (kit_.services.transitionLevel() == 0)
            animations_.delay(shopDelay, [this] { kit_.shell.openShop(core::ShopCatalogue::coinsTab); });
        return;
    }
    if (limit > 0 && held >= limit) {
        kit_.shell.showError(kit_.text("maxItemsError"));
        return;
    }
    if (player.serverToken.empty()) return;
    // The bar receives the negative price before the request goes out; the count in the hole is
    // not changed here.
    if (kit_.overlays.topBar) kit_.overlays.topBar->updateCoins(-price);
    kit_.services.soap_buyItem(items[static_cast<size_t>(j)].itemId);
}

int StartScreen::holeOf(const engine::DisplayObject* object) const {
    for (size_t k = 0; k < holes; ++k) {
        if (holes_[k].get() == object) return static_cast<int>(k);
    }
    return -1;
}

// Gives the nearest button around the hit, else the hit object itself, and null for empty space or
// the screen's own background.
const engine::DisplayObject* StartScreen::elementAt(engine::Point global) {
    engine::DisplayPtr hit = hitTest(globalToLocal(global));
    // A button counts as a whole.
    for (const engine::DisplayObject* object = hit.get(); object && object != this; object = object->parentObject()) {
        if (dynamic_cast<const engine::Button*>(object)) return object;
    }
    return hit.get() == this ? nullptr : hit.get();
}

void StartScreen::setHover(const engine::DisplayObject* object, bool on) {
    if (!object) return;
    const int k = holeOf(object);
    if (k >= 0) {
        const auto& icon = icons_[static_cast<size_t>(k)];
        // A press or pulse still running would fight over the icon's scale. It is stopped and the
        // scale put back to 1, so that each pulse starts from the same size.
        animations_.stopTweensOf(icon.get());
        icon->setFilter(on ? papers_.hFilter() : nullptr);
        icon->setScale(1);
        if (on) animations_.tween(icon, iconPulseSeconds)->scaleTo(iconPulse).reverse().repeat(0);
        return;
    }
    for (const engine::ButtonPtr& button : {playButton_, papers_.inviteButton()}) {
        if (button.get() == object) button->setFilter(on ? papers_.hFilter() : nullptr);
    }
}

void StartScreen::onTouch(engine::Event& event) {
    const engine::Touch* touch = event.touch(this);
    if (!touch) {
        // The pointer has left the screen's buttons and holes.
        setHover(overed_, false);
        overed_ = nullptr;
        return;
    }
    const engine::DisplayObject* under = elementAt(touch->global);
    switch (touch->phase) {
        case engine::TouchPhase::Hover:
            // Acts on a change alone; otherwise each small move over a hole would restart its
            // pulse.
            if (under != overed_) {
                setHover(overed_, false);
                setHover(under, true);
                overed_ = under;
            }
            break;
        case engine::TouchPhase::Began:
            // Remembered until the release, which counts as a click when it lands on the same
            // element.
            target_ = under;
            if (const int k = holeOf(under); k >= 0) {
                const auto& icon = icons_[static_cast<size_t>(k)];
                animations_.stopTweensOf(icon.get());
                animations_.tween(icon, iconPressSeconds)->scaleTo(iconPressed);
            }
            break;
        case engine::TouchPhase::Ended: {
            if (!target_) break;
            const int k = holeOf(target_);
            if (under == target_) {
                kit_.click();
                if (k >= 0) buyItem(holeTable[static_cast<size_t>(k)].tab, holeTable[static_cast<size_t>(k)].slot);
            }
            // Outside the check above on purpose of the icon: a press that slid off the hole buys
            // nothing, yet its icon still has to grow back from 0.8 to 0.9.
            if (k >= 0) {
                const auto& icon = icons_[static_cast<size_t>(k)];
                animations_.stopTweensOf(icon.get());
                animations_.tween(icon, iconSettleSeconds)->scaleTo(iconSettled);
            }
            if (holeOf(overed_) >= 0 && overed_ != under)
                icons_[static_cast<size_t>(holeOf(overed_))]->setFilter(nullptr);
            target_ = nullptr;
            break;
        }
        case engine::TouchPhase::Cancelled: target_ = nullptr; break;
        default: break;
    }
}

}  // namespace screens
