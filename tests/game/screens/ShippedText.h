// The fonts, atlases and locale files that the game ships, for tests of where real texts land: the baked fonts'
// glyph and picture places (their pixels are not needed) and the eight languages' texts.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Atlas.h"
#include "engine/assets/TextureSource.h"
#include "engine/text/BitmapFont.h"
#include "game/core/Language.h"
#include "game/core/TextSprites.h"

namespace screens::testing {

inline std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline bool fontsBaked() {
    return std::filesystem::exists(std::filesystem::path(ASSETS_DIR) / "goldjapan.fnt");
}

inline engine::text::FontPtr shippedFont(const std::string& name) {
    static std::map<std::string, engine::text::FontPtr, std::less<>> fonts;
    auto& font = fonts[name];
    if (font) return font;
    std::string error;
    font = engine::text::BitmapFont::parse(
        fileText(std::filesystem::path(ASSETS_DIR) / (name + ".fnt")),
        [](const std::string&) { return engine::Texture(std::make_shared<engine::TextureSource>(4096, 4096)); }, error);
    EXPECT_TRUE(font) << name << ": " << error;
    return font;
}

// A baked atlas: its pictures at their real sizes, on pages without pixels.
inline engine::AtlasPtr shippedAtlas(const std::string& name) {
    std::string error;
    auto atlas = engine::Atlas::parse(
        fileText(std::filesystem::path(ASSETS_DIR) / (name + ".xml")),
        [](const std::string&) { return std::make_shared<engine::TextureSource>(8192, 8192); }, error);
    EXPECT_TRUE(atlas) << name << ": " << error;
    return atlas;
}

// The game's locale codes.
inline const std::vector<std::string> shippedLanguages = {"en_US", "de_DE", "ru_RU", "jp_JP",
                                                          "fr_FR", "es_ES", "it_IT", "tr_TR"};

// A language of the shipped locale files, or of `texts` when it is given, with the shipped fonts.
struct ShippedSprites {
    explicit ShippedSprites(const std::string& locale, std::string given = "")
        : texts(given.empty() ? fileText(std::filesystem::path(SOURCE_DIR) / "assets/locale" / (locale + ".xml"))
                              : std::move(given)),
          language{[this](std::string_view) { return &texts; }, locale, ""} {
        language.changeLanguage(locale);
    }
    std::string texts;
    core::Language language;
    core::TextSprites sprites{[](std::string_view name) { return shippedFont(std::string(name)); }, language};
};

}  // namespace screens::testing
