// PLACEHOLDER. Stands in for a scene whose own part is not in this build yet (the map page, the level, the
// editor): it shows the scene's background picture and its name, so that start-up, the message bar, fades
// and layout can be seen and tested. The real scenes replace it through core::Factories.
#pragma once

#include <string>

#include "engine/assets/AssetLoader.h"
#include "game/core/Scene.h"
#include "game/core/TextSprites.h"

namespace game {

class PlaceholderScene : public core::Scene {
public:
    enum class Kind { Map, Level, Editor };

    PlaceholderScene(engine::animation::Clock& clock, const engine::AssetLoader& assets,
                     const core::TextSprites& sprites, Kind kind, int number, std::string title);

    bool isMap() const override { return kind_ == Kind::Map; }
    bool isLevel() const override { return kind_ == Kind::Level; }
    int mapPage() const override { return kind_ == Kind::Map ? number_ : 0; }
    void onResize() override;

private:
    const core::TextSprites& sprites_;
    Kind kind_;
    int number_;
    std::string title_;
    engine::DisplayPtr background_;
    engine::ContainerPtr label_;
};

}  // namespace game
