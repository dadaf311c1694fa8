// The level's pictures by name: the pieces' and HUD's atlas "items", the windows' atlas "wins", and loose
// pictures. A picture that is missing gives an empty texture, which draws nothing.
#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/Group.h"
#include "engine/assets/AssetLoader.h"
#include "engine/display/Button.h"
#include "engine/display/Container.h"
#include "engine/display/Image.h"

namespace play {

class Pictures {
public:
    explicit Pictures(const engine::AssetLoader& assets) : assets_(assets) {}

    engine::Texture item(std::string_view name) const { return from("items", name); }
    engine::Texture win(std::string_view name) const { return from("wins", name); }
    engine::Texture loose(std::string_view name) const { return assets_.texture(name); }
    std::vector<engine::Texture> itemFrames(std::string_view prefix) const;

    // An image with its pivot at the fraction (fx, fy) of its size: (0.5, 0.5) centred, (1, 1) bottom right.
    static engine::ImagePtr image(const engine::Texture& texture, float fx = 0, float fy = 0);

private:
    engine::Texture from(std::string_view atlas, std::string_view name) const;
    const engine::AssetLoader& assets_;
};

// A centred button that breathes between its scale and (peakX, peakY) every `seconds`, without end.
engine::ButtonPtr pulsingButton(engine::animation::Group& animations, const engine::Texture& texture, float scale,
                                float peakX, float peakY, double seconds);

// What the glyphs of a text sprite cover, in the sprite's own units (its box may be much larger).
engine::Rect inkOf(const engine::Container& sprite);

}  // namespace play
