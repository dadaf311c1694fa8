#include "engine/display/NineSlice.h"

#include <algorithm>

#include "engine/render/Painter.h"

namespace engine {

namespace {
// Edges of the three parts along one axis: in the picture (0, a, b, size) and on screen (0, A, B, length).
struct Cuts {
    float source[4];
    float target[4];
};

Cuts cuts(float size, float from, float span, float length) {
    from = std::clamp(from, 0.0f, size);
    float to = std::clamp(from + span, from, size);
    float before = from, after = size - to;
    // Too short for both ends: the ends shrink alike and the middle vanishes.
    float squeeze = before + after > length && before + after > 0 ? length / (before + after) : 1;
    return {{0, from, to, size}, {0, before * squeeze, length - after * squeeze, length}};
}
}  // namespace

NineSlice::NineSlice(Texture texture, Rect centre) : Image(std::move(texture)), centre_(centre) {}

void NineSlice::paint(Painter& painter) const {
    const Texture& t = texture();
    if (!t) return;
    Cuts h = cuts(t.width(), centre_.x, centre_.width, w_);
    Cuts v = cuts(t.height(), centre_.y, centre_.height, h_);
    Rect uv = t.uv();
    float alpha = painter.alpha();
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Rect r{h.target[col], v.target[row], h.target[col + 1] - h.target[col], v.target[row + 1] - v.target[row]};
            if (r.width <= 0 || r.height <= 0) continue;
            float u0 = h.source[col] / t.width(), u1 = h.source[col + 1] / t.width();
            float v0 = v.source[row] / t.height(), v1 = v.source[row + 1] / t.height();
            Rect part{uv.x + u0 * uv.width, uv.y + v0 * uv.height, (u1 - u0) * uv.width, (v1 - v0) * uv.height};
            painter.rect(t, r, part, color(), alpha);
        }
    }
}

}  // namespace engine
