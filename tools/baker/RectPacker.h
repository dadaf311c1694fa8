// Places rectangles on as few texture pages as it can, each page as small a power of two as holds its share.
#pragma once

#include <vector>

namespace baker {

struct PackSize {
    int width = 0, height = 0;
};

struct PackPlace {
    int page = 0, x = 0, y = 0;
};

struct Packing {
    std::vector<PackSize> pages;
    std::vector<PackPlace> places;  // one per rectangle, in the order given
};

class RectPacker {
public:
    // Every rectangle must fit a page of `maxSide` × `maxSide` (the caller says which does not).
    static Packing pack(const std::vector<PackSize>& rectangles, int maxSide);
    static bool fits(PackSize rectangle, int maxSide) {
        return rectangle.width <= maxSide && rectangle.height <= maxSide;
    }
};

}  // namespace baker
