// The bitmap font file (.fnt) the game reads, in its XML form:
//   <font><info face size/><common lineHeight base scaleW scaleH pages/><pages><page id file/></pages>
//   <chars count><char id x y width height xoffset yoffset xadvance page chnl/>...</chars>
//   <kernings count><kerning first second amount/>...</kernings></font>
// Every number is in pixels of the pages; yoffset runs down from the top of the line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace baker {

struct FontChar {
    char32_t id = 0;
    int page = 0, x = 0, y = 0, width = 0, height = 0;
    int xOffset = 0, yOffset = 0, xAdvance = 0;
};

struct FontKerning {
    char32_t first = 0, second = 0;
    int amount = 0;
};

struct FontDocument {
    std::string face;
    int size = 0, lineHeight = 0, base = 0, pageWidth = 0, pageHeight = 0;
    std::vector<std::string> pages;
    std::vector<FontChar> chars;
    std::vector<FontKerning> kernings;

    std::string toXml() const;
    // Throws BakeError when `xml` is not such a document.
    static FontDocument fromXml(std::string_view xml);
    const FontChar* find(char32_t id) const;
};

}  // namespace baker
