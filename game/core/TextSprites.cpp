#include "game/core/TextSprites.h"

#include <optional>

#include "platform/Log.h"

namespace core {

namespace {

// The font of most texts: where it puts its glyphs in a box is where every text should sit.
constexpr std::string_view latinFont = "gold";

// The middle of a font's capitals as a share of its line. Fonts cut from other faces leave other room above
// their glyphs, so the same box puts their glyphs at other heights.
std::optional<float> capitalMiddle(const engine::text::BitmapFont& font) {
    const engine::text::Glyph* capital = font.glyph(U'H');
    if (!capital || !capital->texture || font.lineHeight() <= 0) return std::nullopt;
    return (capital->yOffset + capital->texture.height() / 2) / font.lineHeight();
}

// A font's line for each unit of its size.
float lineShare(const engine::text::BitmapFont& font) {
    return font.size() > 0 ? font.lineHeight() / font.size() : 1;
}

}  // namespace

TextSprites::TextSprites(FontSource fonts, const Language& language) : fonts_(std::move(fonts)), language_(language) {}

void TextSprites::placeLikeLatin(engine::TextField& field, const TextBox& box) const {
    const engine::text::BitmapFont& font = *field.font();
    const engine::text::FontPtr latin = fonts_ ? fonts_(latinFont) : nullptr;
    const std::optional<float> own = capitalMiddle(font);
    const std::optional<float> wanted = latin ? capitalMiddle(*latin) : std::nullopt;
    if (!own || !wanted) return;
    // A roomier line would shrink the text further to fit the same height: the field is as much taller, so
    // that its glyphs come out as large as Latin ones.
    const float roomier = lineShare(font) / lineShare(*latin);
    const auto h = static_cast<float>(box.h);
    field.setBox(static_cast<float>(box.w), h * roomier);
    const engine::text::Layout& laid = field.layout();
    if (laid.lines == 0) return;
    // Where Latin lines of this size would stand in the box, and where the middle of their capitals would be.
    const float line = font.lineHeight() * laid.size / font.size(), latinLine = line / roomier;
    const float block = laid.textBounds.height, latinBlock = block / roomier;
    const float slotTop = box.vAlign == engine::text::VAlign::Top      ? 0
                          : box.vAlign == engine::text::VAlign::Bottom ? h - latinBlock
                                                                       : (h - latinBlock) / 2;
    const float latinMiddle = slotTop + latinBlock / 2 + (*wanted - 0.5f) * latinLine;
    const float ownMiddle = laid.textBounds.y + block / 2 + (*own - 0.5f) * line;
    field.setY(latinMiddle - ownMiddle);
}

engine::ContainerPtr TextSprites::make(const TextBox& box, std::string_view text, std::string_view font,
                                       Placement placement) const {
    auto sprite = std::make_shared<engine::Container>();
    engine::text::FontPtr bitmapFont = fonts_ ? fonts_(font) : nullptr;
    if (!bitmapFont) {
        platform::logWarning("text sprite: no font {}", font);
        return sprite;
    }
    auto field =
        std::make_shared<engine::TextField>(static_cast<float>(box.w), static_cast<float>(box.h), std::string(text),
                                            bitmapFont, static_cast<float>(box.size), box.color);
    engine::text::TextFormat format = field->format();
    format.size = static_cast<float>(box.size);
    format.hAlign = box.hAlign;
    format.vAlign = box.vAlign;
    format.wordWrap = box.wordWrap;
    format.autoScale = true;
    field->setFormat(format);
    field->setTouchable(false);
    // The field, not the sprite, moves, so that callers may still put the sprite's pivot where they like.
    if (placement == Placement::Lowered) field->setY(loweredFontOffset);
    if (placement == Placement::LikeLatin) placeLikeLatin(*field, box);
    sprite->addChild(field);
    return sprite;
}

engine::ContainerPtr TextSprites::createNumberSprite(const TextBox& box, std::string_view text) const {
    return make(box, text, "goldn", Placement::AsLaidOut);
}

engine::ContainerPtr TextSprites::createMapNumberSprite(const TextBox& box, std::string_view text) const {
    return make(box, text, "red1", Placement::AsLaidOut);
}

engine::ContainerPtr TextSprites::createLanguageSprite(const TextBox& box, std::string_view text) const {
    const bool japanese = language_.language() == "jp_JP" && has("goldjapan");
    return make(box, text, japanese ? "goldjapan" : latinFont, japanese ? Placement::LikeLatin : Placement::AsLaidOut);
}

engine::ContainerPtr TextSprites::createLanguageSpriteCurrency(const TextBox& box, std::string_view text) const {
    const bool currency = has("goldcurrency");
    return make(box, text, currency ? "goldcurrency" : latinFont, currency ? Placement::Lowered : Placement::AsLaidOut);
}

engine::ContainerPtr TextSprites::createLanguageSpriteDefault(const TextBox& box, std::string_view text) const {
    return make(box, text, latinFont, Placement::AsLaidOut);
}

engine::ContainerPtr TextSprites::createLanguageSpriteByKey(const TextBox& box, std::string_view key) const {
    if (!language_.loaded()) return make(box, "", latinFont, Placement::AsLaidOut);
    const std::string text = language_.languageTexts(key);
    return language_.texts().hasOwn(key) ? createLanguageSprite(box, text) : createLanguageSpriteDefault(box, text);
}

}  // namespace core
