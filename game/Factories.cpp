#include "game/Factories.h"

#include "game/MapWiring.h"
#include "game/ScreensWiring.h"

namespace game {

core::Factories gameFactories() {
    core::Factories factories;
    // The level and editor scenes register here as they join the build.
    addMapFactories(factories);
    addScreens(factories);
    return factories;
}

}  // namespace game
