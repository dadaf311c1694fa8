#include "game/screens/TextMeasure.h"

#include <algorithm>
#include <cmath>

namespace screens {

namespace {

// Each try shrinks by the overrun measured; the ink grows with the size almost in proportion, so a few
// tries always settle it.
constexpr int fitTries = 4;
constexpr float smallestShare = 0.3f;

float laidOutSize(const engine::Container& sprite) {
    for (const engine::DisplayPtr& child : sprite.children()) {
        if (auto field = std::dynamic_pointer_cast<engine::TextField>(child)) return field->layout().size;
    }
    return 0;
}

}  // namespace

engine::Rect inkBounds(const engine::Container& sprite) {
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const engine::DisplayPtr& child : sprite.children()) {
        auto field = std::dynamic_pointer_cast<engine::TextField>(child);
        if (!field) continue;
        for (const engine::text::PlacedGlyph& placed : field->layout().glyphs) {
            const float w = placed.glyph->texture.width() * placed.scale;
            const float h = placed.glyph->texture.height() * placed.scale;
            left = std::min(left, field->x() + placed.x * field->scaleX());
            right = std::max(right, field->x() + (placed.x + w) * field->scaleX());
            top = std::min(top, field->y() + placed.y * field->scaleY());
            bottom = std::max(bottom, field->y() + (placed.y + h) * field->scaleY());
        }
    }
    if (left > right) return {};
    return {left, top, right - left, bottom - top};
}

engine::ContainerPtr fitInk(const SpriteMaker& make, const core::TextBox& box, float margin) {
    const float room = static_cast<float>(box.w) - 2 * margin;
    core::TextBox tried = box;
    engine::ContainerPtr sprite = make(tried);
    for (int attempt = 0; attempt < fitTries; ++attempt) {
        const engine::Rect ink = inkBounds(*sprite);
        if (ink.width <= room || room <= 0) break;
        // From the size the text was laid out at: a box that is too narrow has shrunk it already.
        const float laidOut = std::min(static_cast<float>(tried.size), laidOutSize(*sprite));
        const int smaller = static_cast<int>(std::floor(laidOut * room / ink.width));
        const int smallest = static_cast<int>(std::ceil(static_cast<float>(box.size) * smallestShare));
        if (tried.size <= smallest) break;
        tried.size = std::clamp(smaller, smallest, tried.size - 1);
        sprite = make(tried);
    }
    return sprite;
}

}  // namespace screens
