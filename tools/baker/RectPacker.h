// Places rectangles on as few texture pages as it can, each page as small a power of two as holds its share.
#pragma once

#include <vector>

namespace baker {

struct PackSize {
    int width = 0, height = 0;
};

struct PackPlace {
    int page = 0, x = 0, y = 0;  // down to -overhang where a rectangle hangs over the page's edge
};

struct Packing {
    std::vector<PackSize> pages;
    std::vector<PackPlace> places;  // one per rectangle, in the order given
};

class RectPacker {
public:
    // Every rectangle must fit a page of `maxSide` × `maxSide` (the caller says which does not). A rectangle may
    // hang `overhang` pixels over each edge of its page: what lies there is cut off (a picture's padding, which
    // the GPU's clamp at the page's edge repeats anyway).
    static Packing pack(const std::vector<PackSize>& rectangles, int maxSide, int overhang = 0);
    static bool fits(PackSize rectangle, int maxSide, int overhang = 0) {
        return rectangle.width <= maxSide + 2 * overhang && rectangle.height <= maxSide + 2 * overhang;
    }
};

}  // namespace baker
