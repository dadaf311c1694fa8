// A measure of a text sprite's glyphs rather than of its box: their width.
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

}  // namespace screens
