// Builds a page's border, its decoration from the table, the small endless animations (bobbing, pulsing,
// swimming fish, falling drops) and its running effects (leaves, snow, fire). The animations belong to the
// page and end with it; the effects are registered with the application, which outlives the page.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "game/map/Decoration.h"

namespace map {

class MapScene;
class ParticleEffect;

class PageDecoration {
public:
    static constexpr int leafCount = 10;
    static constexpr double effectDelay = 0.5, retryDelay = 0.5;

    explicit PageDecoration(MapScene& page) : page_(page) {}

    void build();
    // The page goes: nothing of it moves again.
    void stop() { stopped_ = true; }

    void moveFish(const engine::ImagePtr& fish, float r);
    void moveDrop(const engine::ImagePtr& circle, const engine::ImagePtr& drop);

private:
    void border();
    void place(const DecorationRow& row);
    engine::ImagePtr picture(const DecorationRow& row, std::string_view name);
    void pulseGroup(const DecorationRow& row, int group);
    void drops(const DecorationRow& row);
    void effects();
    void leaves();
    void snow();
    void fire();
    // Puts a running effect right above the page: over the map, under the top bar and every pop-up.
    void addOverPage(const engine::DisplayPtr& effect);
    // Makes and starts the two systems of an effect, registers them with the application and lets them move a
    // little later; `place` puts the n-th system on the display.
    using ParticleSystemPtr = engine::particles::ParticleSystemPtr;
    using ParticleDescription = engine::particles::ParticleDescription;
    using Placement = std::function<void(const ParticleSystemPtr& system, size_t n)>;
    std::array<ParticleSystemPtr, 2> startEffects(const std::array<ParticleDescription, 2>& descriptions,
                                                  const engine::Texture& texture, float scale, const Placement& place);
    void startLater(const std::vector<std::shared_ptr<ParticleEffect>>& made);
    float random();

    MapScene& page_;
    bool stopped_ = false;
};

}  // namespace map
