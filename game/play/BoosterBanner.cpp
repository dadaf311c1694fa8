/*
 * Slides a banner with a booster button and a close button into the middle of the stage and out
 * again. Both buttons lead to hide, which plays the way out and then calls remove; remove alone
 * takes the banner away at once and leaves the dimming as it is. A null banner means that nothing
 * is shown, and the other methods then return without effect.
 */
#include "game/play/BoosterBanner.h"

#include "engine/display/Stage.h"

namespace play {

namespace {

using engine::animation::Easing;

constexpr float stretch = 1.4f, textX = 40, textY = 20, textW = 500, textH = 90;
constexpr float boosterX = 620, boosterScale = 1.4f, closeScale = 0.6f, closeY = 175;
constexpr double slideIn = 1.4, slideOut = 0.3;

}  // namespace

void BoosterBanner::show(float scale) {
    // Showing again replaces a banner that is still up or on its way out.
    if (banner_) remove();
    engine::Stage& stage = ctx_.engine.stage();
    banner_ = std::make_shared<engine::Container>();
    auto strip = Pictures::image(pictures_.win("linegreen"));
    strip->setScaleY(stretch);
    banner_->addChild(strip);
    const float stripH = strip->height();
    core::TextBox box{static_cast<int>(textW), static_cast<int>(textH), 40};
    box.wordWrap = true;
    auto text = ctx_.sprites.createLanguageSpriteByKey(box, "hardLevelHint");
    text->setPosition(textX, textY);
    banner_->addChild(text);
    chanceBooster_ = pulsingButton(animations_, pictures_.win("iconDestroy"), boosterScale, 1.5f, 1.5f, 0.3);
    chanceBooster_->setPosition(boosterX, stripH / 2);
    const float own = chanceBooster_->background()->width();
    auto count = ctx_.sprites.createNumberSprite({100, 50, 20}, std::to_string(ctx_.player.booster("destroy1").n));
    count->setPivot(50, 25);
    count->setPosition(own * 0.8f, own * 0.8f);
    chanceBooster_->contents()->addChild(count);
    chanceBooster_->onTriggered([this] {
        // Hiding only starts the slide, so onBooster runs while the banner is still leaving. If it
        // opens the shop, the check at the end of the slide sees that and keeps the scene dimmed.
        hide();
        if (onBooster) onBooster();
    });
    banner_->addChild(chanceBooster_);
    closeButton_ = pulsingButton(animations_, pictures_.win("pinkButton"), closeScale, 0.62f, 0.61f, 0.5);
    // Keeps the button at least 30 above the strip's lower edge: a strip 190 high gives 160, one
    // 240 high gives the full 175.
    closeButton_->setPosition(textX + textW / 2, std::min(closeY, stripH - 30));
    const engine::Texture pink = pictures_.win("pinkButton");
    auto label = ctx_.sprites.createLanguageSpriteByKey({200, 60, 50}, "buttonClose");
    label->setPosition((pink.width() - 200) / 2, (pink.height() - 60) / 2);
    closeButton_->contents()->addChild(label);
    closeButton_->onTriggered([this] { hide(); });
    banner_->addChild(closeButton_);
    banner_->setScale(scale);
    banner_->setY(-banner_->height());
    stage.addChild(banner_);
    animations_.tween(banner_, slideIn, Easing::EaseOutElastic)
        ->to(engine::Property::Y, stage.stageHeight() / 2 - banner_->height() / 2);
}

void BoosterBanner::layout(float scale, float stageHeight) {
    if (!banner_) return;
    // A slide still running would carry on towards the centre of the old stage height.
    animations_.stopTweensOf(banner_.get());
    banner_->setScale(scale);
    banner_->setY(stageHeight / 2 - banner_->height() / 2);
}

void BoosterBanner::hide() {
    if (!banner_) return;
    // No second tap can land during the way out.
    banner_->setTouchable(false);
    animations_.stopTweensOf(banner_.get());
    engine::Container* shown = banner_.get();
    animations_.tween(banner_, slideOut, Easing::EaseIn)
        ->to(engine::Property::Y, -banner_->height())
        .onComplete([this, shown] {
            // If show has put up a new banner in the meantime, the end of the old slide must not
            // remove it.
            if (banner_.get() != shown) return;
            remove();
            if (!shopOpen || !shopOpen()) ctx_.shell.unfade();
        });
}

void BoosterBanner::remove() {
    if (!banner_) return;
    // The pulsing was started on the shared animation group, so it has to be stopped there before
    // the buttons are let go.
    for (const auto& button : {chanceBooster_, closeButton_})
        if (button) animations_.stopTweensOf(button.get());
    banner_->removeFromParent();
    banner_->dispose();
    banner_ = nullptr;
    chanceBooster_ = closeButton_ = nullptr;
}

}  // namespace play
