#include "game/Factories.h"

#include "game/ScreensWiring.h"

namespace game {

core::Factories gameFactories() {
    core::Factories factories;
    // The map, level and editor scenes register here as they join the build.
    addScreens(factories);
    return factories;
}

}  // namespace game
