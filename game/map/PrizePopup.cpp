/*
 * Runs the shared life of a prize popup: one set-up on the stage, the tap, the fade and a single
 * close. The prize button must exist before collect or fadePrize is called, since both use it
 * unchecked, while the particles may be absent and are tested for at each use.
 */
#include "game/map/PrizePopup.h"

namespace map {

namespace {
using engine::animation::Easing;
constexpr float burstRate = 500, burstSpeed = 1000, fadeRise = 100, particlesAlpha = 0.6f;
}  // namespace

PrizePopup::PrizePopup(core::GameContext& context, bool enableSound, std::function<void()> closed)
    : context_(context),
      enableSound_(enableSound),
      animations_(context.engine.clock()),
      closedCallback_(std::move(closed)) {}

// A call made off stage marks nothing, so a later one can still succeed.
bool PrizePopup::beginSetUp() {
    if (set_ || !stage()) return false;
    set_ = true;
    context_.shell.fade(core::FadeLook::Dark);
    return true;
}

engine::Texture PrizePopup::picture(std::string_view atlas, std::string_view name) const {
    auto found = context_.engine.assets().atlas(atlas);
    return found ? found->texture(name) : engine::Texture{};
}

void PrizePopup::playSound(std::string_view name) const {
    if (!enableSound_) return;
    if (auto sound = context_.engine.assets().sound(name)) sound->play(false, 1);
}

void PrizePopup::makeParticles(float x, float y) {
    auto& assets = context_.engine.assets();
    const auto* description = assets.particles("particled");
    if (!description) return;
    particles1_ = std::make_shared<engine::particles::ParticleSystem>(*description, assets.texture("texture"));
    particles1_->setTouchable(false);
    particles1_->setEmitterPosition(x, y);
}

void PrizePopup::collect() {
    tappable_ = false;
    winIcon_->setTouchable(false);
    playSound("bonus_take");
    if (particles1_) {
        particles1_->description().emissionRate = burstRate;
        particles1_->description().speed = burstSpeed;
    }
}

void PrizePopup::fadePrize(double seconds, double particlesSeconds) {
    animations_.stopTweensOf(winIcon_.get());
    animations_.tween(winIcon_, seconds, Easing::EaseInOut)
        ->fadeTo(0)
        .to(engine::Property::Y, winIcon_->y() - fadeRise);
    if (!particles1_) return;
    // Read before the tween has moved the icon: from y 400 the icon rises to 300, and the emitter
    // is set to 300 as well.
    const float x = winIcon_->x(), y = winIcon_->y() - fadeRise;
    animations_.tween(particles1_, particlesSeconds, Easing::EaseInOut)->fadeTo(particlesAlpha).onUpdate([this, x, y] {
        particles1_->setEmitterPosition(x, y);
        particles1_->description().emissionRate = 0;
    });
}

void PrizePopup::remove() {
    if (closed_) return;
    // Set before the teardown, so a close requested again during the steps below returns at once.
    closed_ = true;
    // Kept until the next frame: the caller of the close may be a tween of this popup.
    auto self = shared_from_this();
    context_.engine.clock().delay(0, [self] {});
    // The fade's update callback holds a bare this, so the tweens have to go along with the popup.
    animations_.clear();
    if (particles1_) {
        particles1_->stop(true);
        context_.engine.clock().remove(particles1_.get());
    }
    removeChildren();
    dispose();
    removeFromParent();
    context_.shell.unfade();
    // Comes last, so the callback finds the popup off the stage and the scene undimmed.
    if (closedCallback_) closedCallback_();
}

}  // namespace map
