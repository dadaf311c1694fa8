// How one bitmap font is baked: its faces and size, the three layers of its lettering, and the characters it holds.
// Read from a TOML file of one table per font.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/baker/Colour.h"

namespace baker {

struct FontRecipe {
    std::string name;
    std::vector<std::string> faces;  // outline font files, the first that has a character draws it
    int size = 0;                    // pixels to the em on the baked page
    std::vector<Colour> fill;        // top to bottom, over the height of a capital
    double fatten = 0;               // em: a stroke of the fill that makes the letters heavier
    double stroke = 0;               // em: the ink line round the letters (full width, half of it outside)
    int minStroke = 0;               // pixels: the ink line is never thinner
    Colour ink;
    double shadow = 0;                                  // em: how far the ink shadow drops
    double shadowAlpha = 1;                             // how dark it is
    double tracking = 0;                                // em added to every advance
    std::vector<std::pair<char32_t, char32_t>> ranges;  // held where a face has them
    std::vector<std::string> locales;                   // every character of these locale files is required
    std::u32string text;                                // required as well
    std::map<char32_t, char32_t> aliases;               // a character drawn as another one
    std::map<char32_t, std::string> pictures;           // a character drawn as a library symbol
    double pictureSize = 0.9;                           // em: the side of such a picture

    // Throws BakeError naming the font and the key at fault.
    static std::vector<FontRecipe> parse(std::string_view toml, std::string_view label);

    // What a message about this font begins with.
    std::string label() const { return "font \"" + name + "\""; }
    // Pixels of the ink line's full width, and of the fill's fattening stroke.
    double strokePixels() const;
    double fattenPixels() const { return fatten * size; }
};

}  // namespace baker
