#include "game/Factories.h"

#include "game/EditorWiring.h"
#include "game/MapWiring.h"

namespace game {

core::Factories gameFactories() {
    core::Factories factories;
    // The map, level and editor scenes and the screens register here as they join the build.
    addMapFactories(factories);
    addEditorFactory(factories);
    return factories;
}

}  // namespace game
