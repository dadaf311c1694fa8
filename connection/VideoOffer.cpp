/*
 * Runs two popups on the display root: the video strip and the promotion picture. The strip goes
 * through build, layout, slide-in, rest and slide-out; strip_ stays set until the slide-out ends,
 * and closing_ marks that last stretch, in which touches and resizes leave it alone. A tap on the
 * strip closes it and starts a video, while a tap elsewhere only shakes it. Each popup dims the
 * scene through the shell when it opens and undims it when it is gone, so the early returns also
 * keep those calls paired.
 */
#include "connection/VideoOffer.h"

#include <algorithm>

#include "connection/Online.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/display/Touch.h"

namespace connection {

namespace {

using engine::Property;
using engine::animation::Easing;

constexpr float landscapeUnit = 830;
constexpr float closeScalePhone = 0.9f, closeScaleElsewhere = 0.6f;
constexpr float closeInset = 0.7f;  // the close button's centre, in its widths from the strip's right end

}  // namespace

// The animations run on the engine's clock, so they follow its time scale and stand still while
// the engine is stopped.
VideoOffer::VideoOffer(Online& online, Display display)
    : online_(online), display_(display), animations_(display.engine.clock()) {}

// The display root shares ownership of these objects, and their button callbacks hold `this`; left
// on the root they could call into a destroyed offer.
VideoOffer::~VideoOffer() {
    if (strip_) strip_->removeFromParent();
    if (promo_) promo_->removeFromParent();
    if (promoCloseHolder_) promoCloseHolder_->removeFromParent();
}

// The first reason that applies is returned. The order matters for the scene: its null check has
// to come before filter() is asked.
std::string VideoOffer::blocker() const {
    const Context& ctx = online_.ctx;
    const Host& host = ctx.host;
    const core::Scene* scene = host.currentScene();
    const Facade* facade = online_.facade();
    if (host.splashVisible()) return "the splash screen shows";
    if (!scene || !scene->isMap()) return "no map page is shown";
    if (scene->filter()) return "the map is dimmed";
    if (!host.gameLoaded() || !ctx.overlays.shopBar || !ctx.overlays.startScreen) return "the game has not started";
    if (host.bannerUp()) return "a banner is up";
    if (host.shopOpen()) return "the shop is open";
    if (host.transitionLevel() != 0) return "the avatar walks";
    if (host.startScreenVisible()) return "the start screen is open";
    if (online_.rewards.videoBonusOpen()) return "a video award is open";
    // This also holds during the slide-out, so a new strip cannot start before the old one is
    // gone.
    if (strip_) return "the strip is up";
    // hideVideoBanner sets this flag, after a tap for a video as well as after a close, and
    // nothing in this class clears it.
    if (online_.videoBannerClosed) return "the strip was closed";
    // Readiness is judged only when there is a facade; without one this check blocks nothing.
    if (facade && !facade->adBuddizVideoReady && !facade->brandConnectReady && !facade->vidcoinReady)
        return "no video is ready";
    if (ctx.player.levelLast() < leastLevel) return "the player is too new";
    return "";
}

void VideoOffer::showVideoBanner() {
    if (!blocker().empty()) return;
    online_.ctx.shell.fade();
    engine::Stage& stage = display_.engine.stage();
    stageTouches_ = stage.listen(engine::EventType::Touch, [this](engine::Event& event) { onStageTouch(event); });
    buildStrip();
    layoutStrip();
    // Taken after layoutStrip, because the strip's height depends on the scale set there.
    const float rest = restY();
    // The strip starts just below the bottom edge and rises to the middle.
    strip_->setY(stage.stageHeight());
    // The scene may have changed or lost its dimming during the slide, so it is dimmed again if it
    // has no filter by then.
    animations_.tween(strip_, slideIn, Easing::EaseOutElastic)->to(Property::Y, rest).onComplete([this] {
        core::Scene* scene = online_.ctx.host.currentScene();
        if (scene && !scene->filter()) online_.ctx.shell.fade();
    });
    // The pulse is relative to the coin's present scale, with the width growing by 10% and the
    // height by 5%. It is stopped in hideVideoBanner.
    const float sx = coin_->scaleX(), sy = coin_->scaleY();
    animations_.tween(coin_, pulse, Easing::EaseInOut)
        ->to(Property::ScaleX, sx * 1.1f)
        .to(Property::ScaleY, sy * 1.05f)
        .delay(pulseDelay)
        .repeat(0)
        .reverse();
}

void VideoOffer::buildStrip() {
    engine::AssetLoader& assets = display_.engine.assets();
    strip_ = std::make_shared<engine::Container>();
    line_ = std::make_shared<engine::Image>(assets.texture("linegreen"));
    strip_->addChild(line_);
    const core::Language& language = online_.ctx.language;
    core::TextBox box{static_cast<int>(textWidth), static_cast<int>(textHeight), 50};
    box.wordWrap = true;
    text_ = display_.sprites.createLanguageSprite(
        box, language.languageTexts("videoTitle1") + " " + language.languageTexts("videoTitle2"));
    text_->setTouchable(false);
    strip_->addChild(text_);
    coin_ = std::make_shared<engine::Button>(assets.texture("coin2"));
    auto film = std::make_shared<engine::Image>(assets.texture("video"));
    film->setScale(0.5f);
    // Centres the film picture on the coin; the scale is set first because the film's width and
    // height enter here.
    film->setPosition((coin_->width() - film->width()) / 2, (coin_->height() - film->height()) / 2);
    coin_->contents()->addChild(film);
    // With the pivot in the middle the coin pulses around its centre, and layoutStrip can place it
    // by that centre.
    coin_->setPivot(coin_->width() / 2, coin_->height() / 2);
    strip_->addChild(coin_);
    close_ = std::make_shared<engine::Button>(assets.texture("close2"));
    close_->setPivot(close_->width() / 2, close_->height() / 2);
    close_->setScale(online_.ctx.mode.isMobile ? closeScalePhone : closeScaleElsewhere);
    close_->onTriggered([this] { hideVideoBanner(); });
    strip_->addChild(close_);
    display_.root.addChild(strip_);
}

// A landscape stage is measured by its height: 415 high gives a scale of 0.5. Portrait and square
// stages take the view's scale.
float VideoOffer::stripScale() const {
    const engine::Stage& stage = display_.engine.stage();
    const float w = stage.stageWidth(), h = stage.stageHeight();
    return w > h ? h / landscapeUnit : display_.view.iScale;
}

float VideoOffer::restY() const {
    return display_.engine.stage().stageHeight() / 2 - strip_->height() / 2;
}

void VideoOffer::layoutStrip() {
    const float scale = stripScale();
    strip_->setScale(scale);
    // Dividing by the scale makes the line span the stage once the strip is scaled: 1200 wide at
    // 0.5 needs 2400. The text then starts at 1200 + 30 - 200 = 1030 and the coin's centre is at
    // 970.
    line_->setWidth(display_.engine.stage().stageWidth() / scale);
    const float w = line_->width(), h = line_->height();
    text_->setPosition(w / 2 + textOffset - textWidth / 2, h / 2 - textHeight / 2);
    coin_->setPosition(text_->x() - coinGap, h / 2);
    close_->setPosition(w - close_->width() * close_->scaleX() * closeInset, h / 2);
}

// A closing strip is skipped, because stopping its slide-out would also drop the step that removes
// it. An open one jumps to its new rest, since running tweens still aim at the old one.
void VideoOffer::onResize() {
    if (strip_ && !closing_) {
        layoutStrip();
        animations_.stopTweensOf(strip_.get());
        strip_->setY(restY());
    }
    if (promo_) layoutPromo();
}

void VideoOffer::layoutPromo() {
    const engine::Stage& stage = display_.engine.stage();
    const float w = stage.stageWidth(), h = stage.stageHeight();
    const float pw = promo_->background()->width(), ph = promo_->background()->height();
    // A picture without a size would make the divisions below fail.
    if (pw <= 0 || ph <= 0) return;
    // The picture fills at most 90% of the width and 80% of the height. On a 1000 by 500 stage an
    // 800 by 800 picture gets min(1.125, 0.5) = 0.5, stands at (300, 50), and has its close button
    // at the corner (700, 50).
    const float scale = std::min(w * 0.9f / pw, h * 0.8f / ph);
    promo_->setScale(scale);
    promo_->setPosition((w - pw * scale) / 2, (h - ph * scale) / 2);
    const core::RunMode& mode = online_.ctx.mode;
    const float unit = display_.view.iScale;
    promoCloseHolder_->setScale(!mode.isMobile ? 0.5f * unit : w > h ? 0.6f * unit : 0.9f * unit);
    promoCloseHolder_->setPosition(promo_->x() + pw * scale, promo_->y());
}

void VideoOffer::onStageTouch(engine::Event& event) {
    if (!strip_ || closing_ || !event.touches) return;
    const float rest = restY();
    // Taps count only within 50 units of the rest position, so they are ignored for most of the
    // slide-in and at the far end of a shake.
    if (std::abs(strip_->y() - rest) > restTolerance) return;
    for (const engine::Touch& touch : *event.touches) {
        if (touch.phase != engine::TouchPhase::Ended) continue;
        if (touch.isOn(close_.get())) return;  // the close button acts through its own trigger
        const engine::Rect bounds = strip_->bounds(nullptr);
        if (bounds.contains(touch.global)) {
            // The video start is left to the animation group instead of running inside this touch
            // event, so the strip begins to close first.
            animations_.delay(0, [this] { onVideoHandler(); });
            hideVideoBanner();
            return;
        }
        // The strip jumps away from the middle on the side of the tap: with rest at 300, a tap at
        // 100 sends it to 200, and the second tween springs it back to 300.
        const float away = touch.global.y < rest ? -joltDistance : joltDistance;
        animations_.stopTweensOf(strip_.get());
        auto back = std::make_shared<engine::animation::Tween>(strip_, springBack, Easing::EaseOutElastic);
        back->to(Property::Y, rest);
        animations_.tween(strip_, jolt, Easing::Linear)->to(Property::Y, rest + away).then(back);
        return;
    }
}

void VideoOffer::hideVideoBanner() {
    // Set even when no strip is up, so a call made early keeps the strip from appearing at all.
    online_.videoBannerClosed = true;
    if (!strip_ || closing_) return;
    closing_ = true;
    strip_->setTouchable(false);
    stageTouches_.reset();
    animations_.stopTweensOf(strip_.get());
    // The strip leaves over the top edge. Only when it is out does the scene undim and strip_
    // become null, which is when stripUp() turns false.
    animations_.tween(strip_, slideOut, Easing::EaseIn)->to(Property::Y, -strip_->height()).onComplete([this] {
        online_.ctx.shell.unfade();
        animations_.stopTweensOf(coin_.get());
        strip_->removeFromParent();
        strip_->dispose();
        strip_.reset();
        closing_ = false;
    });
}

// Readiness is checked again because it may have changed since the strip appeared. The order of
// the branches is the priority: with several videos ready, only the first branch runs.
void VideoOffer::onVideoHandler() {
    Context& ctx = online_.ctx;
    Facade* facade = online_.facade();
    if (!facade || (!facade->adBuddizVideoReady && !facade->vidcoinReady && !facade->brandConnectReady)) return;
    ctx.host.playClick();
    const bool phone = ctx.mode.isMobile;
    if (facade->adBuddizVideoReady) {
        if (phone) facade->showAdBuddizVideo();
    } else if (facade->vidcoinReady) {
        if (phone) {
            // The mark is kept both in the stored options and in online_, so it holds at once as
            // well as in storage.
            ctx.options.set(ctx.userKey("_badVideo2"), "1");
            online_.badVideo2 = true;
        }
        facade->showVidcoin();
    } else {
        if (phone) {
            ctx.options.set(ctx.userKey("_badVideo"), "1");
            online_.badVideo = true;
        }
        facade->showBrandConnect();
        if (!phone && ctx.host.fullScreen()) ctx.host.leaveFullScreen();
        ctx.shell.trackEvent("Ad", "Open", "Video");
    }
}

// With checkExit the picture waits for a level that has ended; without it, it shows at once. A
// second call while it is up does nothing.
void VideoOffer::showPromo(bool checkExit) {
    if (promo_ || (checkExit && !online_.ctx.host.levelEnded())) return;
    Context& ctx = online_.ctx;
    ctx.shell.fade();
    engine::AssetLoader& assets = display_.engine.assets();
    const engine::Stage& stage = display_.engine.stage();
    const bool wide = stage.stageWidth() > stage.stageHeight();
    // The picture is chosen by the stage's shape at this moment; a later resize scales it but does
    // not swap it.
    promo_ = std::make_shared<engine::Button>(
        assets.texture(ctx.settings.text(wide ? "promo_landscape_picture" : "promo_portrait_picture")));
    promo_->setScaleWhenDown(1);
    promo_->onTriggered([this] { openPromo(); });
    promoClose_ = std::make_shared<engine::Button>(assets.texture("close2"));
    // The pivot sits at 70% of the width, so the button lies mostly inside the picture's right
    // edge and is centred on its top edge.
    promoClose_->setPivot(promoClose_->width() * 0.7f, promoClose_->height() / 2);
    promoClose_->onTriggered([this] { hidePromo(); });
    promoCloseHolder_ = std::make_shared<engine::Container>();
    promoCloseHolder_->addChild(promoClose_);
    display_.root.addChild(promo_);
    display_.root.addChild(promoCloseHolder_);
    layoutPromo();
    promo_->setAlpha(0.1f);
    animations_.tween(promo_, promoFade, Easing::EaseOut)->fadeTo(1);
    // These fixed targets suit a button whose own scale is 1; the size for the stage is set on the
    // holder.
    animations_.tween(promoClose_, promoPulse, Easing::EaseInOut)
        ->to(Property::ScaleX, 1.02f)
        .to(Property::ScaleY, 1.01f)
        .repeat(0)
        .reverse();
}

// An empty link opens nothing, but the picture closes all the same.
void VideoOffer::openPromo() {
    const std::string& link = online_.ctx.settings.text("promo_store_link");
    if (!link.empty()) online_.ctx.platform.browser().open(link);
    hidePromo();
}

void VideoOffer::hidePromo() {
    if (!promo_) return;
    animations_.stopTweensOf(promo_.get());
    animations_.stopTweensOf(promoClose_.get());
    // Removing the holder takes the close button inside it along.
    for (const engine::ContainerPtr& part : {engine::ContainerPtr(promo_), promoCloseHolder_}) {
        part->removeFromParent();
        part->dispose();
    }
    promo_.reset();
    promoClose_.reset();
    promoCloseHolder_.reset();
    online_.ctx.shell.unfade();
}

}  // namespace connection
