// An outline font opened with FreeType at one pixel size, whose glyphs come out as coverage masks, plain or grown
// outwards by a round stroke.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace baker {

// Coverage of one glyph: `left` and `top` place its top left corner from the pen on the baseline, y upwards.
struct GlyphMask {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> coverage;

    std::uint8_t at(int x, int y) const { return coverage[static_cast<std::size_t>(y) * width + x]; }
};

struct FaceMetrics {
    double ascender = 0, descender = 0, lineHeight = 0, capHeight = 0;  // pixels; descender below zero
};

class FontFace {
public:
    // Throws BakeError naming the file when FreeType cannot open it.
    FontFace(const std::filesystem::path& file, int pixelSize);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // The first file of that name under the folders; empty when there is none.
    static std::filesystem::path find(const std::string& file, const std::vector<std::filesystem::path>& folders);

    bool has(char32_t c) const;
    FaceMetrics metrics() const;
    double advance(char32_t c) const;
    // Kerning from the face's kern table, 0 when it has none.
    double kerning(char32_t first, char32_t second) const;
    // `grow` is the radius in pixels by which the outline is pushed outwards; 0 gives the glyph as it is.
    GlyphMask mask(char32_t c, double grow) const;

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

}  // namespace baker
