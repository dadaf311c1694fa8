/*
 * Finds textures in the loaded atlases and makes display objects from them, and measures the area
 * that drawn text covers. An atlas that is not there gives an empty texture or list, so callers
 * need no test of their own.
 */
#include "game/play/Pictures.h"

#include <algorithm>

#include "engine/display/TextField.h"

namespace play {

engine::Texture Pictures::from(std::string_view atlas, std::string_view name) const {
    const engine::AtlasPtr found = assets_.atlas(atlas);
    return found ? found->texture(name) : engine::Texture();
}

std::vector<engine::Texture> Pictures::itemFrames(std::string_view prefix) const {
    const engine::AtlasPtr found = assets_.atlas("items");
    return found ? found->frames(prefix) : std::vector<engine::Texture>();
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
    // The tween runs to the peak and back to the starting scale; a repeat count of 0 means without
    // end.
    animations.tween(button, seconds, engine::animation::Easing::EaseInOut)
        ->to(engine::Property::ScaleX, peakX)
        .to(engine::Property::ScaleY, peakY)
        .repeat(0)
        .reverse();
    return button;
}

engine::Rect inkOf(const engine::Container& sprite) {
    // The bounds start inside out, so the first glyph sets all four.
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (const engine::DisplayPtr& child : sprite.children()) {
        const auto* field = dynamic_cast<const engine::TextField*>(child.get());
        if (!field) continue;
        for (const engine::text::PlacedGlyph& placed : field->layout().glyphs) {
            // Glyph places are in the field's units and its scale and position bring them into the
            // sprite's. With the field at 10 and scale 2, a glyph at 5 starts at 20.
            const float x = field->x() + placed.x * field->scaleX(), y = field->y() + placed.y * field->scaleY();
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + placed.glyph->texture.width() * placed.scale * field->scaleX());
            bottom = std::max(bottom, y + placed.glyph->texture.height() * placed.scale * field->scaleY());
        }
    }
    // Without a glyph, right is still below left, and the result is an empty rectangle.
    return right < left ? engine::Rect{} : engine::Rect{left, top, right - left, bottom - top};
}

}  // namespace play
