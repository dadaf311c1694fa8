/*
 * Plays a prize draw whose result is fixed in the constructor, where the item's name gives
 * dailyBonusN_. addedHandler builds the icons and sets a step count that makes the run end on that
 * icon. zoom moves the highlight by one icon and schedules itself again until the count reaches 0,
 * then calls blast, which shrinks the other icons and makes the prize tappable. finish grants it
 * and fades the popup out. One filter, lFilter_, serves first as the running highlight and then as
 * the prize's pulse.
 */
#include "game/map/DailyBonus.h"

#include <algorithm>

#include "engine/display/Stage.h"
#include "game/map/PageRules.h"
#include "platform/Log.h"

namespace map {

namespace {
using engine::animation::Easing;
constexpr const char* iconStrings[] = {"ikonLife", "iconSwap", "iconDestroy", "iconTime", "iconFive"};
// The first test on the name that holds gives the icon.
struct Test {
    std::string_view part;
    int index;
};
// The order matters for a name that holds several parts: one with both "time" and "moves" gives 3.
// The match is case-sensitive, and a name that matches nothing gets the swap icon.
constexpr Test tests[] = {{"life", 0}, {"swap", 1}, {"destroy", 2}, {"time", 3}, {"second", 3}, {"moves", 4}};
constexpr int otherwise = 1;
constexpr double bigScreen = 6;
constexpr float bigScale1 = 0.8f, bigScale2 = 1.2f, bigSpacing = 85;
constexpr float pivotDrop = 2.5f;
constexpr int extraSteps = 25, slowSteps = 3;
constexpr double firstStepDelay = 0.5, stepGrowth = 1.05, slowStep = 0.2, riseSeconds = 1.4;
constexpr float amountBox = 55, amountBoxHeight = 50, amountSize = 35, amountAt = 30;
constexpr double shrinkSeconds = 1.2, pulseSeconds = 0.25, fadeSeconds = 1.3, particlesSeconds = 1.2;
constexpr float pulseGrowth = 1.1f, pulseBrightness = 0.95f, pulseSaturation = 0.6f;
constexpr float highlightBrightness = 0.2f, highlightSaturation = 0.5f;
}  // namespace

int DailyBonus::prizeIndex(std::string_view name) {
    for (const Test& test : tests)
        if (name.find(test.part) != std::string_view::npos) return test.index;
    return otherwise;
}

// dailyBonusN_ is worked out from the member, not from the moved-from argument. That relies on
// dailyBonusName_ being declared before it in the class.
DailyBonus::DailyBonus(core::GameContext& context, std::string id, std::string name, bool enableSound,
                       std::function<void()> closed)
    : PrizePopup(context, enableSound, std::move(closed)),
      dailyBonusId_(std::move(id)),
      dailyBonusName_(std::move(name)),
      dailyBonusN_(prizeIndex(dailyBonusName_)) {
    if (context.mode.screenDiagonalInches > bigScreen) {
        scale1_ = bigScale1;
        scale2_ = bigScale2;
        dist1_ = bigSpacing;
    }
    lFilter_->adjustBrightness(highlightBrightness);
    lFilter_->adjustSaturation(highlightSaturation);
    platform::logInfo("daily bonus constructor: {} {} {}", dailyBonusId_, dailyBonusName_, dailyBonusN_);
    on(engine::EventType::AddedToStage, [this](engine::Event&) { addedHandler(); });
}

float DailyBonus::spacing() const {
    return dist1_;
}

void DailyBonus::addedHandler() {
    if (!beginSetUp()) return;
    backLine_ = std::make_shared<engine::Image>(picture("wins", "linepink"));
    addChild(backLine_);
    // Starts just below the stage; the tween at the end brings the popup to the middle of its
    // height.
    setY(stage()->stageHeight());
    for (int i = 0; i < iconCount; ++i) {
        const auto texture = picture("items", iconStrings[i]);
        auto icon = std::make_shared<engine::Button>(texture, texture);
        icon->setTouchable(false);
        icon->setPivot(icon->width() / 2, icon->height() / 2 + pivotDrop);
        icon->setScale(scale1_);
        // i - 2 puts the third icon in the centre, with two on each side: at a spacing of 125 the
        // offsets run from -250 to 250.
        icon->setPosition(backLine_->quadWidth() / 2 + static_cast<float>(i - 2) * dist1_, backLine_->quadHeight() / 2);
        addChild(icon);
        icons_[static_cast<size_t>(i)] = icon;
    }
    winIcon_ = icons_[static_cast<size_t>(dailyBonusN_)];
    makeParticles(winIcon_->x(), winIcon_->y());
    if (particles1_) addChild(particles1_);
    // Raises the prize above the particles and the neighbours it grows over.
    setChildIndex(winIcon_.get(), numChildren() - 1);
    winIcon_->onTriggered([this] { finish(); });
    currentIcon_ = iconCount - 1;
    // zoom runs dailyBonusN_ + 26 times, as the count includes 0. From icon 4, prize 2 takes 28
    // steps, and (4 + 28) % 5 = 2. This holds only while extraSteps is a multiple of iconCount.
    currentStep_ = dailyBonusN_ + extraSteps;
    interval_ = 0.05;
    animations_.delay(firstStepDelay, [this] { zoom(); });
    const float popupHeight = backLine_->quadHeight() * scaleY();
    animations_.tween(shared_from_this(), riseSeconds, Easing::EaseOutElastic)
        ->to(engine::Property::Y, (stage()->stageHeight() - popupHeight) / 2);
    playSound("bonus_run");
}

void DailyBonus::zoom() {
    const auto& before = icons_[static_cast<size_t>(currentIcon_)];
    before->setFilter(nullptr);
    animations_.tween(before, interval_, Easing::EaseOut)->scaleTo(scale1_);
    currentIcon_ = (currentIcon_ + 1) % iconCount;
    const auto& now = icons_[static_cast<size_t>(currentIcon_)];
    animations_.tween(now, interval_, Easing::EaseOutElastic)->scaleTo(scale2_);
    now->setFilter(lFilter_);
    if (currentStep_ > slowSteps) {
        animations_.delay(interval_, [this] { zoom(); });
        // Changed after the delay is set, so it applies from the next step. For prize 0 the
        // interval grows from 0.05 s to about 0.15 s over 22 steps, before the last steps take 0.2
        // s.
        interval_ *= stepGrowth;
    } else if (currentStep_ > 0) {
        animations_.delay(interval_, [this] { zoom(); });
        interval_ = slowStep;
    } else {
        blast();
    }
    // Counted down after the branches, so the call that sees 0 runs blast and schedules nothing
    // more.
    --currentStep_;
}

void DailyBonus::blast() {
    if (particles1_) {
        context_.engine.clock().add(particles1_);
        particles1_->start();
    }
    const core::TextBox box{static_cast<int>(amountBox),  static_cast<int>(amountBoxHeight),
                            static_cast<int>(amountSize), 0xffffff,
                            engine::text::HAlign::Center, engine::text::VAlign::Top};
    auto text = context_.sprites.createLanguageSpriteCurrency(box, "+1");
    text->setPosition(amountAt, amountAt);
    text->setTouchable(false);
    winIcon_->contents()->addChild(text);
    for (const auto& icon : icons_) {
        if (icon == winIcon_) continue;
        animations_.tween(icon, shrinkSeconds, Easing::EaseIn)->scaleTo(0).fadeTo(0);
    }
    winIcon_->setTouchable(true);
    tappable_ = true;
    animations_.tween(winIcon_, pulseSeconds, Easing::EaseInOut)
        ->scaleTo(pulseGrowth * scale1_)
        .repeat(0)
        .reverse()
        .onUpdate([this] { updateBrightness(); });
}

void DailyBonus::updateBrightness() {
    lFilter_->reset();
    // Dividing by scale1_ gives the same glow on small and big screens: at the pulse's peak of 1.1
    // brightness is 0.15 and saturation 0.5.
    lFilter_->adjustBrightness(winIcon_->scaleX() / scale1_ - pulseBrightness);
    lFilter_->adjustSaturation(winIcon_->scaleX() / scale1_ - pulseSaturation);
    winIcon_->setFilter(lFilter_);
}

void DailyBonus::finish() {
    if (closed_) return;
    if (!tappable_) {
        remove();
        return;
    }
    collect();
    auto& player = context_.player;
    if (dailyBonusN_ == 0) {
        if (context_.overlays.topBar)
            context_.overlays.topBar->updateLifes(1);
        else if (player.lifeUnlim <= 0)
            player.setLifes(player.lifes() + 1);
    } else if (auto found = player.boosters.find(dailyBonusName_); found != player.boosters.end()) {
        player.setBooster(dailyBonusName_, found->second.n + 1);
    }
    fadePrize(fadeSeconds, particlesSeconds);
    // The stage's height in the popup's own units, so 600 px at scale 0.5 become 1200. The lower
    // bound keeps a scale of 0 from dividing.
    const float down = backLine_->y() + (stage() ? stage()->stageHeight() : 0) / std::max(scaleY(), 0.01f);
    animations_.tween(backLine_, fadeSeconds, Easing::EaseInOut)
        ->fadeTo(0)
        .to(engine::Property::Y, down)
        .onComplete([this] { remove(); });
}

void DailyBonus::relayout() {
    if (!stage() || !backLine_) return;
    const float w = stage()->stageWidth(), h = stage()->stageHeight();
    const float scale = screenScale(w, h, context_.view.iScale);
    setScale(scale);
    // Divided by the scale, so that the line is w wide once the popup's scale is applied.
    backLine_->setWidth(w / scale);
    for (int i = 0; i < iconCount; ++i) {
        const auto& icon = icons_[static_cast<size_t>(i)];
        // Uses the stretched width, so the icons stay centred on the stage. Those that blast has
        // already begun to fade are left where they are.
        if (icon->alpha() > 0.9f) icon->setX(backLine_->width() / 2 + static_cast<float>(i - 2) * spacing());
    }
}

}  // namespace map
