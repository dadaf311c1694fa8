/*
 * Makes a button that starts hidden and slides in when shown. Until make has succeeded, show, hide
 * and layout do nothing. The slide moves only the pivot while layout sets scale and position, so a
 * resize does not disturb it.
 */
#include "game/RewardsButton.h"

#include "game/Layout.h"

namespace game {

void RewardsButton::make(engine::Container& parent, const engine::AtlasPtr& menu, std::function<void()> pressed) {
    // A second call keeps the first button and its handler.
    if (button_ || !menu) return;
    engine::Texture picture = menu->texture("giftiz_logo");
    if (!picture) return;
    button_ = std::make_shared<engine::Button>(picture);
    button_->setVisible(false);
    button_->setPivotY(button_->height());
    button_->setScaleWhenDown(pressedScale);
    button_->setUseHandCursor(true);
    button_->onTriggered(std::move(pressed));
    parent.addChild(button_);
}

void RewardsButton::show() {
    if (!button_) return;
    // An unfinished slide would go on changing the pivot set below.
    animations_.stopTweensOf(button_.get());
    button_->setVisible(true);
    // A pivot to the right draws the button left of its place; the tween to 0 brings it home.
    button_->setPivotX(button_->background()->texture().width() * slideWidths);
    animations_.tween(button_, slideSeconds, engine::animation::Easing::EaseOutElastic)
        ->delay(slideDelay)
        .to(engine::Property::PivotX, 0);
}

void RewardsButton::hide() {
    if (!button_) return;
    animations_.stopTweensOf(button_.get());
    button_->setVisible(false);
}

void RewardsButton::layout(float stageWidth, float stageHeight) {
    if (!button_) return;
    const layout::Placed placed = layout::rewardsButton(stageWidth, stageHeight);
    button_->setScale(placed.scale);
    button_->setPosition(placed.x, placed.y);
}

}  // namespace game
