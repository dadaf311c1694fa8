#include "game/Factories.h"

#include "game/App.h"
#include "game/play/GameScene.h"

namespace game {

namespace {

play::Services levelServices() {
    play::Services services;
    services.offline = [] { return App::instance() && App::instance()->isOffline; };
    return services;
}

}  // namespace

core::Factories gameFactories() {
    core::Factories factories;
    // The map and editor scenes and the screens register here as they join the build.
    factories.level = [](core::GameContext& context) {
        return std::make_shared<play::GameScene>(context, levelServices());
    };
    return factories;
}

}  // namespace game
