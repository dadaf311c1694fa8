/*
 * Draws two lines of text from a tiny glyph sheet that is built in memory on first use. update
 * throws the old glyph images away and has write place new ones, each a tinted part of the one
 * shared sheet. The box made in the constructor stays child 0, so update removes children from the
 * end until only that one is left.
 */
#include "engine/display/StatsDisplay.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/display/Image.h"

namespace engine {

namespace {

// Characters of 3 × 5 pixels, rows top first, '#' set.
constexpr std::string_view charset = "0123456789FPSDRW";
// In the order of charset, since glyph uses the index there as the index here. Each entry is five
// literals joined into 15 characters; a comma ends the glyph, so one placed between its rows would
// split it.
constexpr std::array<std::string_view, 16> glyphs{
    "###"
    "# #"
    "# #"
    "# #"
    "###",
    " # "
    "## "
    " # "
    " # "
    "###",
    "###"
    "  #"
    "###"
    "#  "
    "###",
    "###"
    "  #"
    " ##"
    "  #"
    "###",
    "# #"
    "# #"
    "###"
    "  #"
    "  #",
    "###"
    "#  "
    "###"
    "  #"
    "###",
    "###"
    "#  "
    "###"
    "# #"
    "###",
    "###"
    "  #"
    "  #"
    " # "
    " # ",
    "###"
    "# #"
    "###"
    "# #"
    "###",
    "###"
    "# #"
    "###"
    "  #"
    "###",
    "###"
    "#  "
    "## "
    "#  "
    "#  ",
    "## "
    "# #"
    "## "
    "#  "
    "#  ",
    "###"
    "#  "
    "###"
    "  #"
    "###",
    "## "
    "# #"
    "# #"
    "# #"
    "## ",
    "## "
    "# #"
    "## "
    "# #"
    "# #",
    "# #"
    "# #"
    "# #"
    "###"
    "# #",
};
constexpr int glyphW = 3, glyphH = 5, pixel = 2;  // drawn at twice their pixels
constexpr float advance = (glyphW + 1) * pixel, lineHeight = (glyphH + 2) * pixel, padding = 4;
constexpr int columns = 8;
// The last column and row need no gap after them, hence the subtraction: 8 * 8 + 2 * 4 - 2 = 70
// wide and 2 * 14 + 2 * 4 - 4 = 32 high.
constexpr float boxWidth = columns * advance + 2 * padding - pixel,
                boxHeight = 2 * lineHeight + 2 * padding - 2 * pixel;
constexpr uint32_t boxColor = 0x000000, textColor = 0xffffff;
constexpr float boxAlpha = 0.65f;

const Texture& sheet() {
    static const Texture texture = [] {
        int w = int(glyphs.size()) * glyphW;
        std::vector<uint8_t> rgba(size_t(w * glyphH * 4), 0);
        for (size_t g = 0; g < glyphs.size(); ++g)
            for (int y = 0; y < glyphH; ++y)
                for (int x = 0; x < glyphW; ++x)
                    if (glyphs[g][size_t(y * glyphW + x)] == '#')
                        std::fill_n(&rgba[size_t((y * w + int(g) * glyphW + x) * 4)], 4, uint8_t(255));
        Texture t = Texture::fromPixels(w, glyphH, std::move(rgba));
        // Keeps the doubled pixels sharp instead of blending neighbouring texels.
        t.source()->setSmooth(false);
        return t;
    }();
    return texture;
}

Texture glyph(char c) {
    size_t i = charset.find(c);
    // The space ends up here; write then draws nothing but still advances x.
    if (i == std::string_view::npos) return {};
    return sheet().sub({float(i * glyphW), 0, glyphW, glyphH});
}

}  // namespace

StatsDisplay::StatsDisplay() {
    auto box = std::make_shared<Quad>(boxWidth, boxHeight, boxColor);
    box->setAlpha(boxAlpha);
    addChild(box);
    setTouchable(false);
}

void StatsDisplay::update(double fps, int drawCalls) {
    fps_ = fps;
    drawCalls_ = drawCalls;
    while (numChildren() > 1) removeChildAt(numChildren() - 1);
    write(0, "FPS", int(std::lround(fps)));
    write(1, "DRW", drawCalls);
}

void StatsDisplay::write(int row, const char* label, int value) {
    // Negative values show as 0. The cut at 8 characters keeps the line inside the box: label and
    // space take four, leaving four digits.
    std::string line = std::string(label) + " " + std::to_string(std::max(value, 0));
    float x = padding;
    for (char c : line.substr(0, columns)) {
        if (Texture t = glyph(c)) {
            auto image = std::make_shared<Image>(t);
            image->setSize(glyphW * pixel, glyphH * pixel);
            image->setColor(textColor);
            image->setPosition(x, padding + float(row) * lineHeight);
            addChild(image);
        }
        x += advance;
    }
}

}  // namespace engine
