// Lays pictures onto atlas pages with a border of repeated edge pixels round each one. At a page's edge the border
// is left out: the GPU clamps there and repeats the edge pixels itself, so a picture as wide as a page fits it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/baker/AtlasDocument.h"
#include "tools/baker/Image.h"

namespace baker {

struct AtlasInput {
    std::string name;
    Image image;
    double scale = 1;
};

struct BuiltAtlas {
    AtlasDocument document;
    std::vector<Image> pages;
};

class AtlasBuilder {
public:
    static constexpr int padding = 2;

    // Each picture must fit a page of `maxSide` (PictureBaker says which does not).
    static BuiltAtlas build(std::string_view atlas, double scale, const std::vector<AtlasInput>& pictures, int maxSide);
    static bool fits(int pixelWidth, int pixelHeight, int maxSide) {
        return pixelWidth <= maxSide && pixelHeight <= maxSide;
    }
};

}  // namespace baker
