#include "game/play/Pictures.h"

namespace play {

engine::Texture Pictures::from(std::string_view atlas, std::string_view name) const {
    const engine::AtlasPtr found = assets_.atlas(atlas);
    return found ? found->texture(name) : engine::Texture();
}

std::vector<engine::Texture> Pictures::itemFrames(std::string_view prefix) const {
    const engine::AtlasPtr found = assets_.atlas("items");
    return found ? found->frames(prefix) : std::vector<engine::Texture>();
}

bool Pictures::hasItem(std::string_view name) const {
    const engine::AtlasPtr found = assets_.atlas("items");
    return found && found->has(name);
}

engine::ImagePtr Pictures::image(const engine::Texture& texture, float fx, float fy) {
    auto picture = std::make_shared<engine::Image>(texture);
    picture->setPivot(texture.width() * fx, texture.height() * fy);
    picture->setTouchable(false);
    return picture;
}

engine::ButtonPtr pulsingButton(engine::animation::Group& animations, const engine::Texture& texture, float scale,
                                float peakX, float peakY, double seconds) {
    auto button = std::make_shared<engine::Button>(texture);
    button->setPivot(texture.width() / 2, texture.height() / 2);
    button->setScale(scale);
    button->setUseHandCursor(true);
    animations.tween(button, seconds, engine::animation::Easing::EaseInOut)
        ->to(engine::Property::ScaleX, peakX)
        .to(engine::Property::ScaleY, peakY)
        .repeat(0)
        .reverse();
    return button;
}

}  // namespace play
