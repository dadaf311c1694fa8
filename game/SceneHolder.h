// The one current scene, at the bottom of the application's display. A replaced scene is taken off and
// disposed at once, so that nothing of it runs again, but it is freed only after the current event: the
// handler that asked for the change may still be running inside it.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Timers.h"
#include "engine/display/Container.h"
#include "game/core/Scene.h"

namespace game {

class SceneHolder {
public:
    SceneHolder(engine::Container& root, engine::animation::Timers& timers) : root_(root), timers_(timers) {}
    ~SceneHolder();

    const std::shared_ptr<core::Scene>& current() const { return current_; }
    // Takes the current scene off (disposed, freed soon after) and puts `scene` beneath everything else.
    void replace(std::shared_ptr<core::Scene> scene);
    // Scenes waiting to be freed.
    int retired() const { return static_cast<int>(retired_.size()); }

private:
    engine::Container& root_;
    engine::animation::Timers& timers_;
    std::shared_ptr<core::Scene> current_;
    std::vector<std::shared_ptr<core::Scene>> retired_;
    platform::Handle release_;
};

}  // namespace game
