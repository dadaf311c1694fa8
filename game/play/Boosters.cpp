/*
 * Charges a held booster, arms it on the board and animates a figure until the target is chosen.
 * arm() leads the way: it pays, redraws the counts, raises the figure and listens to stage
 * touches, which drive follow() and through it swing(). The handle stageTouch_ also marks a
 * waiting figure: layout() acts only while it is active, and hidePointer() clears it. Counts need
 * the plan given by setPlan().
 */
#include "game/play/Boosters.h"

#include <numbers>

#include "engine/display/Stage.h"
#include "engine/display/Touch.h"

namespace play {

namespace {

using engine::animation::Easing;

constexpr int boostersTab = 2;
constexpr double riseDelay = 0.1, riseSeconds = 1.9, handsDelay = 0.2, handsSeconds = 2.5, followSeconds = 0.4;
constexpr double swingSeconds = 1.5, dropSeconds = 0.4, sinkDelay = 0.5, sinkSeconds = 1.4;
constexpr float swingMost = 0.3f, swingAbove = 5;
// Of the stage's size: where the figure rises and how far, and where its inner part starts.
constexpr float riseX = 0.3f, riseTo = 0.7f, innerX = 0.7f;
const core::TextBox countBox{100, 50, 30};
// The count is placed by its box's centre.
constexpr float countPivotX = 50, countPivotY = 25;

}  // namespace

Boosters::Boosters(engine::Container& scene, core::GameContext& context, const Services& services, board::Board& board,
                   Hud& hud, engine::animation::Group& animations, std::mt19937& random)
    : scene_(scene),
      ctx_(context),
      services_(services),
      board_(board),
      hud_(hud),
      animations_(animations),
      random_(random) {
    boostersChanged_ = ctx_.player.boostersChanged.listen([this] { update(); });
}

Boosters::~Boosters() = default;

void Boosters::arm(bool destroy) {
    // One booster at a time: while one is armed or the board waits, a press neither charges nor
    // opens the shop.
    if (board_.flagDestroy || board_.flagSwap || board_.waitChance || board_.waitExit) return;
    const Booster& booster = destroy ? destroyBooster : swapBooster;
    core::BoosterEntry& held = ctx_.player.booster(booster.name);
    if (held.n <= 0) {
        ctx_.shell.trackEvent("Shop", "Open", booster.shopLabel);
        ctx_.shell.openShop(boostersTab);
        return;
    }
    ctx_.shell.trackEvent("Shop", "Booster", booster.name);
    board_.swap.armBooster(destroy);
    if (services_.usePowerup) services_.usePowerup(booster.powerUp);
    // Paid when armed: the signal redraws the count and the shop's rows.
    ctx_.player.setBooster(booster.name, held.n - 1);
    // Harmless if the signal has already redrawn the count, since drawCount() skips a number equal
    // to the one last drawn.
    update();
    showPointer();
    engine::Stage* stage = scene_.stage();
    if (!stage) return;
    stageTouch_ = stage->listen(engine::EventType::Touch, [this](engine::Event& event) {
        if (event.touches && !event.touches->empty()) follow(event.touches->front());
    });
}

void Boosters::drawCount(const Booster& booster, engine::ContainerPtr& text, const engine::ButtonPtr& button,
                         const Place& place) {
    core::BoosterEntry& held = ctx_.player.booster(booster.name);
    // n0 is the number last drawn. It is updated only past this check, so a change that comes
    // before the plan is still drawn later.
    if (held.n == held.n0 || !plan_) return;
    held.n0 = held.n;
    if (text) {
        text->removeFromParent();
        text->dispose();
    }
    text = ctx_.sprites.createNumberSprite(countBox, std::to_string(held.n));
    text->setPivot(countPivotX, countPivotY);
    const Place on = plan_->countUnder(place);
    text->setScale(on.scaleX);
    text->setPosition(on.x, on.y);
    text->setTouchable(false);
    text->setVisible(!hud_.tutorial());
    scene_.addChild(text);
    // At zero the button only looks dimmed; arm() still answers a press by opening the shop.
    button->setAlpha(held.n > 0 ? 1 : 0.5f);
}

void Boosters::update() {
    if (!plan_) return;
    drawCount(destroyBooster, destroyCount, hud_.iconDestroy, plan_->iconDestroy);
    drawCount(swapBooster, swapCount, hud_.iconSwap, plan_->iconSwap);
}

void Boosters::layout(float width, float height) {
    if (!stageTouch_.active()) return;
    const engine::ContainerPtr& figure = hud_.boosterPointer;
    // A rise still running aims at the old height, so it is stopped and the figure put straight at
    // its end: y = 700 for a height of 1000.
    animations_.stopTweensOf(figure.get());
    figure->setPosition(riseX * width, riseTo * height);
}

void Boosters::showPointer() {
    engine::Stage* stage = scene_.stage();
    if (!stage) return;
    const float W = stage->stageWidth(), H = stage->stageHeight();
    const engine::ContainerPtr& figure = hud_.boosterPointer;
    scene_.addChild(figure);
    // A sinking left over from hidePointer() would pull the figure down again and hide it at its
    // end.
    animations_.stopTweensOf(figure.get());
    figure->setVisible(true);
    figure->setPosition(riseX * W, H);
    hud_.boosterPointerInner->setX(innerX * W);
    animations_.tween(figure, riseSeconds, Easing::EaseOutElastic)
        ->delay(riseDelay)
        .to(engine::Property::Y, riseTo * H);
    constexpr float eighth = std::numbers::pi_v<float> / 4;
    // The hands start an eighth of a turn apart from upright, in opposite directions, and spring
    // back to 0.
    hud_.cookR->setRotation(eighth);
    hud_.cookL->setRotation(-eighth);
    for (const auto& hand : {hud_.cookR, hud_.cookL}) {
        animations_.stopTweensOf(hand.get());
        animations_.tween(hand, handsSeconds, Easing::EaseOutElastic)->delay(handsDelay).rotateTo(0);
    }
}

void Boosters::follow(const engine::Touch& touch) {
    const engine::Point finger = scene_.globalToLocal(touch.global);
    const engine::ContainerPtr& inner = hud_.boosterPointerInner;
    animations_.stopTweensOf(inner.get());
    // The inner part moves far less than the finger: a finger at (600, 500) sends it to (100,
    // 100).
    animations_.tween(inner, followSeconds, Easing::EaseOutBack)->moveTo(finger.x / 3 - 100, finger.y / 5);
    const float d = inner->y() - finger.y / 5;
    // d is the way still to go, positive when upwards. A swing needs more than 5 units and a
    // change of direction since the last one: with d = 20 after 0 the hands swing, with d = 12
    // next they do not.
    if ((d > swingAbove && lastPointerDY_ <= 0) || (d < -swingAbove && lastPointerDY_ >= 0)) {
        lastPointerDY_ = d;
        const float r = std::uniform_real_distribution<float>(0, swingMost)(random_);
        swing(d < 0 ? r : -r);
    }
}

void Boosters::swing(float to) {
    for (const auto& hand : {hud_.cookR, hud_.cookL}) animations_.stopTweensOf(hand.get());
    animations_.tween(hud_.cookR, swingSeconds, Easing::EaseOutElastic)->rotateTo(-to);
    // Clearing the last direction here lets a long move the same way swing the hands again.
    animations_.tween(hud_.cookL, swingSeconds, Easing::EaseOutElastic)->rotateTo(to).onComplete([this] {
        lastPointerDY_ = 0;
    });
}

void Boosters::hidePointer() {
    // Dropped first, so that no further touch starts new tweens on the parts stopped below.
    stageTouch_ = {};
    const engine::ContainerPtr& figure = hud_.boosterPointer;
    for (const engine::DisplayObject* part :
         {static_cast<const engine::DisplayObject*>(figure.get()),
          static_cast<const engine::DisplayObject*>(hud_.cookR.get()),
          static_cast<const engine::DisplayObject*>(hud_.cookL.get()),
          static_cast<const engine::DisplayObject*>(hud_.boosterPointerInner.get())})
        animations_.stopTweensOf(part);
    animations_.tween(hud_.cookR, dropSeconds, Easing::EaseOutBounce)->rotateTo(-1);
    animations_.tween(hud_.cookL, dropSeconds, Easing::EaseOutBounce)->rotateTo(1);
    engine::Stage* stage = scene_.stage();
    const float H = stage ? stage->stageHeight() : figure->y();
    engine::Container* raw = figure.get();
    // The sinking waits until the hands have dropped (0.4 s), and the figure stays visible until
    // it ends, so pointerShown() remains true for about 1.9 s after this call.
    animations_.tween(figure, sinkSeconds, Easing::EaseOut)
        ->delay(sinkDelay)
        .to(engine::Property::Y, 2 * H)
        .onComplete([raw] { raw->setVisible(false); });
}

}  // namespace play
