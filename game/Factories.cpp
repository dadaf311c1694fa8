#include "game/Factories.h"

#include "game/EditorWiring.h"
#include "game/MapWiring.h"
#include "game/ScreensWiring.h"

namespace game {

core::Factories gameFactories() {
    core::Factories factories;
    // The level scene registers here as it joins the build.
    addMapFactories(factories);
    addScreens(factories);
    addEditorFactory(factories);
    return factories;
}

}  // namespace game
