// A bitmap font: glyph pictures on one or more pages, their metrics and kerning. Read from the text form of
// one tag a line followed by key=value pairs (values with blanks in double quotes):
//   info face="Gold" size=48
//   common lineHeight=58 base=44 scaleW=512 scaleH=512 pages=1 scale=2
//   page id=0 file="gold.png"
//   char id=65 x=2 y=2 width=30 height=36 xoffset=0 yoffset=8 xadvance=28 page=0
//   kerning first=65 second=86 amount=-2
// or from the XML form of the same entries, which the baker writes:
//   <font><info .../><common .../><pages><page .../></pages><chars><char .../></chars>
//   <kernings><kerning .../></kernings></font>
// Metrics are in texture pixels of the pages; `scale` (texture pixels per logical pixel, 1 when absent) turns
// them into logical units. Other tags and keys are passed over.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/assets/Texture.h"

namespace engine::text {

struct Glyph {
    char32_t id = 0;
    Texture texture;                               // empty for a blank
    float xOffset = 0, yOffset = 0, xAdvance = 0;  // logical units at the font's own size
};

class BitmapFont {
public:
    // `page` gives the texture of a page by its file name; a missing page is an error.
    static std::shared_ptr<BitmapFont> parse(std::string_view text,
                                             const std::function<Texture(const std::string& file)>& page,
                                             std::string& error);
    // The page file names that `text` refers to (to load them first); empty when it cannot be read.
    static std::vector<std::string> pageFiles(std::string_view text);

    const std::string& face() const { return face_; }
    // Logical units, at the font's own size.
    float size() const { return size_; }
    float lineHeight() const { return lineHeight_; }
    float baseline() const { return base_; }
    // Null for a character the font lacks.
    const Glyph* glyph(char32_t c) const;
    // What to put in place of a missing character: '?' when the font has it, else nothing. The first time a
    // character is missing it is logged as a warning, so that a text the font cannot draw is found.
    const Glyph* fallback(char32_t missing) const;
    float kerning(char32_t first, char32_t second) const;

    // For fonts made in code.
    BitmapFont(std::string face, float size, float lineHeight, float baseline);
    void addGlyph(Glyph glyph);
    void addKerning(char32_t first, char32_t second, float amount);

private:
    std::string face_;
    float size_, lineHeight_, base_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<uint64_t, float> kernings_;
    mutable std::unordered_set<char32_t> reported_;
};

using FontPtr = std::shared_ptr<BitmapFont>;

}  // namespace engine::text
