// What the coin awards and the daily prize have in common: a popup over the dimmed scene whose prize takes
// one tap, bursts its particles, rises and fades; and one close that frees everything, undims and calls back.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/animation/Group.h"
#include "engine/display/Button.h"
#include "engine/display/ColorMatrixFilter.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/GameContext.h"

namespace map {

class PrizePopup : public engine::Container {
public:
    // Closes at once, granting nothing by itself; done once, and a fade that ends later does nothing.
    void remove();

    bool tappable() const { return tappable_; }
    bool closed() const { return closed_; }

protected:
    // `closed` runs once when the popup has gone.
    PrizePopup(core::GameContext& context, bool enableSound, std::function<void()> closed);

    // The first arrival on the stage dims the scene; false when the popup was set up before or is off stage.
    bool beginSetUp();
    // A picture of an atlas; empty when the atlas is missing.
    engine::Texture picture(std::string_view atlas, std::string_view name) const;
    void playSound(std::string_view name) const;
    // The shower of particles around the prize, not yet on the clock.
    void makeParticles(float x, float y);
    // The tap on the prize: it takes no more taps, the take sound plays and the particles burst.
    void collect();
    // The prize rises and fades in `seconds`; the particles follow it and stop emitting.
    void fadePrize(double seconds, double particlesSeconds);

    core::GameContext& context_;
    bool enableSound_;
    engine::animation::Group animations_;
    engine::ButtonPtr winIcon_;
    engine::particles::ParticleSystemPtr particles1_;
    std::shared_ptr<engine::ColorMatrixFilter> lFilter_ = std::make_shared<engine::ColorMatrixFilter>();
    bool set_ = false, tappable_ = false, closed_ = false;

private:
    std::function<void()> closedCallback_;
};

}  // namespace map
