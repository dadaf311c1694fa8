#include "game/core/TextSprites.h"

#include "engine/display/TextField.h"
#include "platform/Log.h"

namespace core {

TextSprites::TextSprites(FontSource fonts, const Language& language) : fonts_(std::move(fonts)), language_(language) {}

engine::ContainerPtr TextSprites::make(const TextBox& box, std::string_view text, std::string_view font,
                                       bool lowered) const {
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
    // The field, not the sprite, moves down, so that callers may still put the sprite's pivot where they like.
    if (lowered) field->setY(loweredFontOffset);
    sprite->addChild(field);
    return sprite;
}

engine::ContainerPtr TextSprites::createNumberSprite(const TextBox& box, std::string_view text) const {
    return make(box, text, "goldn", false);
}

engine::ContainerPtr TextSprites::createMapNumberSprite(const TextBox& box, std::string_view text) const {
    return make(box, text, "red1", false);
}

engine::ContainerPtr TextSprites::createLanguageSprite(const TextBox& box, std::string_view text) const {
    const bool japanese = language_.language() == "jp_JP" && has("goldjapan");
    return make(box, text, japanese ? "goldjapan" : "gold", japanese);
}

engine::ContainerPtr TextSprites::createLanguageSpriteCurrency(const TextBox& box, std::string_view text) const {
    const bool currency = has("goldcurrency");
    return make(box, text, currency ? "goldcurrency" : "gold", currency);
}

engine::ContainerPtr TextSprites::createLanguageSpriteDefault(const TextBox& box, std::string_view text) const {
    return make(box, text, "gold", false);
}

engine::ContainerPtr TextSprites::createLanguageSpriteByKey(const TextBox& box, std::string_view key) const {
    if (!language_.loaded()) return make(box, "", "gold", false);
    const std::string text = language_.languageTexts(key);
    return language_.texts().hasOwn(key) ? createLanguageSprite(box, text) : createLanguageSpriteDefault(box, text);
}

}  // namespace core
