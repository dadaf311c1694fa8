#include "game/Factories.h"

#include "game/MapWiring.h"
#include "game/PlayWiring.h"

namespace game {

core::Factories gameFactories() {
    core::Factories factories;
    // The editor scene and the screens register here as they join the build.
    addMapFactories(factories);
    addPlayFactories(factories);
    return factories;
}

}  // namespace game
