/*
 * Builds the help sheet and its close button once, hidden, and on each opening lays them out anew
 * and swings them in. The close button only calls `onClose`, so hiding the panel is left to that
 * handler.
 */
#include "game/screens/QuickHelp.h"

#include "game/screens/ScreenKit.h"

namespace screens {

namespace {
constexpr float phoneCloseScale = 0.8f, closePivotShare = 1 / 1.5f, closeDown = 0.9f;
}

QuickHelp::QuickHelp(ScreenKit& kit) : kit_(kit), animations_(kit.clock) {
    sheet_ = kit_.image("items", "quickhelp");
    sheet_->setTouchable(false);
    addChild(sheet_);
    const bool phone = kit_.mode.isMobile;
    closeButton_ = std::make_shared<engine::Button>(kit_.texture("wins", phone ? "close2" : "close"));
    // Taken before the scale is set, so the pivot is in unscaled units; two thirds of the button
    // lie left of the sheet's right edge.
    closeButton_->setPivot(closeButton_->width() * closePivotShare, closeButton_->height() / 2);
    closeButton_->setScale(phone ? phoneCloseScale : 1);
    closeButton_->setScaleWhenDown(closeDown);
    closeButton_->setPosition(sheet_->width(), 0);
    closeButton_->setUseHandCursor(true);
    closeButton_->onTriggered([this] {
        if (onClose) onClose();
    });
    addChild(closeButton_);
    setPivotX(sheet_->width() / 2);
    setVisible(false);
}

void QuickHelp::place() {
    const float w = kit_.stageWidth(), h = kit_.stageHeight();
    const float scale = (w > h ? h / 830 : kit_.view.iScale) * helpScale;
    setScale(scale);
    // Only the x pivot is centred, so y is the sheet's top edge: half its scaled height above the
    // middle.
    setPosition(w / 2, h / 2 - sheet_->height() * scale / 2);
}

void QuickHelp::open() {
    // Drops a flip still running from an earlier opening, which would turn the panel as well.
    animations_.clear();
    place();
    setRotationY(flipTurn);
    setVisible(true);
    if (parent()) parent()->setChildIndex(this, parent()->numChildren() - 1);
    animations_
        .tween(std::static_pointer_cast<engine::DisplayObject>(shared_from_this()), flipSeconds,
               engine::animation::Easing::EaseOutElastic)
        ->to(engine::Property::RotationY, 0);
}

}  // namespace screens
