#include "game/Factories.h"

namespace game {

core::Factories gameFactories() {
    core::Factories factories;
    // The map, level and editor scenes and the screens register here as they join the build.
    return factories;
}

}  // namespace game
