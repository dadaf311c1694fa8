/*
 * Gives the screens their pictures, sounds, hover filter and breathing buttons through lookups
 * that tolerate what isn't there. A missing atlas or picture ends as an empty texture, and a
 * missing sound as silence, so callers need no checks of their own.
 */
#include "game/screens/ScreenKit.h"

#include "platform/Log.h"

namespace screens {

// The factors multiply the resting scale: `rest` 0.8 with `x` 1.1 peaks at 0.88. The button should
// already stand at `rest`, since the tween starts from its present scale.
void pulse(engine::animation::Group& animations, const engine::DisplayPtr& button, float rest, float x, float y,
           double seconds) {
    animations.tween(button, seconds, engine::animation::Easing::EaseInOut)
        ->to(engine::Property::ScaleX, rest * x)
        .to(engine::Property::ScaleY, rest * y)
        .reverse()
        .repeat(0);
}

engine::Texture ScreenKit::texture(std::string_view atlasName, std::string_view name) const {
    engine::AtlasPtr found = atlas ? atlas(atlasName) : nullptr;
    return found ? found->texture(name) : engine::Texture{};
}

engine::ImagePtr ScreenKit::image(std::string_view atlasName, std::string_view name) const {
    engine::Texture picture = texture(atlasName, name);
    // A missing picture is an empty image, so that a screen still lays out; the log names what is missing.
    if (!picture) platform::logWarning("screens: no picture {} in {}", name, atlasName);
    return std::make_shared<engine::Image>(picture);
}

void ScreenKit::play(std::string_view name) const {
    // With no `soundOn` set, sounds count as on.
    if (soundOn && !soundOn()) return;
    if (auto found = sound ? sound(name) : nullptr) found->play(false, 1);
}

std::shared_ptr<engine::ColorMatrixFilter> ScreenKit::highlight() {
    auto filter = std::make_shared<engine::ColorMatrixFilter>();
    filter->adjustContrast(highlightContrast);
    filter->adjustSaturation(highlightSaturation);
    return filter;
}

}  // namespace screens
