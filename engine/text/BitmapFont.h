// A bitmap font: glyph pictures on one or more pages, their metrics and kerning, read from the XML form
//   <font><info face size/><common lineHeight base scaleW scaleH pages/><pages><page id file/></pages>
//   <chars><char id x y width height xoffset yoffset xadvance page/>...</chars>
//   <kernings><kerning first second amount/>...</kernings></font>
// Metrics are in texture pixels of the pages; a page's scale turns them into logical units.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Texture.h"

namespace engine::text {

struct Glyph {
    char32_t id = 0;
    Texture texture;  // empty for a blank
    float xOffset = 0, yOffset = 0, xAdvance = 0;  // logical units at the font's own size
};

class BitmapFont {
public:
    // `page` gives the texture of a page by its file name; a missing page is an error.
    static std::shared_ptr<BitmapFont> parse(std::string_view xml,
                                             const std::function<Texture(const std::string& file)>& page,
                                             std::string& error);
    // The page file names that `xml` refers to (to load them first); empty when it cannot be read.
    static std::vector<std::string> pageFiles(std::string_view xml);

    const std::string& face() const { return face_; }
    // Logical units, at the font's own size.
    float size() const { return size_; }
    float lineHeight() const { return lineHeight_; }
    float baseline() const { return base_; }
    // Null for a character the font lacks.
    const Glyph* glyph(char32_t c) const;
    // What to put in place of a missing character: '?' when the font has it, else nothing.
    const Glyph* fallback() const { return glyph(U'?'); }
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
};

using FontPtr = std::shared_ptr<BitmapFont>;

}  // namespace engine::text
