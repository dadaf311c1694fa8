/*
 * Runs a wheel built from stacked pictures through its states: idle, excited under the pointer,
 * and coasting to a stop. A frame callback notices when the button turns visible and calls show(),
 * which starts the slide-in and the slow turn; touches then switch between zoomIn() and zoomOut().
 * These methods call stopAll() before they add tweens, so that an old and a new tween don't pull
 * at the same property. Layer 0 turns, layers 1 to 3 glow, and the last layer gets no tween of its
 * own.
 */
#include "game/map/DailyButton.h"

#include <numbers>

#include <fmt/format.h>

#include "engine/display/Touch.h"

namespace map {

namespace {
using engine::animation::Easing;
constexpr float turn = 2 * std::numbers::pi_v<float>;
constexpr float restScale = 0.6f, fullScale = 1, dimAlpha = 0.1f;
constexpr double idleTurn = 14, fastTurn = 3.5, slowDownSeconds = 3, zoomInSeconds = 1.5, zoomOutSeconds = 0.5;
constexpr double slideDelay = 1, slideSeconds = 1.5;
// The glowing layers 1 to 3: how long each fades, and its curve in and out.
struct Glow {
    double seconds;
    Easing easing;
};
// Entry i belongs to layers_[i + 1]. The unequal times keep the three layers from pulsing in step.
constexpr std::array<Glow, 3> glows = {
    {{1.1, Easing::EaseInElastic}, {1.2, Easing::EaseOutBounce}, {1.3, Easing::EaseInBack}}};
constexpr const char* layerNames[] = {"wheel0", "wheel1", "wheel2", "wheel3", "wheelw"};
}  // namespace

DailyButton::DailyButton(core::GameContext& context, std::function<void()> pressed)
    : context_(context), pressed_(std::move(pressed)), animations_(context.engine.clock()) {
    auto wins = context.engine.assets().atlas("wins");
    stack_ = std::make_shared<engine::Container>();
    for (size_t i = 0; i < layers_.size(); ++i) {
        // Without the atlas the layers get empty textures but still exist, so the code that
        // indexes them needs no null checks.
        layers_[i] = std::make_shared<engine::Image>(wins ? wins->texture(layerNames[i]) : engine::Texture{});
        layers_[i]->centrePivot();
        stack_->addChild(layers_[i]);
    }
    const engine::Rect size = stack_->bounds();
    stack_->setPosition(-size.width / 4, -size.height / 4);
    addChild(stack_);
    setUseHandCursor(true);
    on(engine::EventType::Touch, [this](engine::Event& e) { onTouch(e); });
    setVisible(false);
    watchVisibility();
}

void DailyButton::watchVisibility() {
    // The application shows and hides its overlays by their visibility: the wheel starts turning then.
    frame_ = context_.engine.onFrame([this](double) {
        // show() sets wasVisible_ itself, so a direct call to it is not started a second time by
        // the next frame.
        if (visible() && !wasVisible_) show();
        wasVisible_ = visible();
    });
}

void DailyButton::stopAll() {
    animations_.stopTweensOf(stack_.get());
    for (size_t i = 0; i < 4; ++i) animations_.stopTweensOf(layers_[i].get());
}

void DailyButton::show() {
    setVisible(true);
    wasVisible_ = true;
    stopAll();
    stack_->setScale(restScale);
    layers_[0]->setRotation(0);
    animations_.tween(layers_[0], idleTurn)->rotateTo(turn).repeat(0);
    for (size_t i = 1; i < 4; ++i) layers_[i]->setAlpha(0);
    // The resting place is read before the button moves away: with x at 900 and a width of 150 it
    // jumps to 1200, waits out the delay and slides back to 900.
    const float home = x();
    setX(home + 2 * width());
    animations_.tween(shared_from_this(), slideSeconds, Easing::EaseOutElastic)
        ->to(engine::Property::X, home)
        .delay(slideDelay);
}

void DailyButton::hide() {
    stopAll();
    setVisible(false);
    wasVisible_ = false;
}

void DailyButton::zoomIn() {
    stopAll();
    animations_.tween(stack_, zoomInSeconds, Easing::EaseOutElastic)->scaleTo(fullScale);
    layers_[0]->setRotation(0);
    animations_.tween(layers_[0], fastTurn)->rotateTo(turn).repeat(0);
    for (size_t i = 0; i < glows.size(); ++i) {
        const auto& layer = layers_[i + 1];
        layer->setAlpha(1);
        animations_.tween(layer, glows[i].seconds, glows[i].easing)->fadeTo(dimAlpha).repeat(0);
    }
}

void DailyButton::zoomOut() {
    stopAll();
    animations_.tween(stack_, zoomOutSeconds, Easing::EaseOut)->scaleTo(restScale);
    // The target counts from the angle reached, so the wheel never jumps: caught at a quarter
    // turn, it eases out to three quarters.
    animations_.tween(layers_[0], slowDownSeconds, Easing::EaseOut)->rotateTo(layers_[0]->rotation() + turn / 2);
    for (size_t i = 0; i < glows.size(); ++i)
        animations_.tween(layers_[i + 1], glows[i].seconds, glows[i].easing)->fadeTo(0);
}

void DailyButton::onTouch(engine::Event& event) {
    const engine::Touch* touch = event.touch(this);
    if (!touch) {
        // Leaving the button cancels the press, so a later release over it doesn't open the prize.
        pressing_ = false;
        zoomOut();
        return;
    }
    switch (touch->phase) {
        case engine::TouchPhase::Hover: zoomIn(); break;
        case engine::TouchPhase::Began:
            pressing_ = true;
            zoomIn();
            break;
        case engine::TouchPhase::Ended:
            if (pressing_ && pressed_) pressed_();
            pressing_ = false;
            break;
        default: break;
    }
}

}  // namespace map
