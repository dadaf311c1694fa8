// Bitmap font descriptions as a damaged or foreign asset folder might hold them, in the text form and the
// XML form, and any UTF-8 laid out with a font that reads: every glyph placed lies at a finite place.
// The input is the description, a NUL byte, then the text to lay out.
#include <cmath>
#include <cstdint>
#include <memory>

#include "Broken.h"
#include "SplitInput.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace {

constexpr int pageSide = 2048;

struct Box {
    float width, height;
};
constexpr Box boxes[] = {{0, 0}, {200, 60}, {1, 1}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::SplitInput input(data, size);
    (void)engine::text::BitmapFont::pageFiles(input.file);
    auto page = [](const std::string& file) {
        if (file.starts_with("missing")) return engine::Texture();
        return engine::Texture(std::make_shared<engine::TextureSource>(pageSide, pageSide, 1));
    };
    std::string error;
    const auto font = engine::text::BitmapFont::parse(input.file, page, error);
    if (!font) {
        if (error.empty()) fuzz::broken("a refused font without a reason");
        return 0;
    }
    const std::u32string text = engine::text::decodeUtf8(input.rest);
    if (engine::text::decodeUtf8(engine::text::encodeUtf8(text)) != text) fuzz::broken("UTF-8 that does not read back");
    for (const Box& box : boxes) {
        engine::text::TextFormat format;
        format.autoScale = box.width > 0;
        const engine::text::Layout layout = engine::text::layoutText(*font, text, box.width, box.height, format);
        for (const engine::text::PlacedGlyph& placed : layout.glyphs)
            if (!std::isfinite(placed.x) || !std::isfinite(placed.y)) fuzz::broken("a glyph placed nowhere");
    }
    return 0;
}
