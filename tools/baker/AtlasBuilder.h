// Lays pictures onto atlas pages with a border of repeated edge pixels round each one.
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

    // Each picture plus its padding must fit a page of `maxSide` (PictureBaker says which does not).
    static BuiltAtlas build(std::string_view atlas, double scale, const std::vector<AtlasInput>& pictures, int maxSide);
    static bool fits(int pixelWidth, int pixelHeight, int maxSide) {
        return pixelWidth + 2 * padding <= maxSide && pixelHeight + 2 * padding <= maxSide;
    }
};

}  // namespace baker
