/*
 * Builds the application's factories by passing one object through the map, screens, play and
 * editor wiring in turn.
 */
#include "game/Factories.h"

#include "game/EditorWiring.h"
#include "game/MapWiring.h"
#include "game/PlayWiring.h"
#include "game/ScreensWiring.h"

namespace game {

core::Factories gameFactories() {
    core::Factories factories;
    addMapFactories(factories);
    addScreens(factories);
    addPlayFactories(factories);
    addEditorFactory(factories);
    return factories;
}

}  // namespace game
