// Measures of a text sprite's glyphs rather than of its box: their width, and what their ink covers. The
// fonts' outlines reach past the glyphs' advances, so a text that fits its box by advances may still
// overrun a plate or a tab of the box's size; `fitInk` shrinks it until the ink itself fits.
#pragma once

#include <functional>

#include "engine/display/Container.h"
#include "engine/display/TextField.h"
#include "game/core/TextSprites.h"

namespace screens {

inline float textWidth(const engine::Container& sprite) {
    for (const engine::DisplayPtr& child : sprite.children()) {
        if (auto field = std::dynamic_pointer_cast<engine::TextField>(child))
            return field->textBounds().width * field->scaleX() * sprite.scaleX();
    }
    return 0;
}

// What the sprite's glyph pictures cover, in the sprite's own units (before its own scale); empty for a
// sprite without text.
engine::Rect inkBounds(const engine::Container& sprite);

// A text sprite made by `make` for `box`, at the box's size or smaller, so that its ink stays inside the
// box's width less `margin` on each side.
using SpriteMaker = std::function<engine::ContainerPtr(const core::TextBox&)>;
engine::ContainerPtr fitInk(const SpriteMaker& make, const core::TextBox& box, float margin = 0);

}  // namespace screens
