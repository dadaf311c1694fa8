/*
 * Moves and scales the map picture under the fingers while keeping it over the whole stage.
 * onTouch() drops repeated events, lets count() update the number of fingers, offers the event to
 * threeFingers() and only then pans or pinches. gesture_ remembers what is under way between
 * events. Position and scale are held to limits that bound() works out for one given scale, so
 * they must be renewed before a place is clamped at another scale. The owner is told of changes
 * through parallax().
 */
#include "game/map/Map.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Event.h"
#include "engine/display/Stage.h"

namespace map {

namespace {
// The picture reaches this far beyond the stage's right edge, and its left edge stays at x = -1.
constexpr float edgeMargin = 2;
// A place this close to a bound counts as on it.
constexpr float boundSlack = 0.1f;
// A three-finger swipe is a straight one when one axis moves this many times more than the other.
constexpr float swipeRatio = 5;
// A three-finger tap moves less than this share of the stage.
constexpr float tapShare = 0.1f;

// A hovering mouse shows up in the touch list too, but must not count as a finger.
bool isDown(const engine::Touch& t) {
    return t.phase != engine::TouchPhase::Hover;
}
}  // namespace

// Members are initialised in the order of their declaration, so picture_ has to be declared ahead
// of the two half sizes read from it.
Map::Map(MapOwner& owner, engine::Texture picture, float scaleMin, float scaleMax)
    : owner_(owner),
      picture_(std::make_shared<engine::Image>(std::move(picture))),
      contentWidth2_(picture_->width() / 2),
      contentHeight2_(picture_->height() / 2),
      minScaleGlobal_(scaleMin),
      maxScale_(scaleMax) {
    // The page's picture is opaque: drawn without blending, which a software renderer does much faster.
    picture_->setBlendMode(engine::BlendMode::None);
    addChild(picture_);
}

void Map::setEvents() {
    on(engine::EventType::Touch, [this](engine::Event& event) { onTouch(event); });
}

float Map::stageWidth() const {
    return stage() ? stage()->stageWidth() : 0;
}

float Map::stageHeight() const {
    return stage() ? stage()->stageHeight() : 0;
}

void Map::bound(float scale) {
    maxX_ = -1;
    maxY_ = std::max(owner_.topPadding(), 0.0f) - 1;
    // With a stage 1000 wide screenWidth2_ is 502; a picture 2000 wide at scale 0.8 gives 2 * (502
    // - 800) = -596, which puts its right edge at 1004. The outer min keeps the lower limit from
    // passing the upper one, as std::clamp requires.
    minX_ = std::min(-1.0f, 2 * (screenWidth2_ - contentWidth2_ * scale));
    minY_ = std::min(maxY_, stageHeight() - 2 * contentHeight2_ * scale);
}

void Map::onResize() {
    if (!stage()) return;
    const float padding = std::max(owner_.topPadding(), 0.0f);
    screenWidth2_ = stageWidth() / 2 + edgeMargin;
    screenHeight2_ = stageHeight() / 2 - padding / 2 + edgeMargin;
    // The larger ratio wins, so the picture covers the stage in both directions. For a stage of
    // 1000 by 800 without padding and a picture of 2000 by 1000, the ratios are 0.502 and 0.804,
    // and 0.804 is used.
    minScaleLocal_ = std::max(screenWidth2_ / contentWidth2_, screenHeight2_ / contentHeight2_);
    minScale_ = std::max(minScaleGlobal_, minScaleLocal_);
    if (scaleX() < minScale_) setScale(minScale_);
    bound(scaleX());
    if (x() < minX_ - boundSlack) setX(minX_);
    if (x() > maxX_ + boundSlack) setX(maxX_);
    if (y() < minY_ - boundSlack) setY(minY_);
    if (y() > maxY_ + boundSlack) setY(maxY_);
    owner_.parallax(false);
}

void Map::zoomAt(float ds, float xz, float yz) {
    const float scale = scaleX();
    const float next = std::clamp(scale + ds, minScale_, maxScale_);
    // Keeps the map point (xz, yz) in place on the screen. With x at -100, xz at 300 and the scale
    // going from 1 to 1.2, x becomes -160, and the point stays at 200. The limits below can still
    // shift it.
    float nx = x() + xz * (scale - next), ny = y() + yz * (scale - next);
    bound(next);
    nx = std::clamp(nx, minX_, maxX_);
    ny = std::clamp(ny, minY_, maxY_);
    setScale(next);
    setPosition(nx, ny);
    onResize();
}

bool Map::seenBefore(const std::vector<engine::Touch>& touches) {
    // A touch event reaches the view once for each target below it; the fingers count once.
    std::vector<Seen> now;
    for (const auto& t : touches) now.push_back({t.id, t.phase, t.timestamp, t.global});
    // The comparison includes the timestamp, so a finger resting in one place still counts as a
    // new event later on.
    if (now == lastEvent_) return true;
    lastEvent_ = std::move(now);
    return false;
}

void Map::count(engine::Event& event) {
    const auto& touches = *event.touches;
    int began = 0, ended = 0, down = 0;
    for (const auto& t : touches) {
        if (!isDown(t)) continue;
        ++down;
        if (t.phase == engine::TouchPhase::Began) ++began;
        if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Cancelled) ++ended;
    }
    fingerN += began;
    if (ended > 0) {
        // The page must not take the end of a gesture for a tap.
        if (gesture_ != Gesture::None) event.stopPropagation();
        if (ended >= fingerN) {
            fingerN = 0;
            owner_.setFrameRate(restFrameRate);
            // A three-finger gesture is left standing here, because threeFingers() has yet to
            // judge it once fingerN is 0.
            if (gesture_ == Gesture::Pinch) gesture_ = Gesture::None;
        } else {
            fingerN -= ended;
        }
    }
    // Brings the count back down if it has come to exceed the fingers the event really lists.
    fingerN = std::min(fingerN, down);
}

bool Map::threeFingers(engine::Event& event) {
    // Once started, the gesture keeps hold of the events while the fingers lift one by one, so the
    // remaining two or one don't pinch or pan the map.
    if (fingerN != 3 && gesture_ != Gesture::ThreeFingers) return false;
    const auto& touches = *event.touches;
    const engine::Touch* first = touches.empty() ? nullptr : &touches.front();
    if (gesture_ != Gesture::ThreeFingers) {
        if (first) {
            gesture_ = Gesture::ThreeFingers;
            threeStart_ = first->global;
            threeMove_ = {};
        }
    } else if (fingerN == 3) {
        // Updated only while all three fingers are down; the distance then stays frozen while they
        // lift.
        if (first) threeMove_ = first->global - threeStart_;
    } else if (fingerN == 0) {
        evaluateThreeFingers();
        gesture_ = Gesture::None;
        threeMove_ = {};
        event.stopPropagation();
    }
    return true;
}

void Map::evaluateThreeFingers() {
    const float dx = threeMove_.x, dy = threeMove_.y;
    // A move of 200 by 30 is horizontal, since 200 is more than 150. One of 200 by 100 on a stage
    // 1000 wide is neither straight nor short enough for a tap, so nothing happens. No movement at
    // all fails both strict comparisons and counts as a tap.
    if (std::abs(dx) > swipeRatio * std::abs(dy)) {
        owner_.swipe(dx > 0 ? -1 : 1);
    } else if (std::abs(dy) > swipeRatio * std::abs(dx)) {
        owner_.swipe(dy > 0 ? 2 : -2);
    } else if (std::abs(dx) < stageWidth() * tapShare && std::abs(dy) < stageHeight() * tapShare) {
        owner_.swipe(-2);
    }
}

void Map::pan(const engine::Touch& touch, bool shift) {
    owner_.setFrameRate(movingFrameRate);
    // A running tween would fight the finger over the position. After stopping it, onResize()
    // pulls the map back inside its limits.
    if (hasTweens && hasTweens()) {
        if (stopTweens) stopTweens();
        onResize();
    }
    // With Shift held the drag belongs to a level icon, so the map stays put.
    if (shift) return;
    if (gesture_ == Gesture::Pinch) gesture_ = Gesture::None;
    const auto* space = parentObject();
    const engine::Point move = space ? touch.movement(*space) : touch.global - touch.previousGlobal;
    // Limits apply only in the direction of the move, so a map lying beyond the opposite limit
    // isn't snapped back by a small drag.
    if (move.x < 0) setX(std::max(x() + move.x, minX_));
    if (move.x > 0) setX(std::min(x() + move.x, maxX_));
    if (move.x != 0) owner_.parallax(false);
    if (move.y < 0)
        setY(std::max(y() + move.y, minY_));
    else
        setY(std::min(y() + move.y, maxY_));
}

void Map::pinch(const engine::Touch& a, const engine::Touch& b) {
    owner_.setFrameRate(movingFrameRate);
    const auto* space = parentObject();
    auto place = [&](engine::Point global) { return space ? space->globalToLocal(global) : global; };
    // The first event just records the starting state, using the fingers' previous positions.
    // Later ones are worked out from that start, so rounding doesn't add up and their own order of
    // limits stays simple.
    if (gesture_ != Gesture::Pinch) {
        const engine::Point pa = place(a.previousGlobal), pb = place(b.previousGlobal);
        gesture_ = Gesture::Pinch;
        previousLength_ = (pa - pb).length();
        previousX_ = x();
        previousY_ = y();
        previousScale_ = scaleX();
        const engine::Point mid = globalToLocal(
            {(a.previousGlobal.x + b.previousGlobal.x) / 2, (a.previousGlobal.y + b.previousGlobal.y) / 2});
        previousCX_ = mid.x;
        previousCY_ = mid.y;
        return;
    }
    // Two fingers starting on the same spot give no length to divide by.
    if (previousLength_ <= 0) return;
    const float length = (place(a.global) - place(b.global)).length();
    // Fingers going from 200 to 300 apart turn a scale of 0.8 into 1.2, before the limits apply.
    const float scale = std::clamp(previousScale_ * length / previousLength_, minScale_, maxScale_);
    bound(scale);
    setScale(scale);
    setX(std::clamp(previousX_ + previousCX_ * (previousScale_ - scale), minX_, maxX_));
    setY(std::clamp(previousY_ + previousCY_ * (previousScale_ - scale), minY_, maxY_));
    owner_.parallax(true);
}

void Map::onTouch(engine::Event& event) {
    if (!event.touches || seenBefore(*event.touches)) return;
    count(event);
    if (threeFingers(event)) return;
    std::vector<const engine::Touch*> moved;
    for (const auto& t : *event.touches)
        if (t.phase == engine::TouchPhase::Moved) moved.push_back(&t);
    if (fingerN == 1 && moved.size() == 1) pan(*moved[0], event.shift);
    // Both fingers must have moved in the same event; if one rests, that event changes nothing.
    if (fingerN == 2 && moved.size() == 2) pinch(*moved[0], *moved[1]);
}

}  // namespace map
