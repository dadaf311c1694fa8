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
// The count held stands right of the icon in a slot of its own before the label, low, clear of the badge: on
// the badge's rim it ran into the "+5" and read "+50". Its drop is of the icon's height from its middle.
constexpr float labelX = 38, labelW = 138, ownedSlot = 16, ownedDown = 0.25f;
constexpr float greenY = 110, pinkY = 185, greenScale = 1.8f, pinkScale = 0.7f;
constexpr double slideIn = 1.4, slideOut = 0.3, shopAfter = 3;
constexpr int coinsTab = 3;

int integerOf(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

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
    cook->setPosition(centre - titleW / 2, strip.height() * stripStretch / 2);
    chance_->addChild(cook);

    chance1Button = pulsingButton(animations_, pictures_.win("greenButton"), greenScale, 1.84f, 1.82f, 0.6);
    chance1Button->setPosition(centre, greenY);
    const engine::Texture icon = pictures_.win(offered.icon);
    auto iconImage = Pictures::image(icon, 0, 0.5f);
    iconImage->setScale(iconScale);
    const float buttonH = chance1Button->background()->height();
    iconImage->setPosition(iconX, buttonH / 2);
    chance1Button->contents()->addChild(iconImage);
    core::TextBox labelBox{static_cast<int>(labelW - ownedSlot), 30, 30};
    auto text = ctx_.sprites.createLanguageSprite(labelBox, label(offered));
    text->setPosition(labelX + ownedSlot, (buttonH - 30) / 2);
    chance1Button->contents()->addChild(text);
    auto owned = ctx_.sprites.createNumberSprite({100, 50, 50}, std::to_string(ctx_.player.booster(offered.name).n));
    owned->setPivot(50, 25);
    owned->setScale(iconScale);
    owned->setPosition(labelX + ownedSlot / 2, buttonH / 2 + icon.height() * iconScale * ownedDown);
    chance1Button->contents()->addChild(owned);
    chance1Button->onTriggered([this] { takeExtra(); });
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
    chance2Button->onTriggered([this] { hide(); });
    chance_->addChild(chance2Button);
}

void ContinueOffer::show() {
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
    const float height = chance_->height();
    animations_.tween(chance_, slideIn, Easing::EaseOutElastic)->to(engine::Property::Y, H / 2 - height / 2);
}

void ContinueOffer::layout(float /*width*/, float height) {
    if (!chance_ || closing_) return;
    animations_.stopTweensOf(chance_.get());
    chance_->setScale(ctx_.view.iScale);
    chance_->setY(height / 2 - chance_->height() / 2);
}

void ContinueOffer::give(const Extra& offered) {
    board_.level.movesCounter += offered.adds;
    if (movesChanged) movesChanged(offered.pulse);
    hide();
}

void ContinueOffer::takeExtra() {
    if (!chance_ || closing_) return;
    const Extra& offered = extra();
    core::BoosterEntry& held = ctx_.player.booster(offered.name);
    if (held.n > 0) {
        if (services_.usePowerup) services_.usePowerup(offered.powerUp);
        ctx_.player.setBooster(offered.name, held.n - 1);
        return give(offered);
    }
    const int cost = price(offered);
    if (cost > 0 && ctx_.player.coins() >= cost) {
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
    animations_.delay(shopAfter, [this] { ctx_.shell.openShop(coinsTab); });
}

void ContinueOffer::hide() {
    if (!chance_ || closing_) return;
    closing_ = true;
    chance_->setTouchable(false);
    board_.touchable = true;
    board_.waitChance = false;
    animations_.stopTweensOf(chance_.get());
    animations_.tween(chance_, slideOut, Easing::EaseIn)
        ->to(engine::Property::Y, -chance_->height())
        .onComplete([this] {
            for (const auto& button : {chance1Button, chance2Button}) animations_.stopTweensOf(button.get());
            chance_->removeFromParent();
            chance_->dispose();
            chance_ = nullptr;
            chance1Button = chance2Button = nullptr;
            closing_ = false;
            if (closed) closed();
        });
}

}  // namespace play
