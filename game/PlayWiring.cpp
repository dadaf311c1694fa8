#include "game/PlayWiring.h"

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

void addPlayFactories(core::Factories& factories) {
    factories.level = [](core::GameContext& context) {
        return std::make_shared<play::GameScene>(context, levelServices());
    };
}

}  // namespace game
