// A picture in memory: 8-bit RGBA rows, straight (not premultiplied) alpha, as the baked PNG files hold it.
#pragma once

#include <cstdint>
#include <vector>

namespace baker {

class Image {
public:
    Image() = default;
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    std::uint8_t* pixel(int x, int y) { return &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4]; }
    const std::uint8_t* pixel(int x, int y) const { return &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4]; }
    std::vector<std::uint8_t>& bytes() { return rgba_; }
    const std::vector<std::uint8_t>& bytes() const { return rgba_; }

    // Copies `picture` with its top left at (x, y); parts outside are cut off.
    void draw(const Image& picture, int x, int y);
    // Copies `picture` at (x, y) and repeats its edge pixels `border` pixels outwards, so that filtering
    // at its edge never reads a neighbour.
    void drawExtruded(const Image& picture, int x, int y, int border);
    // Straight-alpha "over" of `picture` at (x, y).
    void blend(const Image& picture, int x, int y);
    // The part of this picture inside the rectangle, cut to the picture.
    Image crop(int x, int y, int width, int height) const;
    // This picture `factor` (above 0, at most 1) times as large, each pixel the average of those it covers.
    Image shrunk(double factor) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace baker
