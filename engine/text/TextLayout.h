// Places the glyphs of a text in a box: line breaks at blanks (or between any two characters of scripts
// without blanks, keeping their punctuation and small kana where a reader expects them, in lines of even
// length), explicit newlines, kerning, horizontal and vertical alignment, and shrinking the size until the
// text fits the box.
#pragma once

#include <string_view>
#include <vector>

#include "engine/text/BitmapFont.h"

namespace engine::text {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextFormat {
    float size = 0;  // 0: the font's own size
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    bool wordWrap = true;
    bool kerning = true;
    // Shrinks the size (down to a tenth) until the whole text fits the box.
    bool autoScale = false;
    float leading = 0;        // extra space between lines
    float letterSpacing = 0;  // extra space between characters
};

struct PlacedGlyph {
    const Glyph* glyph;
    float x, y, scale;  // top left of the glyph picture in the box
    int line;
};

struct Layout {
    std::vector<PlacedGlyph> glyphs;
    float size = 0;   // the size used (smaller than asked when shrunk)
    Rect textBounds;  // what the glyphs cover, in the box
    int lines = 0;
    bool fits = true;  // false when even the smallest size overflows the box
};

// Lays `text` out in a box of `width` × `height` (0 for no limit in that direction).
Layout layoutText(const BitmapFont& font, std::u32string_view text, float width, float height,
                  const TextFormat& format);
// Into `out`, reusing its storage.
void layoutText(const BitmapFont& font, std::u32string_view text, float width, float height, const TextFormat& format,
                Layout& out);

}  // namespace engine::text
