// Atlas descriptions as a damaged or foreign asset folder might hold them: read over pages of a fixed size,
// each picture that is kept lies inside its page, and lookups by name and prefix answer.
#include <cstdint>
#include <memory>
#include <string_view>

#include "Broken.h"
#include "engine/assets/Atlas.h"

namespace {

constexpr int pageSide = 4096;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto pages = engine::Atlas::pages(text, error);
    error.clear();
    auto page = [](const std::string& image) -> std::shared_ptr<engine::TextureSource> {
        if (image.starts_with("missing")) return nullptr;
        return std::make_shared<engine::TextureSource>(pageSide, pageSide, 2);
    };
    const auto atlas = engine::Atlas::parse(text, page, error);
    if (!atlas) {
        if (error.empty()) fuzz::broken("a refused atlas without a reason");
        return 0;
    }
    if (pages.empty()) fuzz::broken("an atlas that reads but names no pages");
    for (const std::string& name : atlas->names()) {
        const engine::Texture texture = atlas->texture(name);
        const engine::Rect region = texture.region();
        if (region.x < 0 || region.y < 0 || region.x + region.width > pageSide || region.y + region.height > pageSide)
            fuzz::broken("a picture outside its page");
        if (!(texture.width() > 0) || !(texture.height() > 0)) fuzz::broken("a picture without a size");
    }
    (void)atlas->frames("a");
    return 0;
}
