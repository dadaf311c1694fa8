// Texts drawn in the game's bitmap fonts into a box, scaled down until they fit. Each builder hands out a new
// container that its caller owns; a changed text is a new sprite, never an edited one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/display/Container.h"
#include "engine/display/TextField.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextLayout.h"
#include "game/core/Language.h"

namespace core {

// The box and the look of a text sprite; the defaults are those of every builder.
struct TextBox {
    int w = 0, h = 0;
    int size = 0;
    uint32_t color = 0xffffff;
    engine::text::HAlign hAlign = engine::text::HAlign::Center;
    engine::text::VAlign vAlign = engine::text::VAlign::Center;
    bool wordWrap = false;
};

class TextSprites {
public:
    using FontSource = std::function<engine::text::FontPtr(std::string_view name)>;
    // The currency font's glyphs sit this much lower in their box.
    static constexpr float loweredFontOffset = 10;

    TextSprites(FontSource fonts, const Language& language);

    // Numbers: counters, lives, coins, level numbers ("goldn").
    engine::ContainerPtr createNumberSprite(const TextBox& box, std::string_view text) const;
    // Level labels on the map ("red1").
    engine::ContainerPtr createMapNumberSprite(const TextBox& box, std::string_view text) const;
    // Texts in the chosen language: the Japanese font for Japanese when it is there, else "gold". Japanese
    // glyphs come out as large as those of "gold" in the same box, and where "gold" puts them.
    engine::ContainerPtr createLanguageSprite(const TextBox& box, std::string_view text) const;
    // Amounts and prices ("goldcurrency" when there, else "gold").
    engine::ContainerPtr createLanguageSpriteCurrency(const TextBox& box, std::string_view text) const;
    // Texts in any script or in English: names, fallbacks ("gold").
    engine::ContainerPtr createLanguageSpriteDefault(const TextBox& box, std::string_view text) const;
    // The text of a key; its English fallback is drawn in "gold", never in the Japanese font.
    engine::ContainerPtr createLanguageSpriteByKey(const TextBox& box, std::string_view key) const;

    // Whether a font is there to draw with.
    bool has(std::string_view font) const { return fonts_ && fonts_(font) != nullptr; }

private:
    enum class Placement { AsLaidOut, Lowered, LikeLatin };
    engine::ContainerPtr make(const TextBox& box, std::string_view text, std::string_view font,
                              Placement placement) const;
    // Sizes and moves a field so that its glyphs come out as large as those of "gold" in the same box, and
    // where "gold" puts them.
    void placeLikeLatin(engine::TextField& field, const TextBox& box) const;

    FontSource fonts_;
    const Language& language_;
};

}  // namespace core
