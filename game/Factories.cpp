#include "game/Factories.h"

#include "game/MapWiring.h"
#include "game/PlayWiring.h"
#include "game/ScreensWiring.h"

namespace game {

core::Factories gameFactories() {
    core::Factories factories;
    // The editor scene registers here as it joins the build.
    addMapFactories(factories);
    addScreens(factories);
    addPlayFactories(factories);
    return factories;
}

}  // namespace game
