/*
 * Turns the page's raw touches into taps, hover highlights and icon drags. onTouch() sorts events
 * by phase: began() remembers the icon and where the map stood, and ended() decides from both
 * whether it was a tap and on what. Hovering runs apart from this, with overed_ holding the
 * highlighted object so that leave() can put it back to rest. Level icons are recognised through
 * the page's iButtons, pictures of people through its avatars.
 */
#include "game/map/LevelTaps.h"

#include <cmath>

#include "engine/display/Stage.h"
#include "engine/display/Touch.h"
#include "game/map/Avatars.h"
#include "game/map/MapScene.h"
#include "game/map/PageRules.h"
#include "game/map/PageSlides.h"

namespace map {

namespace {
using engine::animation::Easing;
constexpr float growScale = 1.1f;
constexpr double growSeconds = 1.1, iconRestSeconds = 1.5, signRestSeconds = 0.4, signGrowSeconds = 0.8;
constexpr double shrinkSeconds = 0.4;
// The developer walk of the coming-soon sign: from the last level of page 6 to the first of page 7.
constexpr int developerWalkTarget = 181;

engine::DisplayPtr targetOf(const engine::Touch& touch) {
    // The touch holds its target weakly, so this gives null once the object is gone; the handlers
    // below check for that.
    return touch.target.lock();
}
}  // namespace

void LevelTaps::listen() {
    listener_ = page_.listen(engine::EventType::Touch, [this](engine::Event& e) { onTouch(e); });
}

void LevelTaps::stop() {
    listener_ = {};
}

void LevelTaps::onTouch(engine::Event& event) {
    const engine::Touch* touch = event.touch(&page_);
    if (!touch) {
        // The pointer left the page's objects.
        if (overed_) leave(overed_);
        overed_.reset();
        return;
    }
    auto on = targetOf(*touch);
    switch (touch->phase) {
        case engine::TouchPhase::Hover: hover(on, touch->global); break;
        case engine::TouchPhase::Began: began(on); break;
        case engine::TouchPhase::Moved: {
            auto& keys = page_.context.mode;
            // The drag needs Shift, the mode's key switch and an icon picked by began().
            if (event.shift && keys.enableKeys && target_ && page_.map) {
                // The icon's position is in the map's coordinates, so the pointer's stage position
                // has to be converted, or the icon would jump on a panned or zoomed map.
                const engine::Point at = page_.map->globalToLocal(touch->global);
                target_->setPosition(at.x, at.y);
                // Keeps the release that ends a drag from opening the level.
                dragged_ = true;
            }
            break;
        }
        case engine::TouchPhase::Ended: {
            // The touch's target is taken as the object where the press started, so the object now
            // under the finger needs its own hit test. Off the stage there is none, and taps on
            // portraits and the sign are dropped.
            auto under = page_.stage() ? page_.stage()->hitTest(touch->global) : nullptr;
            ended(under, on);
            break;
        }
        default: break;
    }
}

void LevelTaps::began(const engine::DisplayPtr& on) {
    if (!on || !page_.map) return;
    // ended() compares the map's position with this one to tell a tap from a pan.
    touchedX_ = page_.map->x();
    touchedY_ = page_.map->y();
    dragged_ = false;
    const auto icon = page_.iButtons.find(on.get());
    if (icon == page_.iButtons.end()) return;
    target_ = on;
    // On mobile the press itself makes the icon grow, for levels already reached. An icon still
    // being animated is left alone, so its tween isn't doubled.
    if (page_.context.mode.isMobile && icon->second <= page_.context.player.levelLast() &&
        !page_.animations.hasTweensOf(on.get()))
        page_.animations.tween(on, growSeconds, Easing::EaseOutElastic)->scaleTo(growScale);
}

void LevelTaps::ended(const engine::DisplayPtr& under, const engine::DisplayPtr& began) {
    if (target_) {
        const auto icon = page_.iButtons.find(target_.get());
        const int level = icon == page_.iButtons.end() ? 0 : icon->second;
        // Waits for the last finger: with two down, the first release leaves fingerN at 1 and the
        // icon stays remembered. The map is not null here, because began() sets target_ only when
        // there is one.
        if (page_.map->fingerN != 0) return;
        // Cleared before acting, so one press can give at most one tap.
        auto tapped = std::exchange(target_, nullptr);
        // Measures how far the map moved, not the finger. A shift of 6 by 9 pixels still counts as
        // a tap; 10 on either axis doesn't.
        const bool still =
            std::abs(page_.map->x() - touchedX_) < tapSlack && std::abs(page_.map->y() - touchedY_) < tapSlack;
        if (still && !dragged_ && !page_.host.transitionScene() && level > 0) tapLevel(level);
        return;
    }
    // Pictures of people and the sign react only when the press and the release meet on the same
    // object.
    if (!began || !under || began != under) return;
    if (page_.avatars->portraitOf(began.get()))
        tapPortrait(began);
    else if (began == page_.construction)
        tapSign();
}

void LevelTaps::tapLevel(int level) {
    const auto& player = page_.context.player;
    if (level == player.lockedLevel) {
        page_.playSound("click");
        return;
    }
    const bool lives = player.lifes() > 0 || player.lifeUnlim > 0;
    // With levelLast at 12, levelMax at 200 and a life left, level 12 starts and level 13 does
    // nothing. With no life and no unlimited lives, both lead to the no-lives notice.
    if (level <= player.levelLast() && level <= player.levelMax && lives) {
        page_.playSound("successful move - sound 3");
        page_.context.shell.startLevel(level, true);
        auto& state = page_.host.mapState();
        state.mapStartX0 = page_.map->x();
        state.mapStartY0 = page_.map->y();
    } else if (player.lifes() <= 0) {
        page_.playSound("click");
        page_.context.shell.showNoLives();
    }
}

void LevelTaps::tapPortrait(const engine::DisplayPtr& on) {
    auto& avatars = *page_.avatars;
    auto portrait = avatars.portraitOf(on.get());
    if (!portrait) return;
    if (page_.context.mode.isMobile) {
        // A touch screen has no hover, so the first tap enlarges a portrait and a second on the
        // same one opens its profile. Whichever was enlarged before shrinks back first, in both
        // cases.
        if (auto touched = avatars.avatarTouched) {
            for (const engine::DisplayPtr& o : {engine::DisplayPtr(touched->button), touched->picture}) {
                if (!o) continue;
                page_.animations.tween(o, shrinkSeconds, Easing::EaseOut)->scaleTo(touched->scale0);
            }
        }
        if (avatars.avatarTouched == portrait) {
            avatars.avatarTouched.reset();
            page_.playSound("item_down");
            page_.host.showProfile(portrait->id);
        } else {
            avatars.avatarTouched = portrait;
            avatars.onAvatarOver(portrait);
        }
        return;
    }
    page_.playSound("item_down");
    page_.host.showProfile(portrait->id);
}

void LevelTaps::tapSign() {
    page_.playSound("item_down");
    if (page_.context.mode.debug) {
        page_.host.mapState().transitionLevel = developerWalkTarget;
        page_.setTouchable(false);
        // The page is made for the level before the target, 180, while transitionLevel already
        // names 181. Touch is switched off first so that no further tap arrives during the change.
        page_.host.showScene(page_.host.makeMap(pageOfLevel(developerWalkTarget - 1)));
        return;
    }
    page_.context.shell.showGamesBanner(page_.context.language.languageTexts("lastLevelText"));
}

void LevelTaps::leave(const engine::DisplayPtr& left) {
    auto& anim = page_.animations;
    if (page_.iButtons.count(left.get())) {
        anim.tween(left, iconRestSeconds, Easing::EaseOut)->scaleTo(1);
    } else if (left == page_.construction) {
        anim.tween(left, signRestSeconds, Easing::EaseOut)->scaleTo(1);
    } else if (auto portrait = page_.avatars->portraitOf(left.get())) {
        page_.avatars->rest(portrait);
    }
}

void LevelTaps::hover(const engine::DisplayPtr& on, engine::Point global) {
    auto& avatars = *page_.avatars;
    // The picture left goes back to rest before its stack folds: its rest would stop the fold half way.
    const bool changed = on != overed_;
    if (changed && overed_) leave(overed_);
    if (avatars.openedLevel_ && page_.map) {
        const engine::Point at = page_.map->globalToLocal(global);
        // Checked on every hover, even over the same object, because the pointer can leave the
        // opened stack's rectangle without meeting a new one.
        if (!avatars.openedLevelRectangle_.contains(at)) avatars.closeLevel(*avatars.openedLevel_);
    }
    // Without this return each small pointer move would start the growing tween and its sound
    // again.
    if (!changed) return;
    overed_ = on;
    if (!on) return;
    const auto& player = page_.context.player;
    const auto icon = page_.iButtons.find(on.get());
    if (icon != page_.iButtons.end()) {
        if (icon->second <= player.levelLast() && icon->second <= player.levelMax)
            page_.animations.tween(on, growSeconds, Easing::EaseOutElastic)->scaleTo(growScale);
    } else if (auto portrait = avatars.portraitOf(on.get())) {
        avatars.onAvatarOver(portrait);
    } else if (on == page_.construction) {
        page_.playSound("sounds_for_wheel_2_sfx");
        page_.animations.tween(on, signGrowSeconds, Easing::EaseOutElastic)->scaleTo(growScale);
    }
}

}  // namespace map
