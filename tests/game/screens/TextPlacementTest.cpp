// Japanese texts sit in their boxes where Latin texts sit, and come out as large, in the fonts that the game
// ships: the Japanese font leaves more room above its glyphs and in its line, and the button labels of every
// screen must neither sink below the middle of their buttons nor shrink for it.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/assets/TextureSource.h"
#include "engine/display/TextField.h"
#include "game/core/Language.h"
#include "game/core/TextSprites.h"

namespace {

engine::text::FontPtr shippedFont(const std::string& name) {
    std::ifstream in(std::filesystem::path(ASSETS_DIR) / (name + ".fnt"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    // The glyphs' places matter here, not their pixels.
    auto font = engine::text::BitmapFont::parse(
        text.str(),
        [](const std::string&) { return engine::Texture(std::make_shared<engine::TextureSource>(4096, 4096)); }, error);
    EXPECT_TRUE(font) << name << ": " << error;
    return font;
}

// The middle of what the sprite's glyphs cover, from the top of its box.
float inkMiddle(const engine::ContainerPtr& sprite) {
    const auto& field = dynamic_cast<const engine::TextField&>(*sprite->childAt(0));
    float top = 1e9f, bottom = -1e9f;
    for (const engine::text::PlacedGlyph& placed : field.layout().glyphs) {
        top = std::min(top, placed.y);
        bottom = std::max(bottom, placed.y + placed.glyph->texture.height() * placed.scale);
    }
    return field.y() + (top + bottom) / 2;
}

float sizeOf(const engine::ContainerPtr& sprite) {
    return dynamic_cast<const engine::TextField&>(*sprite->childAt(0)).layout().size;
}

struct Sprites {
    explicit Sprites(const char* locale) : language{[this](std::string_view) { return &texts; }, locale, ""} {
        language.changeLanguage(locale);
    }
    std::string texts = "<locale><level>Level</level></locale>";
    core::Language language;
    core::TextSprites sprites{[](std::string_view name) {
                                  static std::map<std::string, engine::text::FontPtr, std::less<>> fonts;
                                  auto& font = fonts[std::string(name)];
                                  if (!font) font = shippedFont(std::string(name));
                                  return font;
                              },
                              language};
};

}  // namespace

TEST(TextPlacement, JapaneseLabelsSitWhereLatinLabelsSitAndAreAsLarge) {
    if (!std::filesystem::exists(std::filesystem::path(ASSETS_DIR) / "goldjapan.fnt"))
        GTEST_SKIP() << "the fonts are not baked in this build";
    Sprites english("en_US"), japanese("jp_JP");
    struct Case {
        core::TextBox box;
        const char *latin, *kana;
    };
    // Boxes of the screens: the blue Connect and Invite buttons, a tab title, the Play button, a screen title.
    const Case cases[] = {
        {{.w = 200, .h = 40, .size = 40}, "Connect", "ログイン"},
        {{.w = 200, .h = 40, .size = 40}, "Invite friends", "友達を招待"},
        {{.w = 80, .h = 35, .size = 35}, "Lives", "ライフ"},
        {{.w = 320, .h = 150, .size = 100}, "Start", "プレイ"},
        {{.w = 300, .h = 80, .size = 80}, "Level 12", "レベル 12"},
    };
    for (const Case& c : cases) {
        const auto latin = english.sprites.createLanguageSprite(c.box, c.latin);
        const auto kana = japanese.sprites.createLanguageSprite(c.box, c.kana);
        ASSERT_EQ(dynamic_cast<const engine::TextField&>(*kana->childAt(0)).font()->face(), "goldjapan");
        // Within a twentieth of the box: the fixed drop of earlier put them a quarter of a small box lower.
        EXPECT_NEAR(inkMiddle(kana), inkMiddle(latin), c.box.h / 20.0f) << c.kana << " in " << c.box.h;
        // As large: the Japanese font's roomier line would shrink them further to fit the same height.
        EXPECT_GE(sizeOf(kana), sizeOf(latin) * 0.98f) << c.kana << " in " << c.box.h;
    }
}
