/*
 * Changes the page by building the target scene next to the old one and sliding both by the same
 * distance. nextMap and backMap decide whether the move is allowed and quiet the old page before
 * slideIn makes the new one; checkLevel and swipe choose between them. The host's transition flag
 * is up from the moment the new scene is added until its tween completes, and swipe does nothing
 * meanwhile.
 */
#include "game/map/PageSlides.h"

#include <algorithm>

#include "game/map/Avatars.h"
#include "game/map/MapScene.h"
#include "game/map/PageRules.h"

namespace map {

namespace {
using engine::animation::Easing;
// A forward slide on the player's page opens it centred on the avatar, this far left of the middle.
constexpr float avatarLead = 20;
constexpr double hideTopBarDelay = 0.2;
}  // namespace

void PageSlides::slideIn(int n, float offset, double seconds, bool forward, bool walk) {
    MapScene& old = page_;
    auto scene = std::dynamic_pointer_cast<MapScene>(old.host.makeMap(n));
    auto* parent = old.parent();
    if (!scene || !parent) return;
    old.host.setTransitionScene(true);
    parent->addChildAt(scene, parent->childIndex(&old) + 1);
    // The map is built when the scene joins the stage, so it can be tested only after addChildAt.
    if (!scene->map) return;
    auto& map = *scene->map;
    // The new map takes over the old one's zoom and pan, so that the two meet edge to edge during
    // the slide.
    map.setScale(old.map->scaleX());
    if (!walk) map.setX(old.map->x());
    map.onResize();
    // A page at rest has placed it already once the player is known.
    if (!walk && !scene->avatars->avatar()) scene->placeAvatar();
    if (forward && !walk && old.host.transitionInfo()) {
        // The flag is good for one slide only, so it is cleared even if no avatar is found to
        // centre on.
        old.host.transitionInfo() = false;
        const auto& avatar = scene->avatars;
        if (scene->levelOnPage(scene->level) && avatar) {
            const auto* picture = avatar->avatar() ? avatar->avatar()->button.get() : nullptr;
            if (picture) {
                // On a stage 1000 wide, an avatar at 600 and a scale of 1 give 500 - 600 - 20 =
                // -120, which is then held between the pan limits. Both maps get the result, or a
                // gap would open between them.
                const float x =
                    std::max(old.map->minX(),
                             std::min(map.maxX(), old.stageWidth() / 2 - picture->x() * map.scaleX() - avatarLead));
                map.setX(x);
                old.map->setX(x);
            }
        }
    }
    scene->setX(offset);
    // Both tweens run on the new scene's animations, since those of the old page end with it.
    auto& anim = scene->animations;
    anim.tween(old.shared_from_this(), seconds, Easing::EaseInOut)->to(engine::Property::X, -offset);
    // The scene owns the animations that hold this callback, so a shared pointer would keep it
    // alive through itself. The host is captured directly because the old page may be gone by
    // then.
    std::weak_ptr<MapScene> weak = scene;
    MapHost& host = old.host;
    anim.tween(scene, seconds, Easing::EaseInOut)->to(engine::Property::X, 0).onComplete([weak, &host, forward] {
        auto shown = weak.lock();
        if (!shown) return;
        host.showScene(shown);
        if (host.splashShown() && !shown->filter()) shown->context.shell.fade();
        host.setTransitionScene(false);
        if (forward) shown->parallax();
    });
}

void PageSlides::nextMap(int n) {
    MapScene& p = page_;
    if (!p.host.gameLoaded()) return;
    // Only a plain step forward is held to the player's last level; a page given by number passes.
    if (n < 0 && p.mapN >= pageOfLevel(p.context.player.levelLast())) return;
    p.playSound("click");
    p.context.particles.removeParticles();
    p.setTouchable(false);
    const int target = heldPage(n < 0 ? p.mapN + 1 : n);
    p.host.setCurrentMapN(target);
    p.stopListening();
    // The offset is one page at the current zoom: at a scale of 0.5 the new page starts 1024 to
    // the right.
    slideIn(target, pageWidth * p.map->scaleX(), slideSeconds, true, false);
}

void PageSlides::backMap(int n) {
    MapScene& p = page_;
    if (!p.host.gameLoaded() || p.walking()) return;
    const int target = n < 0 ? p.mapN - 1 : n;
    if (target < firstPage) {
        // Without a splash screen to go to, a hidden top bar would leave the page for good.
        if ((p.context.mode.isMobile || p.context.mode.debug) && p.host.splashExists())
            p.host.hideTopBar(MapHost::hideTopBarSeconds);
        return;
    }
    p.playSound("click");
    p.context.particles.removeParticles();
    p.setTouchable(false);
    p.host.setCurrentMapN(target);
    p.stopListening();
    slideIn(target, -pageWidth * p.map->scaleX(), slideSeconds, false, false);
}

void PageSlides::checkLevel() {
    MapScene& p = page_;
    if (!p.map) return;
    const int before = p.level;
    p.level = p.currentLevel();
    // The level is 0-based here and pageOfLevel counts from 1: 30 becomes 31, which is on page 2.
    const int page = pageOfLevel(p.level + 1);
    if (p.level != before || p.host.currentMapN() != page) {
        if (p.redCircle) p.redCircle->setVisible(false);
        if (p.yellowDraw) p.yellowDraw->setVisible(false);
        // An equal page also goes through nextMap, so a level change within the page slides in a
        // fresh copy of it.
        if (page >= p.mapN)
            nextMap(page);
        else
            backMap(page);
    } else if (!p.avatars->avatar()) {
        p.placeAvatar();
    }
}

void PageSlides::swipe(int direction) {
    MapScene& p = page_;
    if (p.host.splashShown() || p.host.shopShown() || p.host.transitionScene()) return;
    switch (direction) {
        case -1:
            // Testing for the first page here keeps a swipe out of the branch of backMap that
            // hides the top bar.
            if (p.mapN > firstPage) backMap(-1);
            break;
        case 1: nextMap(-1); break;
        case 2: p.context.shell.openShop(0); break;
        default:
            if (p.context.mode.isMobile) p.host.hideTopBar(hideTopBarDelay);
            break;
    }
}

}  // namespace map
