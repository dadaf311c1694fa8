/*
 * Copies, composites, cuts and scales RGBA pixels held in one row-by-row byte buffer of width x
 * height x 4. The drawing methods clip to the target first and then address bytes directly,
 * because the pixel accessor checks no bounds. Cropping is built on plain copying with a negative
 * offset, and shrinking reads this picture and fills a fresh one.
 */
#include "tools/baker/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace baker {

// Widening the width before multiplying keeps the byte count from overflowing int. The zeros make
// a new picture fully transparent.
Image::Image(int width, int height)
    : width_(width), height_(height), rgba_(static_cast<std::size_t>(width) * height * 4, 0) {}

// Overwrites colour and alpha alike, with no blending. A negative position skips source pixels: a
// picture 10 wide at x = -3 fills columns 0 to 6 from its columns 3 to 9.
void Image::draw(const Image& picture, int x, int y) {
    int x0 = std::max(0, x), x1 = std::min(width_, x + picture.width());
    // A negative width would turn into a huge size_t in the copy below.
    if (x1 <= x0) return;
    for (int row = std::max(0, y); row < std::min(height_, y + picture.height()); ++row) {
        std::memcpy(pixel(x0, row), picture.pixel(x0 - x, row - y), static_cast<std::size_t>(x1 - x0) * 4);
    }
}

void Image::drawExtruded(const Image& picture, int x, int y, int border) {
    // With no pixels the clamps below would have an upper bound of -1, under their lower bound of
    // 0.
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
            // Both pixels are fully transparent here, and the division below would be by zero.
            if (a <= 0) continue;
            for (int c = 0; c < 3; ++c) {
                float v = (s[c] * sa + d[c] * da * (1 - sa)) / a;
                d[c] = static_cast<std::uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
            }
            d[3] = static_cast<std::uint8_t>(std::clamp(a * 255 + 0.5f, 0.0f, 255.0f));
        }
    }
}

Image Image::crop(int x, int y, int width, int height) const {
    int x0 = std::clamp(x, 0, width_), y0 = std::clamp(y, 0, height_);
    // The lower bounds x0 and y0 keep the size from going negative. For a picture 10 wide, x = 8
    // and width = 5 give x0 = 8 and x1 = 10, so 2 columns.
    int x1 = std::clamp(x + width, x0, width_), y1 = std::clamp(y + height, y0, height_);
    Image part(x1 - x0, y1 - y0);
    part.draw(*this, -x0, -y0);
    return part;
}

Image Image::shrunk(double factor) const {
    int w = std::max(1, static_cast<int>(std::lround(width_ * factor)));
    int h = std::max(1, static_cast<int>(std::lround(height_ * factor)));
    Image out(w, h);
    for (int y = 0; y < h; ++y) {
        // Integer bounds make neighbouring spans meet without gap or overlap: 10 rows shrunk to 4
        // are read as 0-1, 2-4, 5-6 and 7-9.
        int sy0 = y * height_ / h, sy1 = std::max(sy0 + 1, (y + 1) * height_ / h);
        for (int x = 0; x < w; ++x) {
            int sx0 = x * width_ / w, sx1 = std::max(sx0 + 1, (x + 1) * width_ / w);
            // Averaged with alpha weights, so that transparent pixels lend no colour.
            std::array<double, 4> sum{};
            for (int sy = sy0; sy < sy1; ++sy) {
                for (int sx = sx0; sx < sx1; ++sx) {
                    const auto* p = pixel(sx, sy);
                    for (int c = 0; c < 3; ++c) sum[c] += p[c] * p[3];
                    sum[3] += p[3];
                }
            }
            auto* d = out.pixel(x, y);
            double count = static_cast<double>((sy1 - sy0) * (sx1 - sx0));
            // An opaque 200 beside a transparent pixel gives colour 200 and alpha 128. Where all
            // alpha is zero the colour stays 0 and nothing is divided.
            for (int c = 0; c < 3 && sum[3] > 0; ++c) d[c] = static_cast<std::uint8_t>(std::lround(sum[c] / sum[3]));
            d[3] = static_cast<std::uint8_t>(std::lround(sum[3] / count));
        }
    }
    return out;
}

}  // namespace baker
