/*
 * Redraws the flagged HUD numbers by throwing away the old sprite, building a new one at its
 * planned place and animating its scale. flagAll raises flags for a layout; refreshGoals and
 * refreshRest consume them, both through rebuild and pulse. refreshGoals has to run first, because
 * refreshRest clears the sizeChanged flag that both read. Texts and check marks are held by slot
 * while counts and flags go by goal, with Hud::slotOf between them.
 */
#include "game/play/HudNumbers.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace play {

namespace {

constexpr double pulseUp = 0.2, goalBack = 1.2, movesBack = 1.2, scoreBack = 1.6, checkGrow = 2.2;
// movesPeak and scorePeakCap are scales as they stand; goalPulse and restShare are multiplied by
// L.
constexpr float goalPulse = 0.3f, movesPeak = 1.5f, scorePeakCap = 1.45f, restShare = 0.8f;
const NumberBox prizeBox{60, 50, 50, 30, 25};

}  // namespace

HudNumbers::HudNumbers(engine::Container& scene, const core::TextSprites& sprites, engine::animation::Group& animations,
                       Hud& hud)
    : scene_(scene), sprites_(sprites), animations_(animations), hud_(hud) {}

double HudNumbers::scoreGrowth(int gained) {
    // The logarithm of 1 is 0, which has no finite logarithm itself, hence the guard. A gain of
    // 1000 gives ln(6.91) / 10, about 0.19.
    return gained > 1 ? std::log(std::log(static_cast<double>(gained))) / 10 : 0;
}

void HudNumbers::flagAll() {
    movesChanged = scoreChanged = sizeChanged = true;
    for (size_t goal = 0; goal < 3; ++goal) targetChanged[goal] = hud_.slotOf(static_cast<int>(goal)) >= 0;
}

engine::ContainerPtr HudNumbers::rebuild(engine::ContainerPtr& old, const NumberBox& box, const Place& place, int value,
                                         float& oldScale) {
    // Read before the old sprite goes, so a number replaced in mid-pulse has its next peak
    // reckoned from the scale it had reached.
    oldScale = old ? old->scaleX() : place.scaleX;
    if (old) {
        // Stopped first, so that no tween goes on driving a disposed sprite.
        animations_.stopTweensOf(old.get());
        old->removeFromParent();
        old->dispose();
    }
    core::TextBox text;
    text.w = box.w, text.h = box.h, text.size = box.size;
    old = sprites_.createNumberSprite(text, std::to_string(value));
    old->setPivot(box.pivotX, box.pivotY);
    old->setPosition(place.x, place.y);
    old->setScale(place.scaleX);
    old->setTouchable(false);
    old->setVisible(!hud_.tutorial());
    scene_.addChild(old);
    return old;
}

void HudNumbers::pulse(const engine::ContainerPtr& number, float peak, double rest, double back) {
    auto settle = std::make_shared<engine::animation::Tween>(number, back, engine::animation::Easing::EaseOutElastic);
    settle->scaleTo(static_cast<float>(rest));
    animations_.tween(number, pulseUp, engine::animation::Easing::EaseOut)->scaleTo(peak).then(settle);
}

void HudNumbers::refreshGoals(const HudCounts& counts, const HudPlan& plan) {
    const float L = plan.unit;
    for (size_t goal = 0; goal < 3; ++goal) {
        if (!targetChanged[goal]) continue;
        // Cleared before the slot check, so a goal without an icon does not stay flagged.
        targetChanged[goal] = false;
        const int slot = hud_.slotOf(static_cast<int>(goal));
        if (slot < 0) continue;
        const size_t s = static_cast<size_t>(slot);
        float s0 = 0;
        const auto number = rebuild(targetText[s], plan.targetBoxes[s], plan.targetNumbers[s], counts.goals[goal], s0);
        if (!sizeChanged) pulse(number, s0 + goalPulse * L, restShare * L, goalBack);
        const bool met = counts.goals[goal] <= 0;
        // rebuild() sets the visibility anew, so hiding a met goal's number must follow it.
        if (met) number->setVisible(false);
        const engine::ImagePtr& check = hud_.targetChecked[s];
        check->setVisible(met && !hud_.tutorial());
        if (met) {
            check->setScale(0);
            animations_.tween(check, checkGrow, engine::animation::Easing::EaseOutElastic)
                ->scaleTo(plan.targetChecks[s].scaleX);
        }
    }
}

void HudNumbers::refreshRest(const HudCounts& counts, const HudPlan& plan) {
    const float L = plan.unit;
    float s0 = 0;
    if (prizeChanged && hud_.prizePanel) {
        prizeChanged = false;
        const auto number = rebuild(prizeText, prizeBox, plan.prizeNumber, counts.prize, s0);
        pulse(number, s0 + goalPulse * L, restShare * L, goalBack);
    }
    if (movesChanged) {
        movesChanged = false;
        const auto number = rebuild(movesText, plan.movesBox, plan.movesNumber, counts.moves, s0);
        if (movesScale) pulse(number, movesPeak, L, movesBack);
        movesScale = false;
    }
    if (scoreChanged) {
        scoreChanged = false;
        // A score below the last one shown counts as no gain instead of a negative one.
        if (previousScore > counts.score) previousScore = counts.score;
        const double growth = scoreGrowth(counts.score - previousScore);
        previousScore = counts.score;
        const auto number = rebuild(scoreText, plan.scoreBox, plan.scoreNumber, counts.score, s0);
        if (!sizeChanged)
            pulse(number, std::min(static_cast<float>(s0 + growth * L), scorePeakCap), restShare * L, scoreBack);
        // flagAll raises this together with scoreChanged, so a layout's refresh is sure to get
        // here.
        sizeChanged = false;
    }
}

}  // namespace play
