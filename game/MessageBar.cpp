/*
 * Slides one strip over the stage, carrying either a passing message or a banner with buttons that
 * stays until it is closed. create() must come first; before it nothing is drawn. The strip enters
 * from below the stage, rests at mid-height and leaves over the top. Messages and banners share
 * the strip and its text, and a set `banner_` marks a banner as up until its slide out has ended.
 * The strip's slides and the buttons' pulses run in separate animation sets, so stopping a slide
 * leaves the pulses beating.
 */
#include "game/MessageBar.h"

#include <algorithm>

#include "game/Layout.h"
#include "platform/Log.h"

namespace game {

namespace {

using engine::Property;
using engine::animation::Easing;

// Used while the stage has no height yet: a message then starts at y 830 and comes to rest at 380.
constexpr float fallbackHeight = 830, fallbackRest = 380;
constexpr float stripBandShare = 0.2f;  // the bands at the strip's top and bottom, as a share of its height
constexpr float textY = 75;
constexpr core::TextBox messageBox{400, 100, 40, 0xffffff, engine::text::HAlign::Center, engine::text::VAlign::Center,
                                   true};
// With the text at y 75, a pivot of 55 puts the box's top at 20 in the strip's units.
constexpr float messagePivotY = 55;
// A message breaks into lines only where it would not fit across the strip, short of this margin at each end.
constexpr float messageMargin = 40;
constexpr core::TextBox bannerBox{700, 120, 50, 0xffffff, engine::text::HAlign::Center, engine::text::VAlign::Center,
                                  true};
// 350 is half the box's 700 units, so the x that layout() sets is the text's middle.
constexpr float bannerPivotX = 350, bannerPivotY = 65;
// Factors on the strip's plain height: a strip 120 high becomes 264 for the games banner on a
// phone.
constexpr float noLivesStrip = 2, gamesStripPhone = 2.2f, gamesStrip = 2;
constexpr float heartTop = 160, heartScalePhone = 1.6f, heartScale = 1.3f, heartPressed = 0.95f, heartPulse = 1.02f;
constexpr float closeScalePhone = 0.6f, closeScale = 0.4f, closePressed = 0.9f;
constexpr float noLivesCloseYPhone = -23, noLivesCloseY = 3, gamesCloseYPhone = -30;
// The negative pivot moves the phone's icons 90 units right: those at -240 and 0 appear at -150
// and 90 from the strip's middle.
constexpr float gamesTop = 140, gamesPivotXPhone = -90, firstIconXPhone = -240, firstIconX = -180;
constexpr float iconScalePhone = 1.5f, iconPressed = 0.9f;
// Absolute scales for x and y, to be kept just above the icon's resting scale of 1.5 or 1;
// heartPulse, by contrast, is a factor on the heart's scale.
constexpr float iconPulsePhone[2] = {1.52f, 1.51f}, iconPulse[2] = {1.02f, 1.01f};
// Different delays keep the two icons from beating in step.
constexpr double iconPulseDelay[2] = {0.15, 0.05};
constexpr float firstGameBelow = -50, secondGameBelow = 50;

}  // namespace

MessageBar::MessageBar(engine::Stage& stage, engine::animation::Clock& clock, const core::TextSprites& sprites,
                       const core::Language& language, bool phone)
    : stage_(stage), animations_(clock), pulses_(clock), sprites_(sprites), language_(language), phone_(phone) {}

void MessageBar::create(engine::Container& parent, engine::AtlasPtr wins) {
    wins_ = std::move(wins);
    bar_ = std::make_shared<engine::Container>();
    bar_->setTouchable(false);
    bar_->setVisible(false);
    // The strip stretches in its middle, so that its bands keep their width when a banner makes it taller.
    engine::Texture strip = wins_ ? wins_->texture("linepink") : engine::Texture();
    // For a picture 100 high the bands are 20 each and the middle 60 stretches.
    const float band = strip.height() * stripBandShare;
    line_ = std::make_shared<engine::NineSlice>(strip, engine::Rect{0, band, strip.width(), strip.height() - 2 * band});
    // The plain height, kept as the base for a banner's taller strip and for putting the strip
    // back afterwards.
    lineHeight_ = line_->quadHeight();
    bar_->addChild(line_);
    parent.addChild(bar_);
    layout();
    bar_->setY(stageHeight());
}

void MessageBar::bringToFront() {
    if (!bar_ || !bar_->parent()) return;
    engine::Container* parent = bar_->parent();
    // The last child is drawn on top of its siblings.
    parent->setChildIndex(bar_.get(), parent->numChildren() - 1);
}

float MessageBar::stageWidth() const {
    return stage_.stageWidth();
}

float MessageBar::stageHeight() const {
    return stage_.stageHeight();
}

float MessageBar::barHeight() const {
    // The height on the stage: the strip's own height times the bar's scale, so 120 at scale 0.5
    // gives 60.
    return line_ ? line_->quadHeight() * bar_->scaleY() : 0;
}

float MessageBar::restY() const {
    if (stageHeight() <= 0) return fallbackRest;
    // Centres the bar by its top edge: on a stage 640 high, a bar of 60 rests at 290. It must be
    // asked after layout() and a change of strip height, as both alter barHeight().
    return stageHeight() / 2 - barHeight() / 2;
}

bool MessageBar::moving() const {
    return bar_ && animations_.hasTweensOf(bar_.get());
}

void MessageBar::layout() {
    if (!bar_) return;
    // The scale goes on the bar, so the strip's width and the x of its children are in the bar's
    // unscaled units.
    const auto placed = layout::messageBar(stageWidth(), stageHeight());
    bar_->setScale(placed.scale);
    line_->setWidth(placed.stripWidth);
    if (text_) text_->setX(placed.stripWidth / 2);
    if (banner_) banner_->setX(placed.stripWidth / 2);
    if (close_) close_->setX(placed.stripWidth - close_->width());
}

void MessageBar::onResize() {
    layout();
    // A bar on its way in or out keeps its course; one at rest would otherwise stay where the old middle was.
    if (bar_ && bar_->visible() && !moving()) bar_->setY(restY());
}

// Replaces the text that is up. It sets no x, so the caller has to run layout() afterwards.
void MessageBar::putText(std::string_view text, const core::TextBox& box, float pivotX, float pivotY) {
    if (text_) {
        text_->removeFromParent();
        text_->dispose();
    }
    text_ = sprites_.createLanguageSprite(box, text);
    text_->setPivot(pivotX, pivotY);
    text_->setY(textY);
    bar_->addChild(text_);
}

void MessageBar::showError(std::string_view message, bool hide) {
    platform::logInfo("message: {}", message);
    if (!bar_ || !sprites_.has("gold")) return;
    // Stops a slide already under way; otherwise the end of an earlier hide could remove the new
    // message.
    animations_.stopTweensOf(bar_.get());
    const std::string text = message.empty() ? language_.languageTexts("unknownError") : std::string(message);
    // The box reaches across the strip (never narrower than its 400 units): a short message stays on one line.
    core::TextBox box = messageBox;
    // A strip 1000 wide gives a box of 920; one of 450 would give 370 and is raised to 400.
    box.w = std::max(box.w,
                     static_cast<int>(layout::messageBar(stageWidth(), stageHeight()).stripWidth - 2 * messageMargin));
    putText(text, box, box.w / 2.0f, messagePivotY);
    // A banner that is up keeps its buttons; only its text gives way to the message.
    layout();
    bar_->setY(stageHeight() > 0 ? stageHeight() : fallbackHeight);
    bar_->setVisible(true);
    auto in = animations_.tween(bar_, slideIn, Easing::EaseOut);
    in->to(Property::Y, restY());
    // Without `hide` the message stays up until hideError() is called.
    if (hide) in->onComplete([this] { hideError(); });
}

void MessageBar::hideError(double delay) {
    if (!bar_ || !bar_->visible()) return;
    // A banner never hides without closing: it goes as its close button would send it, releasing the scene.
    if (banner_) {
        // If the banner has gone by the time the delay ends, bannerClose() finds none and does
        // nothing.
        animations_.delay(delay, [this] { bannerClose(); });
        return;
    }
    animations_.stopTweensOf(bar_.get());
    auto out = animations_.tween(bar_, slideOut, Easing::EaseIn);
    // Minus its own height puts the bar just above the stage's top edge.
    out->delay(delay).to(Property::Y, -barHeight());
    out->onComplete([this] {
        bar_->setVisible(false);
        if (text_) {
            text_->removeFromParent();
            text_->dispose();
            text_.reset();
        }
    });
}

// Callers must have checked that the bar exists and no banner is up. The height is set first so
// that restY() later reckons with the taller strip.
void MessageBar::openBanner(float stripFactor) {
    animations_.stopTweensOf(bar_.get());
    bar_->setTouchable(true);
    line_->setHeight(lineHeight_ * stripFactor);
    bar_->setY(stageHeight());
    bar_->setVisible(true);
}

engine::ButtonPtr MessageBar::makeClose(float phoneY, float otherY, std::function<void()> onClose) {
    auto close = std::make_shared<engine::Button>(wins_->texture("close2"));
    close->setScale(phone_ ? closeScalePhone : closeScale);
    close->setScaleWhenDown(closePressed);
    close->setY(phone_ ? phoneY : otherY);
    // The button just runs the callback; the banner goes when bannerClose() is called. Its x is
    // left to layout(), which sets it at the strip's right end.
    close->onTriggered(std::move(onClose));
    return close;
}

void MessageBar::pulseForever(const engine::DisplayPtr& target, float sx, float sy, double delay) {
    auto beat = pulses_.tween(target, pulse, Easing::EaseInOut);
    // With reverse() and repeat(0) the scale swings to and fro until `pulses_` is cleared.
    beat->to(Property::ScaleX, sx).to(Property::ScaleY, sy).delay(delay).reverse().repeat(0);
}

void MessageBar::showNoLivesBanner(std::string_view text, std::function<void()> onHeart,
                                   std::function<void()> onClose) {
    // A second banner is refused and its callbacks are dropped.
    if (!bar_ || banner_) return;
    openBanner(noLivesStrip);
    putText(text, bannerBox, bannerPivotX, bannerPivotY);
    auto heart = std::make_shared<engine::Button>(wins_->texture("ikonLife"));
    // Taken before scaling, while the sizes are the picture's own. A central pivot makes the heart
    // pulse and shrink about its middle.
    heart->setPivot(heart->width() / 2, heart->height() / 2);
    heart->setY(heartTop + heart->height() / 2);
    const float scale = phone_ ? heartScalePhone : heartScale;
    heart->setScale(scale);
    heart->setScaleWhenDown(heartPressed);
    heart->onTriggered(std::move(onHeart));
    banner_ = heart;
    bar_->addChild(banner_);
    close_ = makeClose(noLivesCloseYPhone, noLivesCloseY, std::move(onClose));
    bar_->addChild(close_);
    layout();
    // On a phone the heart beats between 1.6 and 1.632.
    pulseForever(heart, scale * heartPulse, scale * heartPulse, 0);
    animations_.tween(bar_, bannerIn, Easing::EaseOutElastic)->to(Property::Y, restY());
}

int MessageBar::gameAt(float x) {
    // Below -50 is game 0, from -50 up to 50 game 1, from 50 on game 2; icons at -240 and 0
    // therefore open games 0 and 1.
    if (x < firstGameBelow) return 0;
    return x < secondGameBelow ? 1 : 2;
}

void MessageBar::showGamesBanner(std::string_view text, const std::vector<std::string>& icons,
                                 std::function<void(int game)> onGame, std::function<void()> onClose) {
    if (!bar_ || banner_) return;
    openBanner(phone_ ? gamesStripPhone : gamesStrip);
    putText(text, bannerBox, bannerPivotX, bannerPivotY);
    auto holder = std::make_shared<engine::Container>();
    holder->setPivotX(phone_ ? gamesPivotXPhone : 0);
    holder->setY(gamesTop);
    const float scale = phone_ ? iconScalePhone : 1;
    // Held in one shared function, as the icons' callbacks outlive this call and use it together.
    auto pick = std::make_shared<std::function<void(int)>>(std::move(onGame));
    // Names beyond the second are ignored; an empty list leaves the text and the close button.
    for (size_t i = 0; i < icons.size() && i < 2; ++i) {
        auto icon = std::make_shared<engine::Button>(wins_->texture(icons[i]));
        icon->setPivotX(icon->width() / 2);
        icon->setX(i == 0 ? (phone_ ? firstIconXPhone : firstIconX) : 0);
        icon->setScale(scale);
        icon->setScaleWhenDown(iconPressed);
        // Each icon opens its own game, even where a large icon reaches into the next game's stretch.
        icon->onTriggered([pick, game = gameAt(icon->x())] { (*pick)(game); });
        holder->addChild(icon);
        const float* to = phone_ ? iconPulsePhone : iconPulse;
        pulseForever(icon, to[0], to[1], iconPulseDelay[i]);
    }
    banner_ = holder;
    bar_->addChild(banner_);
    close_ = makeClose(gamesCloseYPhone, noLivesCloseY, std::move(onClose));
    bar_->addChild(close_);
    layout();
    animations_.tween(bar_, bannerIn, Easing::EaseOutElastic)->to(Property::Y, restY());
}

void MessageBar::removeBanner() {
    // The pulses go first, so that none still drives a button that is being disposed of.
    pulses_.clear();
    for (engine::ContainerPtr* part : {&banner_, &text_}) {
        if (!*part) continue;
        (*part)->removeFromParent();
        (*part)->dispose();
        part->reset();
    }
    if (close_) {
        close_->removeFromParent();
        close_->dispose();
        close_.reset();
    }
    line_->setHeight(lineHeight_);
}

void MessageBar::bannerClose() {
    if (!bar_ || !banner_) return;
    // Touches are cut off at once, so a button cannot be pressed again while the banner slides
    // away.
    bar_->setTouchable(false);
    pulses_.clear();
    animations_.stopTweensOf(bar_.get());
    auto out = animations_.tween(bar_, bannerOut, Easing::EaseIn);
    out->to(Property::Y, -barHeight());
    out->onComplete([this] {
        bar_->setVisible(false);
        // The parts are removed after the slide, so the banner leaves whole. onBannerGone comes
        // last, when `banner_` is empty again, and may therefore open the next banner.
        removeBanner();
        if (onBannerGone) onBannerGone();
    });
}

}  // namespace game
