// The lettering of one character as a bitmap font holds it: an ink shadow, an ink line and a graded fill laid one
// over the other, so that the game draws styled text with one quad a character.
#pragma once

#include "tools/baker/FontFace.h"
#include "tools/baker/FontRecipe.h"
#include "tools/baker/Image.h"

namespace baker {

struct PaintedGlyph {
    Image image;   // empty for a blank
    int left = 0;  // pixels from the pen to the image's left edge
    int top = 0;   // pixels from the baseline up to the image's top edge
};

class Lettering {
public:
    // `capHeight` in pixels: the fill runs from its first colour at the top of a capital to its last at the baseline.
    Lettering(const FontRecipe& recipe, double capHeight) : recipe_(recipe), capHeight_(capHeight) {}

    PaintedGlyph paint(const FontFace& face, char32_t c) const;
    // How far the ink reaches beyond the outline, in pixels.
    double reach() const;

private:
    Colour fillAt(double heightAboveBaseline) const;

    const FontRecipe& recipe_;
    double capHeight_;
};

}  // namespace baker
