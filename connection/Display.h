// What the drawn parts of the online services (the video offer, the promotion picture, the friend picker) get
// from the application: the engine, the text sprites, the layout unit and the container above the scene.
#pragma once

#include "engine/Engine.h"
#include "engine/display/Container.h"
#include "game/core/GameContext.h"
#include "game/core/TextSprites.h"

namespace connection {

struct Display {
    engine::Engine& engine;
    const core::TextSprites& sprites;
    const core::ViewScale& view;
    // App's display: the scene lies lowest, the overlays above; what is added here comes on top.
    engine::Container& root;
};

}  // namespace connection
