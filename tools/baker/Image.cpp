#include "tools/baker/Image.h"

#include <algorithm>
#include <cstring>

namespace baker {

Image::Image(int width, int height)
    : width_(width), height_(height), rgba_(static_cast<std::size_t>(width) * height * 4, 0) {}

void Image::draw(const Image& picture, int x, int y) {
    int x0 = std::max(0, x), x1 = std::min(width_, x + picture.width());
    if (x1 <= x0) return;
    for (int row = std::max(0, y); row < std::min(height_, y + picture.height()); ++row) {
        std::memcpy(pixel(x0, row), picture.pixel(x0 - x, row - y), static_cast<std::size_t>(x1 - x0) * 4);
    }
}

void Image::drawExtruded(const Image& picture, int x, int y, int border) {
    if (picture.empty()) return;
    for (int row = -border; row < picture.height() + border; ++row) {
        int ty = y + row;
        if (ty < 0 || ty >= height_) continue;
        int sy = std::clamp(row, 0, picture.height() - 1);
        for (int column = -border; column < picture.width() + border; ++column) {
            int tx = x + column;
            if (tx < 0 || tx >= width_) continue;
            std::memcpy(pixel(tx, ty), picture.pixel(std::clamp(column, 0, picture.width() - 1), sy), 4);
        }
    }
}

void Image::blend(const Image& picture, int x, int y) {
    for (int row = std::max(0, -y); row < picture.height() && y + row < height_; ++row) {
        for (int column = std::max(0, -x); column < picture.width() && x + column < width_; ++column) {
            const auto* s = picture.pixel(column, row);
            auto* d = pixel(x + column, y + row);
            float sa = s[3] / 255.0f, da = d[3] / 255.0f;
            float a = sa + da * (1 - sa);
            if (a <= 0) continue;
            for (int c = 0; c < 3; ++c) {
                float v = (s[c] * sa + d[c] * da * (1 - sa)) / a;
                d[c] = static_cast<std::uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
            }
            d[3] = static_cast<std::uint8_t>(std::clamp(a * 255 + 0.5f, 0.0f, 255.0f));
        }
    }
}

}  // namespace baker
