/*
 * Moves the avatar to the transition level with tweens, then asks the shell to start that level. A
 * target that is the first level of this page is entered from the left by arrive; any other is
 * reached by walkOn from the slot before it. When walkOn finds the target in slot 0, that level
 * belongs to the next page, so the avatar leaves to the right and atEdge slides that page in. The
 * avatar's button and optional picture are separate objects and must get the same tweens, while
 * the button's tween alone triggers what follows.
 */
#include "game/map/AvatarWalk.h"

#include <algorithm>

#include "game/map/Avatars.h"
#include "game/map/MapScene.h"
#include "game/map/PageRules.h"
#include "game/map/PageSlides.h"

namespace map {

namespace {
using engine::animation::Easing;
constexpr float hopHeight = 100, ringScale = 1.4f, walkZoom = 1.4f;
constexpr float enterFromX = -50, edgeStepX = 300, edgeDrop = 22, centreLead = 40;
constexpr double maskSeconds = 0.1;
constexpr double arrivalMaskDelay = 1, arrivalRingDelay = 0.9, arrivalRingSeconds = 0.6;
// The ring grows from 1.8 to 2.7 s, so it settles after the 2.3 s walk and before the level starts
// at 3.3 s.
constexpr double walkMaskDelay = 1.9, walkRingDelay = 1.8, walkRingSeconds = 0.9;
}  // namespace

void AvatarWalk::moveAvatar() {
    const int target = page_.host.mapState().transitionLevel;
    // The other methods use the avatar without testing it, so they must be reached through this
    // check.
    if (target == 0 || !page_.avatars->avatar()) return;
    if (target == firstLevelOf(page_.mapN))
        arrive();
    else
        walkOn();
}

// Clamping keeps the view within the map's limits, so near an edge the point stays off centre.
// Vertically, half the shorter stage side is used: on a 600 by 1000 stage the point is aimed at
// 300, not 500.
engine::Point AvatarWalk::centreOn(engine::Point point) const {
    const auto& map = *page_.map;
    const float scale = map.scaleX();
    const float w = page_.stageWidth(), h = page_.stageHeight();
    return {std::clamp(w / 2 - point.x * scale + centreLead, map.minX(), map.maxX()),
            std::clamp(std::min(w, h) / 2 - point.y * scale, map.minY(), map.maxY())};
}

void AvatarWalk::uncoverMarks(int slot, double maskDelay, double ringDelay, double ringSeconds) {
    if (!page_.redCircle || !page_.yellowDraw) return;
    const Slot& at = page_.slots[slot];
    auto& anim = page_.animations;
    page_.redCircle->setPosition(at.ring.x, at.ring.y);
    page_.yellowDraw->setPosition(at.road.x, at.road.y);
    // The mask starts one mark's width to the left and slides over the road mark after the delay,
    // revealing it.
    if (auto& mask = page_.yellowMask) {
        mask->setPosition(at.road.x - page_.yellowDraw->width(), at.road.y);
        anim.tween(mask, maskSeconds)->to(engine::Property::X, at.road.x).delay(maskDelay);
    }
    anim.tween(page_.redCircle, ringSeconds, Easing::EaseOutElastic)->scaleTo(ringScale).delay(ringDelay);
}

void AvatarWalk::arrive() {
    const auto& avatar = *page_.avatars->avatar();
    auto& anim = page_.animations;
    const engine::Point end = playerAnchor(0, page_.slots[0].road);
    for (const engine::DisplayPtr& o : {engine::DisplayPtr(avatar.button), avatar.picture}) {
        if (!o) continue;
        const float pivot = o->pivotY();
        // Raising the pivot lifts the picture without touching its position, so the hop and the
        // walk can be tweened independently. Here the avatar starts lifted and comes down as it
        // enters.
        o->setPivotY(pivot + hopHeight);
        anim.tween(o, hopSeconds, Easing::EaseInOut)->to(engine::Property::PivotY, pivot);
        o->setX(enterFromX);
        o->setY(end.y);
    }
    uncoverMarks(0, arrivalMaskDelay, arrivalRingDelay, arrivalRingSeconds);
    auto moving = anim.tween(avatar.button, arrivalSeconds, Easing::EaseInOut);
    moving->moveTo(end.x, end.y);
    if (avatar.picture) anim.tween(avatar.picture, arrivalSeconds, Easing::EaseInOut)->moveTo(end.x, end.y);
    MapScene& page = page_;
    // The level is read from the host when the move ends, not when it begins.
    moving->onComplete([&page] { page.context.shell.startLevel(page.host.mapState().transitionLevel, true); });
}

// A normal hop goes up and back, and hopSeconds is half of walkSeconds, so the two should change
// together. At the edge the avatar only rises and stays up until atEdge hides it.
void AvatarWalk::hop(bool edge) {
    const auto& avatar = *page_.avatars->avatar();
    for (const engine::DisplayPtr& o : {engine::DisplayPtr(avatar.button), avatar.picture}) {
        if (!o) continue;
        auto tween = page_.animations.tween(o, edge ? edgeHopSeconds : hopSeconds, Easing::EaseInOut);
        tween->to(engine::Property::PivotY, o->pivotY() + hopHeight);
        if (!edge) tween->repeat(2).reverse();
    }
}

void AvatarWalk::walkOn() {
    auto& map = *page_.map;
    auto& anim = page_.animations;
    const int target = page_.host.mapState().transitionLevel;
    const int s1 = slotOfLevel(target - 1), s2 = slotOfLevel(target);
    // The close-up takes the screen's scale: by the layout unit alone a landscape stage zooms in so far that
    // the hop carries the avatar up under the top bar.
    map.setScale(walkZoom * screenScale(page_.stageWidth(), page_.stageHeight(), page_.context.view.iScale));
    // Must come before centreOn, which reads the map's scale and limits.
    map.onResize();

    auto& avatar = *page_.avatars->avatar();
    const engine::Point start = playerAnchor(s1, page_.slots[s1].road);
    for (const engine::DisplayPtr& o : {engine::DisplayPtr(avatar.button), avatar.picture}) {
        if (!o) continue;
        o->setPosition(start.x, start.y);
        // Tweens still running would fight the new scale and place; this also has to precede hop,
        // whose tweens it would stop.
        anim.stopTweensOf(o.get());
        o->setScale(walkZoom);
    }
    avatar.scale0 = walkZoom;
    const engine::Point from = centreOn(start);
    map.setPosition(from.x, from.y);

    const bool edge = s2 == 0;
    const Slot& before = page_.slots[s1];
    // At the edge the target's road lies on another page, so the end is offset from the last slot:
    // from (700, 200) the avatar walks to (1000, 222).
    const engine::Point end =
        edge ? engine::Point{before.road.x + edgeStepX, before.road.y + edgeDrop} : walkEnd(s2, page_.slots[s2].road);
    if (!edge) uncoverMarks(s2, walkMaskDelay, walkRingDelay, walkRingSeconds);
    hop(edge);
    const double seconds = edge ? edgeWalkSeconds : walkSeconds;
    auto moving = anim.tween(avatar.button, seconds, Easing::EaseInOut);
    moving->moveTo(end.x, end.y);
    if (avatar.picture) anim.tween(avatar.picture, seconds, Easing::EaseInOut)->moveTo(end.x, end.y);
    const engine::Point to = centreOn(end);
    MapScene& page = page_;
    // The map moves on every update, so the parallax must be brought along each time.
    anim.tween(page_.map, edge ? edgePanSeconds : panSeconds, Easing::EaseInOut)->moveTo(to.x, to.y).onUpdate([&page] {
        page.parallax();
    });
    if (edge) {
        moving->onComplete([this] { atEdge(); });
    } else {
        moving->onComplete([&page] {
            page.animations.delay(
                startDelay, [&page] { page.context.shell.startLevel(page.host.mapState().transitionLevel, true); });
        });
    }
}

// Runs after the 1.5 s edge walk, while the 4 s pan is still under way. The host and the slide are
// given the same page number.
void AvatarWalk::atEdge() {
    const auto& avatar = *page_.avatars->avatar();
    avatar.button->setVisible(false);
    if (avatar.picture) avatar.picture->setVisible(false);
    const int next = heldPage(page_.mapN + 1);
    page_.host.setCurrentMapN(next);
    page_.stopListening();
    page_.slides->slideIn(next, page_.stageWidth(), edgeSlideSeconds, true, true);
}

}  // namespace map
