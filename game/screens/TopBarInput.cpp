// The top bar's touches, switches, quick help, exit button and hidden developer features.
#include "game/screens/LevelHooks.h"
#include "game/screens/TopBar.h"
#include "platform/Log.h"

namespace screens {

namespace {

using engine::Property;

// Scales of the heart and coin icons: a hover pulses between 0.9 and 1, a press shrinks to 0.8.
// Both highlight() and release() bring the icon back to iconRest, so a change here moves the start
// of every one of these animations.
constexpr float iconRest = 0.9f, iconPressed = 0.8f, iconPulse = 1;
constexpr double pulseSeconds = 0.15, pressSeconds = 0.1, settleSeconds = 0.5;
constexpr float likeBob = 5, likeTilt = -0.1f;
constexpr double bobSeconds = 0.1, tiltSeconds = 0.333;
constexpr int digitZero = 48, letterV = 86;
constexpr double settleInputSeconds = 1;

}  // namespace

// Heart, coin and logo match only when the hit object is that very image, so an icon laid over a
// tap area must not take the hit itself or the tap counts as None. The invite button is matched
// with everything inside it.
TopBar::Element TopBar::elementAt(const engine::DisplayPtr& hit) const {
    if (!hit) return Element::None;
    const engine::DisplayObject* object = hit.get();
    if (object == heartButton_.get()) return Element::Heart;
    if (object == coinButton_.get()) return Element::Coin;
    if (object == tobrello_.get()) return Element::Logo;
    if (likeButton_->contains(object)) return Element::Invite;
    return Element::None;
}

void TopBar::highlight(Element element, bool on) {
    // Icon and plate are chosen by the same test, so both are set or both are null, and checking
    // the icon alone covers the plate.
    auto icon = element == Element::Heart ? heartIcon_ : element == Element::Coin ? coinIcon_ : nullptr;
    auto plate = element == Element::Heart ? heartBack_ : element == Element::Coin ? coinBack_ : nullptr;
    if (icon) {
        // The pulse is stopped and the scale put back to rest in both directions; otherwise an
        // interrupted pulse would leave the icon at a size such as 0.95, and the next one would
        // start from there.
        iconAnimations_.stopTweensOf(icon.get());
        icon->setFilter(on ? hFilter_ : nullptr);
        plate->setFilter(on ? h2Filter_ : nullptr);
        icon->setScale(iconRest);
        if (on) iconAnimations_.tween(icon, pulseSeconds)->scaleTo(iconPulse).reverse().repeat(0);
        if (on && element == Element::Heart) reportTimeout_.reset();
        return;
    }
    if (element == Element::Invite) {
        iconAnimations_.stopTweensOf(likeIcon_.get());
        likeIcon_->setFilter(on ? hFilter_ : nullptr);
        likeButton_->setFilter(on ? h2Filter_ : nullptr);
        // Pivot and rotation are zeroed for the same reason: a bob or tilt stopped halfway would
        // leave the icon crooked.
        likeIcon_->setPivotY(0);
        likeIcon_->setRotation(0);
        if (on) {
            iconAnimations_.tween(likeIcon_, bobSeconds)->to(Property::PivotY, likeBob).reverse().repeat(0);
            iconAnimations_.tween(likeIcon_, tiltSeconds)->rotateTo(likeTilt).reverse().repeat(0);
        }
        return;
    }
    if (element == Element::Logo) tobrello_->setFilter(on ? hFilter_ : nullptr);
}

void TopBar::onTouch(engine::Event& event) {
    const engine::Touch* touch = event.touch(this);
    if (!touch) {
        // The pointer has left the bar (or the bar went untouchable under it): nothing stays highlighted.
        highlight(overed_, false);
        overed_ = Element::None;
        return;
    }
    // The touch comes in stage coordinates, while hitTest() expects the bar's own, which shift as
    // the bar slides.
    const engine::Point local = globalToLocal(touch->global);
    const Element under = elementAt(hitTest(local));
    switch (touch->phase) {
        case engine::TouchPhase::Hover:
            // Acting only on a change keeps repeated hover events over one element from restarting
            // its pulse each time. The old element is switched off before the new one goes on, and
            // None passes through highlight() without effect.
            if (under != overed_) {
                highlight(overed_, false);
                highlight(under, true);
                overed_ = under;
            }
            break;
        case engine::TouchPhase::Began:
            // The pressed element is remembered until the touch ends, because a tap counts only if
            // it is lifted over the same one. Pressing the coins and lifting over the heart calls
            // release(Coin, Heart): no shop opens, and the coin icon just settles back from 0.8 to
            // 0.9.
            target_ = under;
            if (under == Element::Heart || under == Element::Coin) {
                const auto& icon = under == Element::Heart ? heartIcon_ : coinIcon_;
                iconAnimations_.stopTweensOf(icon.get());
                iconAnimations_.tween(icon, pressSeconds)->scaleTo(iconPressed);
            }
            // Holding the heart for holdSeconds sends a report; the handle kept here is what lets
            // a quicker release cancel it.
            if (under == Element::Heart)
                reportTimeout_ = kit_.timers.after(HiddenReport::holdSeconds, [this] { sendReport(); });
            break;
        case engine::TouchPhase::Ended:
            release(target_, under);
            target_ = Element::None;
            break;
        case engine::TouchPhase::Cancelled: target_ = Element::None; break;
        default: break;
    }
}

void TopBar::release(Element pressed, Element under) {
    if (pressed == under) {
        switch (pressed) {
            case Element::Heart:
                kit_.click();
                kit_.shell.trackEvent("Shop", "Open", "Life button");
                // Without this, a short tap would open the shop and still send the report once the
                // hold time had passed.
                reportTimeout_.reset();
                kit_.shell.openShop(core::ShopCatalogue::livesTab);
                break;
            case Element::Coin:
                kit_.click();
                kit_.shell.trackEvent("Shop", "Open", "Coin button");
                kit_.shell.openShop(core::ShopCatalogue::coinsTab);
                break;
            case Element::Logo:
                kit_.click();
                kit_.shell.trackEvent("Ad", "Open", "Title");
                kit_.services.openFanPage();
                break;
            default: break;
        }
    }
    // Runs wherever the finger was lifted, since the press shrank the icon in any case. The press
    // tween is stopped first so that two tweens don't pull at one scale.
    if (pressed == Element::Heart || pressed == Element::Coin) {
        const auto& icon = pressed == Element::Heart ? heartIcon_ : coinIcon_;
        iconAnimations_.stopTweensOf(icon.get());
        iconAnimations_.tween(icon, settleSeconds)->scaleTo(iconRest);
    }
    // When the pointer has slid off the highlighted element, highlight() also stops the settling
    // tween started just above and sets the resting scale at once.
    if (overed_ != Element::None && overed_ != under) {
        highlight(overed_, false);
        if (overed_ == Element::Heart) reportTimeout_.reset();
        overed_ = Element::None;
    }
}

void TopBar::onLeave() {
    kit_.stage.touches().advance(kit_.timers.now() + settleInputSeconds);
    if (overed_ == Element::Heart || overed_ == Element::Coin || overed_ == Element::Invite) highlight(overed_, false);
    overed_ = Element::None;
}

void TopBar::onMusicHandler() {
    codes.musicPressed();
    core::Music& music = kit_.music;
    music.enableMusic = !music.enableMusic;
    // Stored as text, "1" or "0", right after the flag flips, so the saved option matches what is
    // now playing.
    kit_.options.set("enableMusic", music.enableMusic ? "1" : "0");
    if (!music.enableMusic && music.playing()) music.stopMusic();
    if (music.enableMusic) music.startMusic();
    showOffMarks();
    kit_.click();
}

void TopBar::onSoundHandler() {
    const std::string& fixedId = kit_.settings.text("toggle_developer_server_id");
    // The emptiness test matters: with no id configured, a player whose serverId is empty too
    // would otherwise match.
    const bool developer = !fixedId.empty() && kit_.player.serverId == fixedId;
    // The press is counted towards a code before the switch flips, and it still toggles the sound
    // even when it completes one.
    if (auto code = codes.soundPressed(developer)) runCode(*code);
    // With no soundOn callback the inner test is false, so the result is on.
    const bool on = !(kit_.soundOn && kit_.soundOn());
    if (kit_.setSoundOn) kit_.setSoundOn(on);
    if (auto scene = kit_.services.currentScene()) scene->enableSound = on;
    kit_.options.set("enableSound", on ? "1" : "0");
    showOffMarks();
    kit_.click();
}

void TopBar::runCode(ToggleCode code) {
    switch (code) {
        case ToggleCode::Lives: updateLifes(5); break;
        case ToggleCode::Preview: startPreview(); break;
        case ToggleCode::TargetsKey:
            if (kit_.pressKey) kit_.pressKey({.code = digitZero, .character = U'0'});
            break;
        case ToggleCode::VersionKey:
            if (kit_.pressKey) kit_.pressKey({.code = letterV, .shift = true, .character = U'V'});
            break;
    }
}

void TopBar::startPreview() {
    core::Player& player = kit_.player;
    // A second entry keeps the level kept at the first: the real highest level must come back.
    if (player.levelLast1 == 0) player.levelLast1 = player.levelLast();
    // Set in place, without telling the listeners that store progress: the preview is never kept or sent.
    player.progress.levelLast = player.levelMax;
    // Only a map is asked to check its level again; in a level, the raised value is simply left in
    // the progress.
    auto scene = kit_.services.currentScene();
    if (scene && scene->isMap()) scene->checkLevel();
}

void TopBar::onHelpHandler() {
    // With no scene the cast gets null and gives null, so the help still opens and closes, just
    // without a level to hold.
    auto scene = kit_.services.currentScene();
    auto* level = dynamic_cast<LevelHooks*>(scene.get());
    if (help_->visible()) {
        help_->setVisible(false);
        kit_.shell.unfade();
        if (level) level->setWaitHelp(false);
        return;
    }
    // Set before the shop closes, so that the level is already waiting for the help when its shop
    // pause ends.
    if (level) level->setWaitHelp(true);
    // The shop closes through the application, so that a level's shop pause ends with it.
    if (shopShown()) kit_.shell.openShop(0);
    kit_.shell.fade();
    // The panel lies over every other overlay: on top of the bar's own parent, which holds them all.
    engine::Container* holder = parent() ? parent() : &kit_.stage;
    holder->addChild(help_);
    help_->open();
}

// Unlike the closing branch of onHelpHandler(), this leaves the fade as it is, so a caller that
// wants the scene bright again must see to that itself.
void TopBar::hideHelp() {
    if (!help_->visible()) return;
    help_->setVisible(false);
    auto scene = kit_.services.currentScene();
    if (auto* level = dynamic_cast<LevelHooks*>(scene.get())) level->setWaitHelp(false);
}

void TopBar::exitHandler() {
    // Help is closed through its own handler, which also unfades and ends the level's wait before
    // the level is left.
    if (help_->visible()) onHelpHandler();
    if (shopShown()) kit_.shell.openShop(0);
    auto scene = kit_.services.currentScene();
    if (auto* level = dynamic_cast<LevelHooks*>(scene.get())) level->exitLevel();
}

void TopBar::sendReport() {
    auto scene = kit_.services.currentScene();
    auto* level = dynamic_cast<LevelHooks*>(scene.get());
    // A missing scene gives a null level, so the first test returns before scene is dereferenced.
    if (!level || !scene->isLevel()) return;
    const std::string host = kit_.services.levelHost();
    if (host.empty()) {
        platform::logWarning("no level server: the report is not sent");
        return;
    }
    const std::string report =
        HiddenReport::bugReport(HiddenReport::dateText(std::time(nullptr)), kit_.player.fb_id, kit_.player.playerName,
                                level->historyCurrent(), level->historyPositions());
    // Hidden only once the checks above have passed, since the early returns have no callback to
    // show the heart again.
    heartIcon_->setVisible(false);
    // The heart comes back however the request ends.
    report_.send(kit_.http, host, report, [this] { heartIcon_->setVisible(true); });
}

}  // namespace screens
