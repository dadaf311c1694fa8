/*
 * Each frame moves the fill one step, opens a flower if that step reached a star, and crops the
 * front branch again only if the fill changed.
 */
#include "game/play/ScoreBar.h"

namespace play {

namespace {
constexpr double growSeconds = 5, turnSeconds = 8;
constexpr float turnBase = 3;
}  // namespace

ScoreBar::ScoreBar(Hud& hud, engine::animation::Group& animations, std::function<double()> random)
    : hud_(hud), animations_(animations), random_(std::move(random)) {}

void ScoreBar::frame(float unit) {
    const double before = fill.fill();
    if (const int star = fill.step()) open(star, unit);
    if (fill.fill() != before) crop();
}

void ScoreBar::crop() {
    engine::Image& front = *hud_.sacuraFront;
    const float f = static_cast<float>(fill.fill());
    const float h = front.texture().height();
    front.setRotation(0);
    // Corners 0 and 1 are the top ones. At a fill of 0.25 they read the texture from 0.75 down, so
    // the lowest quarter shows.
    front.setTexCoords(0, 0, 1 - f);
    front.setTexCoords(1, 1, 1 - f);
    // The own size: the layout's scale then makes it f of the back branch's height on screen.
    front.setSize(front.texture().width(), h * f);
    // The pivot follows the cropped height, so the branch's foot stays in place while it grows
    // upward.
    front.setPivotY(h * f);
    front.setRotation(hud_.sacuraBack->rotation());
}

void ScoreBar::open(int star, float unit) {
    const engine::ClipPtr& flower = hud_.flowers[static_cast<size_t>(star - 1)];
    if (!flower) return;
    flower->setCurrentFrame(0);
    flower->play();
    animations_.add(flower);
    animations_.tween(flower, growSeconds, engine::animation::Easing::EaseOutElastic)->scaleTo(unit);
    // The turn ends between 3 and 4, a little different for each flower.
    animations_.tween(flower, turnSeconds, engine::animation::Easing::EaseOut)
        ->rotateTo(turnBase + static_cast<float>(random_()));
}

}  // namespace play
