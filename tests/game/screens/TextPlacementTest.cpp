// Japanese texts sit in their boxes where Latin texts sit, and come out as large, in the fonts that the game
// ships: the Japanese font leaves more room above its glyphs and in its line, and the button labels of every
// screen must neither sink below the middle of their buttons nor shrink for it.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/display/TextField.h"
#include "game/screens/TextMeasure.h"
#include "tests/game/screens/ShippedText.h"

namespace {

using screens::testing::ShippedSprites;

// The middle of what the sprite's glyphs cover, from the top of its box.
float inkMiddle(const engine::ContainerPtr& sprite) {
    const engine::Rect ink = screens::inkBounds(*sprite);
    return ink.y + ink.height / 2;
}

float sizeOf(const engine::ContainerPtr& sprite) {
    return dynamic_cast<const engine::TextField&>(*sprite->childAt(0)).layout().size;
}

}  // namespace

TEST(TextPlacement, JapaneseLabelsSitWhereLatinLabelsSitAndAreAsLarge) {
    if (!screens::testing::fontsBaked()) GTEST_SKIP() << "the fonts are not baked in this build";
    const std::string levelOnly = "<locale><level>Level</level></locale>";
    ShippedSprites english("en_US", levelOnly), japanese("jp_JP", levelOnly);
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
