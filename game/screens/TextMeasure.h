// Measures of a text sprite's glyphs rather than of its box: their width, and how far a font that sits low
// in its box moves them down.
#pragma once

#include "engine/display/Container.h"
#include "engine/display/TextField.h"

namespace screens {

inline float textWidth(const engine::Container& sprite) {
    for (const engine::DisplayPtr& child : sprite.children()) {
        if (auto field = std::dynamic_pointer_cast<engine::TextField>(child))
            return field->textBounds().width * field->scaleX() * sprite.scaleX();
    }
    return 0;
}

// How far below the top of its box the sprite's font puts its glyphs, in the sprite's units (0 for most fonts).
inline float textLowering(const engine::Container& sprite) {
    for (const engine::DisplayPtr& child : sprite.children()) {
        if (std::dynamic_pointer_cast<engine::TextField>(child)) return child->y();
    }
    return 0;
}

}  // namespace screens
