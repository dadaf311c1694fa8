/*
 * Offers extra moves or seconds on a strip with two buttons, and grants them for a held extra or
 * for coins. show() builds the strip anew each time; takeExtra() on success and the second button
 * both end in hide(), which frees the board at once, slides the strip away, drops it and then
 * calls closed. A set chance_ means the strip exists and closing_ that it is leaving; together
 * they keep a second press from paying or closing twice.
 */
#include "game/play/ContinueOffer.h"

#include <charconv>

#include "engine/display/Stage.h"
#include "game/board/CardUtil.h"
#include "game/core/ShopCatalogue.h"

namespace play {

namespace {

using engine::animation::Easing;

constexpr float stripWidth = 730, stripStretch = 1.6f;
constexpr float titleW = 400, titleH = 80, titleTop = 6;
constexpr float iconX = 4, iconScale = 0.42f;
// The label's right edge and height on the green button; the room left of the count held (its glyphs bring
// some of their own) and right of it.
constexpr float labelRight = 176, ownedGap = 0, labelGap = 3;
constexpr int labelH = 30;
constexpr float greenY = 110, pinkY = 185, greenScale = 1.8f, pinkScale = 0.7f;
constexpr double slideIn = 1.4, slideOut = 0.3, shopAfter = 3;
constexpr int coinsTab = 3;

// Reads the leading digits only: "250 x" gives 250. Text that starts with anything else, a space
// included, or a number too large for int leaves 0.
int integerOf(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The search resumes behind the inserted text, so a replacement that contains the mark is not
// replaced again. The mark must not be empty, as an empty one is found everywhere.
void replaceAll(std::string& text, std::string_view mark, const std::string& by) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
        text.replace(at, mark.size(), by);
}

}  // namespace

ContinueOffer::ContinueOffer(engine::Container& scene, core::GameContext& context, const Services& services,
                             board::Board& board, const Pictures& pictures, engine::animation::Group& animations)
    : scene_(scene), ctx_(context), services_(services), board_(board), pictures_(pictures), animations_(animations) {}

int ContinueOffer::price(const Extra& extra) const {
    for (const core::ShopItem& item : ctx_.shop.tab(core::ShopCatalogue::extrasTab))
        if (item.itemName == extra.name) return integerOf(item.buttonString);
    return 0;
}

std::string ContinueOffer::label(const Extra& extra) const {
    // The same test as in takeExtra(), so the label promises a free extra exactly when one would
    // be spent.
    if (ctx_.player.booster(extra.name).n > 0) return ctx_.language.languageTexts("continueGameFree");
    std::string text = ctx_.language.languageTexts("continueGame");
    replaceAll(text, "NNN", std::to_string(price(extra)));
    return text;
}

void ContinueOffer::build() {
    const Extra& offered = extra();
    chance_ = std::make_shared<engine::Container>();
    const engine::Texture strip = pictures_.win("linegreen");
    auto background = Pictures::image(strip);
    background->setScaleY(stripStretch);
    chance_->addChild(background);
    const float centre = stripWidth / 2;
    core::TextBox titleBox{static_cast<int>(titleW), static_cast<int>(titleH), 40};
    titleBox.wordWrap = true;
    auto title = ctx_.sprites.createLanguageSpriteByKey(titleBox, offered.titleKey);
    title->setPosition(centre - titleW / 2, titleTop);
    chance_->addChild(title);
    const engine::Texture cookTexture = pictures_.win("povar2");
    auto cook = Pictures::image(cookTexture, 1, 0.5f);
    // x is 365 - 200 = 165, the title's left edge; y is the middle of the stretched strip.
    cook->setPosition(centre - titleW / 2, strip.height() * stripStretch / 2);
    chance_->addChild(cook);

    buildGreenButton(offered);
    chance1Button->setPosition(centre, greenY);
    chance_->addChild(chance1Button);

    chance2Button = pulsingButton(animations_, pictures_.win("pinkButton"), pinkScale, 0.72f, 0.71f, 0.8);
    chance2Button->setPosition(centre, pinkY);
    const float pinkH = chance2Button->background()->height();
    auto heart = Pictures::image(pictures_.win("brokenHeart"), 0, 0.5f);
    heart->setPosition(20, pinkH / 2);
    chance2Button->contents()->addChild(heart);
    auto giveUp = ctx_.sprites.createLanguageSpriteByKey({140, 60, 60}, "finishGame");
    giveUp->setPosition(85, (pinkH - 60) / 2);
    chance2Button->contents()->addChild(giveUp);
    // Giving up grants nothing: closed then finds the counter as it was.
    chance2Button->onTriggered([this] { hide(); });
    chance_->addChild(chance2Button);
}

// The icon at the left, the count held right beside its disc and standing on the disc's foot, so that it
// touches neither the rim nor the button's edge; the label takes what is left of the button.
void ContinueOffer::buildGreenButton(const Extra& offered) {
    chance1Button = pulsingButton(animations_, pictures_.win("greenButton"), greenScale, 1.84f, 1.82f, 0.6);
    const engine::ContainerPtr& contents = chance1Button->contents();
    const float buttonH = chance1Button->background()->height();
    const engine::Texture icon = pictures_.win(offered.icon);
    extraIcon_ = Pictures::image(icon, 0, 0.5f);
    extraIcon_->setScale(iconScale);
    extraIcon_->setPosition(iconX, buttonH / 2);
    contents->addChild(extraIcon_);

    owned_ = ctx_.sprites.createNumberSprite({100, 50, 50}, std::to_string(ctx_.player.booster(offered.name).n));
    const engine::Rect ink = inkOf(*owned_);
    owned_->setScale(iconScale);
    // The pivot is the lower left corner of the drawn digits, not of their box, so the box's empty
    // margin opens no gap beside the icon.
    owned_->setPivot(ink.x, ink.bottom());
    owned_->setPosition(iconX + icon.width() * iconScale + ownedGap, buttonH / 2 + icon.height() * iconScale / 2);
    contents->addChild(owned_);

    // A longer count pushes the label right and narrows it. With an icon 100 wide and digits 50
    // wide, the count stands at 46, the label starts at 46 + 21 + 3 = 70 and has 106 units left.
    const float labelLeft = owned_->x() + ink.width * iconScale + labelGap;
    core::TextBox labelBox{static_cast<int>(labelRight - labelLeft), labelH, labelH};
    label_ = ctx_.sprites.createLanguageSprite(labelBox, label(offered));
    label_->setPosition(labelLeft, (buttonH - labelH) / 2);
    contents->addChild(label_);
    chance1Button->onTriggered([this] { takeExtra(); });
}

void ContinueOffer::show() {
    // Also true during the slide out, so a call made then is ignored.
    if (chance_) return;
    engine::Stage* stage = scene_.stage();
    if (!stage) return;
    closing_ = false;
    build();
    const float scale = ctx_.view.iScale;
    chance_->setScale(scale);
    scene_.addChild(chance_);
    const float H = stage->stageHeight();
    chance_->setY(H);
    // Measured after the scale is set and the parts are in, as the resting place depends on it: a
    // strip 300 high on a stage of 1000 rests at y = 350.
    const float height = chance_->height();
    animations_.tween(chance_, slideIn, Easing::EaseOutElastic)->to(engine::Property::Y, H / 2 - height / 2);
}

void ContinueOffer::layout(float /*width*/, float height) {
    // A leaving strip is left alone: stopping its tween would lose the completion that drops the
    // strip and calls closed.
    if (!chance_ || closing_) return;
    animations_.stopTweensOf(chance_.get());
    chance_->setScale(ctx_.view.iScale);
    chance_->setY(height / 2 - chance_->height() / 2);
}

void ContinueOffer::give(const Extra& offered) {
    // The one counter holds moves or seconds by the kind of level, so 0 becomes 5 or 30. It must
    // grow before hide(), since closed decides by what is left.
    board_.level.movesCounter += offered.adds;
    if (movesChanged) movesChanged(offered.pulse);
    hide();
}

void ContinueOffer::takeExtra() {
    if (!chance_ || closing_) return;
    const Extra& offered = extra();
    core::BoosterEntry& held = ctx_.player.booster(offered.name);
    // A held extra is spent before any coins are considered.
    if (held.n > 0) {
        if (services_.usePowerup) services_.usePowerup(offered.powerUp);
        ctx_.player.setBooster(offered.name, held.n - 1);
        return give(offered);
    }
    const int cost = price(offered);
    // A price of 0 means not sold or unreadable and must not pass as free. Coins equal to the
    // price are enough.
    if (cost > 0 && ctx_.player.coins() >= cost) {
        // Either the top bar takes the coins or the player's total is set directly, never both, or
        // the price would be paid twice.
        if (ctx_.overlays.topBar)
            ctx_.overlays.topBar->updateCoins(-cost);
        else
            ctx_.player.setCoins(ctx_.player.coins() - cost);
        core::ShopItem* item = ctx_.shop.find(offered.name);
        // The server reports the use itself once it confirms the purchase.
        if (services_.buyItem && item) services_.buyItem(item->itemId, offered.name);
        return give(offered);
    }
    ctx_.shell.showError(ctx_.language.languageTexts("notEnoughCoins"));
    // The strip stays up meanwhile, so the player can press again with more coins; the count and
    // the coins are read afresh on each press.
    animations_.delay(shopAfter, [this] { ctx_.shell.openShop(coinsTab); });
}

void ContinueOffer::hide() {
    if (!chance_ || closing_) return;
    closing_ = true;
    chance_->setTouchable(false);
    // The board is released before the slide ends, while closed comes only after it, 0.3 s later.
    board_.touchable = true;
    board_.waitChance = false;
    // The slide in lasts 1.4 s and may still be moving the strip's y.
    animations_.stopTweensOf(chance_.get());
    animations_.tween(chance_, slideOut, Easing::EaseIn)
        ->to(engine::Property::Y, -chance_->height())
        .onComplete([this] {
            for (const auto& button : {chance1Button, chance2Button}) animations_.stopTweensOf(button.get());
            chance_->removeFromParent();
            chance_->dispose();
            chance_ = nullptr;
            chance1Button = chance2Button = nullptr;
            extraIcon_ = nullptr;
            owned_ = label_ = nullptr;
            // By now all state is reset, so closed may call show() again at once.
            closing_ = false;
            if (closed) closed();
        });
}

}  // namespace play
