// Choosing the language from what is loaded, the text sprites' fonts, and the page effects under a fade.
#include <map>

#include <gtest/gtest.h>

#include "engine/animation/Clock.h"
#include "engine/display/TextField.h"
#include "game/core/Language.h"
#include "game/core/PageEffects.h"
#include "game/core/TextSprites.h"

using namespace core;

namespace {

// The language files by locale name, held in memory. A test can change or replace one between two
// loads.
struct Documents {
    // std::less<> lets find take a string_view without building a string first.
    std::map<std::string, std::string, std::less<>> files = {
        {"en_US", "<locale><connectionFB>Loading data</connectionFB><only>English</only></locale>"},
        {"jp_JP", "<locale><connectionFB>ロード中</connectionFB><only></only></locale>"},
        {"fr_FR", "<locale><connectionFB>Chargement</connectionFB></locale>"},
    };
    // The returned function holds this object's address and hands out pointers into its map, so
    // the Documents must outlive each Language made from it. It looks the name up anew at each
    // call and gives null for a file that isn't there.
    Language::DocumentSource source() {
        return [this](std::string_view name) -> const std::string* {
            auto found = files.find(name);
            return found == files.end() ? nullptr : &found->second;
        };
    }
};

// The glyph list covers the texts drawn in these tests, Japanese included. Letters that occur
// twice in it are simply added twice.
engine::text::FontPtr font(const char* face) {
    auto made = std::make_shared<engine::text::BitmapFont>(face, 20, 24, 18);
    for (char32_t c : std::u32string(U"abcdefghijklmnopqrstuvwxyzLoadingEnglishロード中 "))
        made->addGlyph({c, {}, 0, 0, 10});
    return made;
}

// The cast is to a reference, so a first child of another type throws and fails the test instead
// of yielding null. The result is good only as long as the sprite lives; a sprite made inside an
// expectation lasts until that statement ends.
const engine::TextField& fieldOf(const engine::ContainerPtr& sprite) {
    return dynamic_cast<const engine::TextField&>(*sprite->childAt(0));
}

}  // namespace

TEST(Language, TakesTheDocumentsThatAreLoaded) {
    Documents documents;
    Language language(documents.source(), "", "de-DE");
    EXPECT_EQ(language.languageTexts("connectionFB"), "");  // nothing loaded yet
    // The locale is still chosen, as the next line shows with de_DE. The false tells that no texts
    // came with it.
    EXPECT_FALSE(language.changeLanguage("de-DE"));         // no German file here: nothing taken
    EXPECT_EQ(language.language(), "de_DE");
    EXPECT_TRUE(language.changeLanguage("fr-CA"));
    EXPECT_EQ(language.languageTexts("connectionFB"), "Chargement");
    // The French document lacks this key, so the English text loaded along with it answers.
    EXPECT_EQ(language.languageTexts("only"), "English");
    EXPECT_FALSE(language.changeLanguage("de"));
    EXPECT_EQ(language.languageTexts("connectionFB"), "Chargement");  // the earlier texts stay

    // The second argument forces a language. It wins over the device's tag here and over the tag
    // given to changeLanguage below.
    Language forced(documents.source(), "ja", "fr-FR");
    EXPECT_TRUE(forced.changeLanguage("fr-FR"));
    EXPECT_EQ(forced.language(), "jp_JP");
    EXPECT_TRUE(forced.languageTextsXML());

    // The broken element is never closed, so the document can't be parsed. This has to come back
    // as false with nothing loaded, not as an exception.
    documents.files["en_US"] = "<locale><broken></locale>";
    Language broken(documents.source(), "", "en");
    EXPECT_FALSE(broken.changeLanguage("en"));
    EXPECT_FALSE(broken.loaded());
}

// The font is chosen for each sprite when it is made, from the fonts there at that moment and the
// text that is really drawn.
TEST(TextSprites, PicksTheFontForTheLanguage) {
    Documents documents;
    Language language(documents.source(), "", "ja");
    ASSERT_TRUE(language.changeLanguage("ja"));
    std::map<std::string, engine::text::FontPtr, std::less<>> fonts = {{"gold", font("gold")}};
    TextSprites sprites(
        [&](std::string_view name) -> engine::text::FontPtr {
            // The lambda captures the map by reference, so a font added later is found without
            // making a new TextSprites.
            auto found = fonts.find(name);
            return found == fonts.end() ? nullptr : found->second;
        },
        language);
    const TextBox box{200, 50, 20};

    // Without the Japanese font, Japanese is drawn in "gold", not lowered.
    auto plain = sprites.createLanguageSprite(box, "ロード中");
    EXPECT_EQ(fieldOf(plain).font()->face(), "gold");
    EXPECT_FLOAT_EQ(fieldOf(plain).y(), 0);

    fonts["goldjapan"] = font("goldjapan");
    auto japanese = sprites.createLanguageSprite(box, "ロード中");
    EXPECT_EQ(fieldOf(japanese).font()->face(), "goldjapan");
    EXPECT_FLOAT_EQ(fieldOf(japanese).y(), 0) << "no capitals to measure the fonts by: no shift";
    EXPECT_TRUE(fieldOf(japanese).format().autoScale);

    // A key without a Japanese text falls back to English, drawn in "gold".
    auto fallback = sprites.createLanguageSpriteByKey(box, "only");
    // The Japanese document does hold this key, but empty, which counts as having no text. The
    // font then follows the English wording, although the language is still Japanese.
    EXPECT_EQ(fieldOf(fallback).text(), "English");
    EXPECT_EQ(fieldOf(fallback).font()->face(), "gold");
    EXPECT_EQ(fieldOf(sprites.createLanguageSpriteByKey(box, "connectionFB")).font()->face(), "goldjapan");

    // No font at all draws nothing rather than failing.
    EXPECT_EQ(sprites.createNumberSprite(box, "12")->numChildren(), 0);
}

namespace {

// Both the effect and the thing the clock advances, in one object. It notes the calls in the order
// they arrive, so a test can compare the whole sequence.
struct CountingEffect : MapEffect, engine::animation::Animatable {
    std::vector<std::string> calls;
    // Weak, because a shared pointer to itself would keep the effect alive for good. It must be
    // set once the effect is owned by a shared pointer; until then animatable returns null.
    std::weak_ptr<CountingEffect> self;
    engine::DisplayPtr drawn = std::make_shared<engine::Container>();
    void advance(double) override { calls.push_back("advance"); }
    // Never finished, so the clock has no reason to drop it and the sizes checked below come from
    // PageEffects alone.
    bool finished() const override { return false; }
    std::shared_ptr<engine::animation::Animatable> animatable() override { return self.lock(); }
    engine::DisplayPtr display() override { return drawn; }
    void start() override { calls.push_back("start"); }
    void stop() override { calls.push_back("stop"); }
    void clear() override { calls.push_back("clear"); }
    void dispose() override { calls.push_back("dispose"); }
};

}  // namespace

TEST(PageEffects, PauseResumeAndRemove) {
    engine::animation::Clock clock;
    PageEffects effects(clock);
    auto effect = std::make_shared<CountingEffect>();
    effect->self = effect;
    engine::Container parent;
    // The drawing gets a parent so that its removal from the display can be seen at the end.
    parent.addChild(effect->drawn);
    effects.add(effect);

    effects.resumeParticles();
    effects.resumeParticles();  // on the clock once only
    EXPECT_EQ(clock.size(), 1);
    effects.pauseParticles();
    EXPECT_EQ(clock.size(), 0);
    effects.removeParticles();
    EXPECT_TRUE(effects.empty());
    EXPECT_EQ(parent.numChildren(), 0);
    // Each resume calls start, even the second one, which adds nothing to the clock. The first
    // stop comes from the pause and the second from the removal, which stops an effect even if it
    // is already paused, then clears and disposes of it. No advance appears because the clock is
    // never moved.
    EXPECT_EQ(effect->calls, (std::vector<std::string>{"start", "start", "stop", "stop", "clear", "dispose"}));
    // A removed effect must not be reached again, so the count stays at six.
    effects.resumeParticles();
    EXPECT_EQ(effect->calls.size(), 6u);
}
