/*
 * Draws the bar of lives, coins, logo, level number and switches, and runs the countdown to the
 * next life. A change of lives flows one way: updateLifes redraws the hearts and sets lifeShift,
 * updateCoins places the coins by it, and onResize uses both shifts to keep the level panel clear
 * of them. The visibility of levelPanel_ doubles as the flag for being in a level, so showLevel
 * and hideLevel set it before they call onResize. setRegeneration starts the ticks that
 * updateLifeTimer counts down.
 */
#include "game/screens/TopBar.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/display/TextField.h"
#include "game/screens/TextMeasure.h"

namespace screens {

namespace {

using engine::Property;
using engine::animation::Easing;

constexpr std::string_view items = "items";
// The part of each picture that stretches: the first 10 pixels of a counter plate keep their
// shape, and the next 10 take up the change when a count gains a digit.
constexpr engine::Rect panelCentre{160, 0, 320, 50}, plateCentre{10, 0, 10, 31}, levelPanelCentre{7, 0, 72, 48};
constexpr core::TextBox countBox{
    .w = 150, .h = 50, .size = 50, .hAlign = engine::text::HAlign::Left, .vAlign = engine::text::VAlign::Top};
constexpr core::TextBox levelBox{.w = 150, .h = 60, .size = 60};
constexpr core::TextBox countdownBox{
    .w = 220, .h = 60, .size = 60, .hAlign = engine::text::HAlign::Left, .vAlign = engine::text::VAlign::Top};
constexpr core::TextBox timerTitleBox{.w = 150, .h = 22, .size = 18};
// A long title is drawn narrower rather than smaller, down to this share of its width.
constexpr float timerTitleCondense = 0.8f;
constexpr float countScale = 0.8f, levelScale = 0.85f, iconScale = 0.9f, timerPanelScale = 0.8f;
// Each digit after the first widens a counter by 20. The coins move 13 less than the lives counter
// grows: 12 lives widen the heart plate by 20 and move the coins by 7.
constexpr float digitShift = 20, coinShiftBack = 13;
constexpr float lifeTextX = 66, coinTextX = 201, countY = 11, digitSlot = 16;
constexpr float plateWidth = 64, heartAreaWidth = 130, coinAreaWidth = 140, phoneAreaHeight = 65, areaHeight = 50;
constexpr float heartPlateX = 57, coinIconX = 145, coinPlateX = 195, coinAreaX = 140, plateY = 10;
constexpr float levelPanelStart = 8, levelPanelWidth = 89, levelNumberShows = 40, levelPivot = 77;
// The level number's digits take at most this share of the plaque's height, centred on it.
constexpr float levelNumberFill = 0.9f;
constexpr double levelPanelSeconds = 0.6, levelPanelDelay = 0.1;
constexpr float logoScale = 0.9f, logoMapX = 185, levelPanelMinX = 375;
constexpr float musicFromRight = 43, soundFromRight = 82, exitFromRight = 163, likeIconFromRight = 179,
                likeFromRight = 195, helpFromRight = 203, offShift = 7, buttonY = 8, likeY = 5, likeIconY = 9;
constexpr float offScale = 0.75f, offAlpha = 0.7f, pressScale = 0.9f, phoneAreaScale = 2;
// The title's box is centred on the tag's red strip (x 13 to 154, y 15 to 34 of its 168 x 84).
constexpr float timerPanelX = 4, timerTitleCentreX = 83.5f, timerTitleCentreY = 24.5f, countdownY = 43,
                countdownPivot = 20;
// In landscape the map's page title lies under the lives: the tag hangs this far right of the coins instead.
constexpr float timerPanelGap = 8;
constexpr double panelDropSeconds = 0.6, panelDropDelay = 0.1, panelRiseSeconds = 1.2;
constexpr float panelRise = 100;

// The countdown's x by its length: narrower numbers stand further right.
float countdownX(int seconds) {
    // 599 seconds read 9;59 and start at 42, 600 read 10;00 and start at 36; from 1200 the first
    // digit is no longer a 1.
    return seconds < 600 ? 42.0f : seconds < 1200 ? 36.0f : 30.0f;
}

}  // namespace

// The order matters: updateLevel reads the plaque made by build, and updateLifes reaches onResize
// through updateCoins, which asks help_ whether it is visible, so help_ must exist by then. The
// pivot at the full panel height leaves the bar just above its own y, ready to be slid down.
TopBar::TopBar(ScreenKit& kit)
    : codes(kit.settings), kit_(kit), animations_(kit.clock), iconAnimations_(kit.clock), slides_(kit.clock) {
    build();
    help_ = std::make_shared<QuickHelp>(kit_);
    help_->onClose = [this] { onHelpHandler(); };
    updateLevel();
    levelPanel_->setVisible(false);
    levelText_->setVisible(false);
    setPivotY(panelHeight());
    setVisible(false);
    on(engine::EventType::Touch, [this](engine::Event& event) { onTouch(event); });
    updateLifes();
}

engine::ButtonPtr TopBar::addButton(std::string_view picture, float pressed) {
    auto button = std::make_shared<engine::Button>(kit_.texture(items, picture));
    button->setScaleWhenDown(pressed);
    button->setUseHandCursor(true);
    addChild(button);
    return button;
}

// At twice the picture's size, pivotShare decides the sideways reach: 0.5 extends the area one
// picture width to the left, 0 the same to the right. So the sound and music areas grow away from
// each other.
void TopBar::addPhoneArea(const engine::ButtonPtr& button, float pivotShare) {
    if (!kit_.mode.isMobile) return;
    // A larger, invisible area makes the small switch easy to hit with a finger.
    auto area = kit_.image(items, "sound");
    area->setAlpha(0);
    area->setPivot(area->width() * pivotShare, area->height() / 4);
    area->setScale(phoneAreaScale);
    button->contents()->addChild(area);
}

// Children are drawn in the order they are added: the countdown tag goes in before paneltop_ so
// that it can slide out from behind it, and the digits go in last to lie over their plates.
void TopBar::build() {
    buildTimerPanel();
    paneltop_ = std::make_shared<engine::NineSlice>(kit_.texture(items, "paneltop"), panelCentre);
    addChild(paneltop_);
    buildLives();
    buildCoins();
    tobrello_ = kit_.image(items, "tobrello1s");
    // The logo stays within the panel, which the top of the stage would otherwise cut it at.
    const float logoHeight = tobrello_->texture().height();
    tobrello_->setScale(logoHeight > 0 ? std::min(logoScale, paneltop_->height() / logoHeight) : logoScale);
    tobrello_->setY((paneltop_->height() - tobrello_->height()) / 2);
    tobrello_->setUseHandCursor(true);
    addChild(tobrello_);
    levelPanel_ = std::make_shared<engine::NineSlice>(kit_.texture(items, "level_panel"), levelPanelCentre);
    levelPanel_->setTouchable(false);
    addChild(levelPanel_);
    levelText_ = std::make_shared<engine::Container>();
    addChild(levelText_);
    buildRightGroup();
    lifeText_ = std::make_shared<engine::Container>();
    coinText_ = std::make_shared<engine::Container>();
    addChild(lifeText_);
    addChild(coinText_);
}

void TopBar::buildTimerPanel() {
    timerPanel_ = std::make_shared<engine::Container>();
    timerPanel_->setScale(timerPanelScale);
    timerPanel_->setTouchable(false);
    timerPanel_->setVisible(false);
    timerPanel_->setX(timerPanelX);
    timerPanel_->addChild(kit_.image(items, "lifetimer"));
    timerPanel_->addChild(timerTitle());
    timerText_ = std::make_shared<engine::Container>();
    timerPanel_->addChild(timerText_);
    addChild(timerPanel_);
}

// The text is laid out in a box 187 wide (150 / 0.8, cut to a whole number) and squeezed sideways
// if it measures more than 150: a width of 170 gives a scale of 0.88. The position subtracts half
// of the squeezed box, not half of the text.
engine::ContainerPtr TopBar::timerTitle() const {
    core::TextBox wide = timerTitleBox;
    wide.w = static_cast<int>(timerTitleBox.w / timerTitleCondense);
    auto title = kit_.sprites.createLanguageSprite(wide, kit_.text("timerTitle"));
    const float width = textWidth(*title);
    const float condense = width > timerTitleBox.w ? timerTitleBox.w / width : 1;
    title->setScaleX(condense);
    title->setPosition(timerTitleCentreX - wide.w * condense / 2, timerTitleCentreY - wide.h / 2.0f);
    return title;
}

void TopBar::buildLives() {
    auto heart = kit_.image(items, "heart");
    heart->centrePivot();
    heart->setScale(iconScale);
    heart->setPosition(heart->texture().width() / 2, areaHeight / 2);
    heart->setTouchable(false);
    heartIcon_ = heart;
    addChild(heart);
    heartBack_ = addCounterPlate("plus");
    heartBack_->setX(heartPlateX);
    heartButton_ = addTapArea("plus", heartAreaWidth);
    unlim_ = kit_.image(items, "unlim");
    unlim_->setPosition(heartPlateX, plateY);
    addChild(unlim_);
}

engine::NineSlicePtr TopBar::addCounterPlate(const char* picture) {
    auto plate = std::make_shared<engine::NineSlice>(kit_.texture(items, picture), plateCentre);
    plate->setY(plateY);
    plate->setTouchable(false);
    addChild(plate);
    return plate;
}

// The counter's tap area: its plate's picture, unseen, over the whole counter (taller on a phone's finger).
engine::ImagePtr TopBar::addTapArea(const char* picture, float width) {
    auto area = kit_.image(items, picture);
    area->setAlpha(0);
    area->setSize(width, kit_.mode.isMobile ? phoneAreaHeight : areaHeight);
    area->setUseHandCursor(true);
    addChild(area);
    return area;
}

void TopBar::buildCoins() {
    auto coin = kit_.image(items, "disc");
    coin->centrePivot();
    coin->setScale(iconScale);
    coin->setY(areaHeight / 2);
    coin->setTouchable(false);
    coinIcon_ = coin;
    addChild(coin);
    coinBack_ = addCounterPlate("plus2");
    coinButton_ = addTapArea("plus2", coinAreaWidth);
    placeCoinGroup();
}

// Help and exit start hidden and trade places with the like button in showLevel and hideLevel. The
// hand lies over the like button and is untouchable, so that a press on it reaches the button.
// showOffMarks comes last because it needs both marks.
void TopBar::buildRightGroup() {
    likeButton_ = addButton("like", 1);
    likeButton_->setY(likeY);
    likeButton_->onTriggered([this] {
        kit_.click();
        kit_.shell.trackEvent("Ad", "Open", "Like");
        kit_.services.loadInvite();
    });
    likeIcon_ = kit_.image(items, "hand");
    likeIcon_->setTouchable(false);
    likeIcon_->setY(likeIconY);
    addChild(likeIcon_);
    helpButton_ = addButton("help", pressScale);
    exitButton_ = addButton("exit", pressScale);
    soundButton_ = addButton("sound", pressScale);
    musicButton_ = addButton("music", pressScale);
    addPhoneArea(helpButton_, 0.25f);
    addPhoneArea(exitButton_, 0);
    addPhoneArea(soundButton_, 0.5f);
    addPhoneArea(musicButton_, 0);
    for (const auto& button : {helpButton_, exitButton_, soundButton_, musicButton_}) button->setY(buttonY);
    helpButton_->setVisible(false);
    exitButton_->setVisible(false);
    helpButton_->onTriggered([this] { onHelpHandler(); });
    exitButton_->onTriggered([this] { exitHandler(); });
    soundButton_->onTriggered([this] { onSoundHandler(); });
    musicButton_->onTriggered([this] { onMusicHandler(); });
    soundOff_ = kit_.image(items, "off");
    musicOff_ = kit_.image(items, "off");
    for (const auto& mark : {soundOff_, musicOff_}) {
        mark->setScale(offScale);
        mark->setAlpha(offAlpha);
        mark->setTouchable(false);
        mark->setY(buttonY - offShift);
        addChild(mark);
    }
    showOffMarks();
}

// The second pair is held weakly, so showOffMarks skips a mark that is gone. The call at the end
// brings new marks in line with the switches at once.
void TopBar::registerOffMarks(engine::DisplayPtr soundOff2, engine::DisplayPtr musicOff2) {
    soundOff2_ = soundOff2;
    musicOff2_ = musicOff2;
    showOffMarks();
}

void TopBar::showOffMarks() {
    const bool soundOff = kit_.soundOn && !kit_.soundOn(), musicOff = !kit_.music.enableMusic;
    soundOff_->setVisible(soundOff);
    musicOff_->setVisible(musicOff);
    if (auto mark = soundOff2_.lock()) mark->setVisible(soundOff);
    if (auto mark = musicOff2_.lock()) mark->setVisible(musicOff);
}

// Applies a change of n lives and redraws the counter; 0 just redraws. The beat and the shake play
// for exactly 1 and -1, so a larger change is not animated. During unlimited lives the change is
// dropped, not kept for later.
void TopBar::updateLifes(int n) {
    core::Player& player = kit_.player;
    const double now = kit_.programMillis ? kit_.programMillis() : 0;
    // Unlimited time that has run out is cleared before the change is applied, so a life spent
    // right after it counts.
    if (player.lifeUnlim > 0 && player.lifeUnlim < now) player.lifeUnlim = 0;
    const bool unlimited = player.lifeUnlim > 0;
    if (!unlimited) {
        if (n == -1) heartShake();
        if (n == 1) heartBeat();
        player.setLifes(std::max(0, player.lifes() + n));
    }
    kit_.options.set(kit_.options.userKey(player.fb_id, "_lifes"), std::to_string(player.lifes()));
    lifes = player.lifes();
    const std::string count = std::to_string(player.lifes());
    lifeShift = unlimited ? 0 : static_cast<int>(digitShift * (count.size() - 1));
    lifeText_->removeChildren();
    auto text = kit_.sprites.createNumberSprite(countBox, count);
    text->setScale(countScale);
    // The digits are centred in a slot of 16, plus 20 for each further digit: for 12 lives the
    // slot is 36 wide, and a text 30 wide starts at 66 + 3 = 69.
    text->setPosition(lifeTextX + (lifeShift + digitSlot - textWidth(*text)) / 2, countY);
    lifeText_->addChild(text);
    lifeText_->setVisible(!unlimited);
    heartBack_->setVisible(!unlimited);
    unlim_->setVisible(unlimited);
    heartBack_->setWidth(plateWidth + static_cast<float>(lifeShift));
    heartButton_->setWidth(heartAreaWidth + static_cast<float>(lifeShift));
    // Up to here lifeShift is the growth of the lives counter; from here on it is how far the
    // coins move. The heart's plate and tap area must therefore be sized before this line, and the
    // coins placed after it.
    if (lifeShift > 0) lifeShift -= static_cast<int>(coinShiftBack);
    placeCoinGroup();
    updateCoins();
}

void TopBar::placeCoinGroup() {
    const float shift = static_cast<float>(lifeShift);
    coinIcon_->setX(coinIconX + coinIcon_->width() / 2 + shift);
    coinBack_->setX(coinPlateX + shift);
    coinButton_->setX(coinAreaX + shift);
}

// As with lives, n is a difference and the total stops at zero. 1250 coins give a coinShift of 60
// and a plate 124 wide. Both are set before onResize, which reads them to place the level panel
// and the countdown tag.
void TopBar::updateCoins(int n) {
    core::Player& player = kit_.player;
    if (n == -1) coinShake();
    if (n == 1) coinBeat();
    player.setCoins(std::max(0, player.coins() + n));
    const std::string count = std::to_string(player.coins());
    coinShift = static_cast<int>(digitShift * (count.size() - 1));
    coinText_->removeChildren();
    auto text = kit_.sprites.createNumberSprite(countBox, count);
    text->setScale(countScale);
    text->setPosition(coinTextX + lifeShift + (coinShift + digitSlot - textWidth(*text)) / 2, countY);
    coinText_->addChild(text);
    coinBack_->setWidth(plateWidth + static_cast<float>(coinShift));
    coinButton_->setWidth(coinAreaWidth + static_cast<float>(coinShift));
    onResize();
}

// The four parts switch together because onResize takes the coin icon's visibility as that of the
// whole group.
void TopBar::setCoinGroupVisible(bool shown) {
    for (const engine::DisplayPtr& part : {engine::DisplayPtr(coinIcon_), engine::DisplayPtr(coinBack_),
                                           engine::DisplayPtr(coinButton_), engine::DisplayPtr(coinText_)})
        part->setVisible(shown);
}

// Restarts the countdown with r seconds to the next life and l lives now. The old timer is dropped
// first, so that two do not tick at once, and with full lives none is started. The digits of the
// counter are not redrawn here; that is the work of updateLifes.
void TopBar::setRegeneration(int r, int l) {
    lifes = l;
    regenerationTime = r + countdownExtra;
    if (kit_.player.lifes() != l) kit_.player.setLifes(l);
    lifeTimer_.reset();
    if (l < fullLives) lifeTimer_ = kit_.timers.every(tickSeconds, [this] { updateLifeTimer(); });
    lifeTime = r + countdownExtra;
    if (onCountdown) onCountdown(lifeTime, l);
}

void TopBar::updateLifeTimer() {
    core::Player& player = kit_.player;
    const double now = kit_.programMillis ? kit_.programMillis() : 0;
    if (player.lifeUnlim > 0 && player.lifeUnlim < now) player.lifeUnlim = 0;
    // The old digits go first because drawCountdown may return without adding new ones.
    timerText_->removeChildren();
    --lifeTime;
    // Tested for exactly zero, so the remaining time is requested once; later ticks run below
    // zero, where drawCountdown shows nothing. Offline the life is given here, and if that does
    // not fill the count, setRegeneration sets a new lifeTime before the drawing below.
    if (lifeTime == 0) {
        if (kit_.services.isOffline() && player.lifes() < fullLives) {
            updateLifes(1);
            if (kit_.services.isOffline() && player.lifes() < fullLives) {
                setRegeneration(offlineRegenerationTime, player.lifes());
            } else {
                lifeTimer_.reset();  // full: the next life spent starts a countdown of its own
            }
        } else {
            kit_.services.soap_getLifeRegenerationRemain();
        }
    }
    drawCountdown();
}

// Adds the digits for this tick, 605 seconds as 10;05, and drops the tag once. timerPanelShown_
// keeps later ticks from restarting the slide; when the tag may not show, the flag is cleared, and
// the next tick that may draw slides it down again.
void TopBar::drawCountdown() {
    const core::Player& player = kit_.player;
    const auto shown = [](const auto& overlay) { return overlay && overlay->visible(); };
    // Beside the coins the tag would hang behind the start screen's title, so it waits until the screen closes.
    const bool covered = shown(kit_.overlays.splashScreen) || shown(kit_.overlays.startScreen);
    const bool draw =
        !levelPanel_->visible() && !covered && lifeTime > 0 && player.lifes() < fullLives && player.lifeUnlim <= 0;
    if (!draw) {
        timerPanel_->setVisible(false);
        timerPanelShown_ = false;
        return;
    }
    auto text = kit_.sprites.createNumberSprite(countdownBox, fmt::format("{};{:02}", lifeTime / 60, lifeTime % 60));
    text->setPivotY(countdownPivot);
    text->setPosition(countdownX(lifeTime), countdownY);
    timerText_->addChild(text);
    const auto scene = kit_.services.currentScene();
    const bool editor = scene && !scene->isMap() && !scene->isLevel();
    if (timerPanelShown_ || editor) return;
    timerPanelShown_ = true;
    // A rise begun by hideTimerPanel may still be running, and its completion would hide the tag
    // again.
    animations_.stopTweensOf(timerPanel_.get());
    timerPanel_->setVisible(true);
    timerPanel_->setY(panelHeight() - timerPanel_->height());
    animations_.tween(timerPanel_, panelDropSeconds, Easing::EaseOut)
        ->to(Property::Y, panelHeight())
        .delay(panelDropDelay);
}

// The flag falls at the start of the rise, not at its end, so a tick in between may bring the tag
// back down.
void TopBar::hideTimerPanel() {
    if (!timerPanel_->visible()) return;
    timerPanelShown_ = false;
    animations_.stopTweensOf(timerPanel_.get());
    animations_.tween(timerPanel_, panelRiseSeconds, Easing::EaseOut)
        ->to(Property::Y, panelHeight() - timerPanel_->height() - panelRise)
        .onComplete([this] { timerPanel_->setVisible(false); });
}

// Hides the tag at once, as drawCountdown does while the plaque is visible. The plaque must be
// made visible before onResize, which would otherwise hide the coins in portrait.
void TopBar::showLevel() {
    timerText_->removeChildren();
    timerPanel_->setVisible(false);
    timerPanelShown_ = false;
    setCoinGroupVisible(true);
    tobrello_->setVisible(false);
    likeButton_->setVisible(false);
    likeIcon_->setVisible(false);
    helpButton_->setVisible(true);
    exitButton_->setVisible(true);
    levelPanel_->setWidth(levelPanelStart);
    levelPanel_->setPivotX(levelPanelStart / 2);
    levelPanel_->setVisible(true);
    levelText_->setVisible(false);
    if (levelPanelTween_) levelPanelTween_->stop();
    levelPanelTween_ = animations_.tween(levelPanel_, levelPanelSeconds, Easing::EaseOut);
    // The pivot follows half the width, so the plaque opens from its middle to both sides, and the
    // number appears once it is wider than 40.
    levelPanelTween_->to(Property::Width, levelPanelWidth).delay(levelPanelDelay).onUpdate([this] {
        levelPanel_->setPivotX(levelPanel_->width() / 2);
        if (levelPanel_->width() > levelNumberShows) levelText_->setVisible(true);
    });
    onResize();
}

// The countdown tag is not brought back here; the next tick of updateLifeTimer does that.
void TopBar::hideLevel() {
    if (portrait()) setCoinGroupVisible(false);
    tobrello_->setVisible(true);
    likeButton_->setVisible(true);
    likeIcon_->setVisible(true);
    levelPanel_->setVisible(false);
    levelText_->setVisible(false);
    helpButton_->setVisible(false);
    exitButton_->setVisible(false);
    // A growth still running would show levelText_ again from its update.
    if (levelPanelTween_) levelPanelTween_->stop();
    onResize();
}

// Leaves the new number hidden, since showLevel reveals it while the plaque grows. Clearing the
// codes keeps presses made before this call from completing a code after it.
void TopBar::updateLevel() {
    levelText_->removeChildren();
    auto number = kit_.sprites.createNumberSprite(levelBox, std::to_string(kit_.handOver.level));
    number->setPivotX(levelPivot);
    placeOnPanel(*number);
    levelText_->addChild(number);
    levelText_->setX(levelPanel_->x());
    levelText_->setVisible(false);
    codes.clear();
}

void TopBar::placeOnPanel(engine::Container& number) const {
    // The digits font fills its box: the number is scaled and placed by its glyphs, so that it stays on the
    // plaque instead of hanging below it.
    engine::Rect glyphs{0, 0, 0, 0};
    for (const engine::DisplayPtr& child : number.children()) {
        if (auto field = std::dynamic_pointer_cast<engine::TextField>(child)) glyphs = field->textBounds();
    }
    const float plaque = levelPanel_->height();
    // For a plaque 50 high and glyphs from 10 to 70, 50 * 0.9 / 60 = 0.75 is below 0.85 and is
    // taken. Then y is the panel's y + 25 - 40 * 0.75, or 5 above the panel, which puts the digits
    // from 2.5 to 47.5 on the plaque.
    const float scale = glyphs.height > 0 ? std::min(levelScale, plaque * levelNumberFill / glyphs.height) : levelScale;
    number.setScale(scale);
    number.setY(levelPanel_->y() + plaque / 2 - (glyphs.y + glyphs.height / 2) * scale);
}

// On the portrait map the coins and the logo take turns in the same space; in landscape or in a
// level this and hideCoins change nothing.
void TopBar::showCoins() {
    if (!portrait() || levelPanel_->visible()) return;
    tobrello_->setVisible(false);
    setCoinGroupVisible(true);
}

void TopBar::hideCoins() {
    if (!portrait() || levelPanel_->visible()) return;
    tobrello_->setVisible(true);
    setCoinGroupVisible(false);
}

bool TopBar::shopShown() const {
    return kit_.overlays.shopBar && kit_.overlays.shopBar->visible();
}

// Lays the bar out in its own units: a stage 960 wide at scale 0.8 gives a width of 1200, and the
// music switch stands at 1200 - 43 = 1157. The coins' visibility is settled first because the
// logo's place depends on it.
void TopBar::onResize() {
    const float w = kit_.stageWidth(), h = kit_.stageHeight();
    const bool inLevel = levelPanel_->visible();
    const float scale = portrait() ? kit_.view.iScale : h / landscapeHeight;
    setScale(scale);
    if (portrait()) {
        setCoinGroupVisible(inLevel);
    } else {
        setCoinGroupVisible(true);
        tobrello_->setVisible(!inLevel);
    }
    if (help_->visible()) help_->place();
    const float width = w / scale;
    paneltop_->setWidth(width);
    const bool coinsShown = coinIcon_->visible();
    tobrello_->setX(coinsShown ? width / 2 - tobrello_->width() / 3 : logoMapX + lifeShift / 2.0f);
    // The plaque sits in the middle unless long counts push it right: 12 lives and 1250 coins give
    // 375 + (7 + 60) / 2 = 408.5, which wins on a bar narrower than 817.
    levelPanel_->setX(std::max(width / 2, levelPanelMinX + (lifeShift + coinShift) / 2.0f));
    levelText_->setX(levelPanel_->x());
    musicButton_->setX(width - musicFromRight);
    soundButton_->setX(width - soundFromRight);
    exitButton_->setX(width - exitFromRight);
    likeIcon_->setX(width - likeIconFromRight);
    likeButton_->setX(width - likeFromRight);
    helpButton_->setX(width - helpFromRight);
    soundOff_->setX(soundButton_->x() - offShift);
    musicOff_->setX(musicButton_->x() - offShift);
    timerPanel_->setX(portrait() ? timerPanelX : coinBack_->x() + coinBack_->width() + timerPanelGap);
    // Comes last because in portrait the code above has just hidden the coins outside a level, and
    // an open shop shows them.
    if (shopShown()) showCoins();
}

// The bar slides by its pivot: 0 means fully down and gives the scaled panel height, while a pivot
// at the panel height gives 0.
float TopBar::paddingTop() const {
    return (panelHeight() - pivotY()) * scaleY();
}

float TopBar::barHeight() const {
    return panelHeight() * scaleY();
}

// Stops the running tween and puts x back, as a shake cut short leaves the icon up to 5 off. The
// heart swells from 0.8 to 1, so `settle` is needed to return it to its resting 0.9.
void TopBar::heartBeat() {
    iconAnimations_.stopTweensOf(heartIcon_.get());
    heartIcon_->setX(heartIcon_->texture().width() / 2);
    heartIcon_->setScale(0.8f);
    auto settle = std::make_shared<engine::animation::Tween>(heartIcon_, 0.1);
    settle->scaleTo(iconScale);
    iconAnimations_.tween(heartIcon_, 0.5, Easing::EaseOutElastic)->scaleTo(1).repeat(2).then(settle);
}

// x is recomputed rather than set to a fixed number, because the coins' resting place moves with
// lifeShift.
void TopBar::coinBeat() {
    iconAnimations_.stopTweensOf(coinIcon_.get());
    placeCoinGroup();
    coinIcon_->setScale(iconScale);
    auto settle = std::make_shared<engine::animation::Tween>(coinIcon_, 0.5);
    settle->scaleTo(iconScale);
    iconAnimations_.tween(coinIcon_, 0.3, Easing::EaseOutBack)->scaleTo(1.1f).then(settle);
}

// The shake's target is 5 to the left of rest, so `back` is chained on to return the icon. The
// scale is reset too, in case a beat was cut short.
void TopBar::heartShake() {
    iconAnimations_.stopTweensOf(heartIcon_.get());
    const float rest = heartIcon_->texture().width() / 2;
    heartIcon_->setX(rest);
    heartIcon_->setScale(iconScale);
    auto back = std::make_shared<engine::animation::Tween>(heartIcon_, 0.1);
    back->to(Property::X, rest);
    iconAnimations_.tween(heartIcon_, 0.1)->to(Property::X, rest - 5).repeat(6).then(back);
}

void TopBar::coinShake() {
    iconAnimations_.stopTweensOf(coinIcon_.get());
    placeCoinGroup();
    // Read after placeCoinGroup; otherwise a shake begun during another would take a displaced x
    // as its resting place.
    const float rest = coinIcon_->x();
    coinIcon_->setScale(iconScale);
    auto back = std::make_shared<engine::animation::Tween>(coinIcon_, 0.1);
    back->to(Property::X, rest);
    iconAnimations_.tween(coinIcon_, 0.1)->to(Property::X, rest - 5).repeat(6).then(back);
}

}  // namespace screens
