// Draws a self-contained SVG with librsvg into an Image at a given resolution.
#pragma once

#include <filesystem>
#include <string_view>

#include "tools/baker/Image.h"

namespace baker {

class SvgRenderer {
public:
    // The SVG's own width and height must be `width` × `height` (px or unitless); the Image is that times `scale`.
    // `folder` resolves <image> files. Throws BakeError beginning with `label` when the SVG cannot be read or
    // is of another size.
    static Image render(std::string_view svg, const std::filesystem::path& folder, int width, int height, double scale,
                        std::string_view label);
    // Pixels of a side of `logical` units at `scale`.
    static int pixels(int logical, double scale);
};

}  // namespace baker
