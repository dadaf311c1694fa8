/*
 * Bakes one sample font from a recipe and a locale file, then reads the font file and its page
 * picture back to check which characters are there and how their pixels look. Tests change the
 * locale text and bake again to see when work is skipped or refused. The last test needs no bake:
 * it hands faulty recipes straight to the parser.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/tools/baker/BakerFixture.h"
#include "tools/baker/Files.h"
#include "tools/baker/FontBaker.h"
#include "tools/baker/FontDocument.h"
#include "tools/baker/FontRecipe.h"
#include "tools/baker/ImageFile.h"

using namespace baker;
using testing::HasSubstr;

namespace {

// The digits, the semicolon and the # are absent from the locale text below, so each can only come
// from ranges, aliases or pictures.
constexpr const char* recipe = R"(
[sample]
faces = ["Comfortaa-Bold.ttf"]
size = 32
fill = ["#ffffff", "#ffd271"]
stroke = 0.25
min-stroke = 4
ink = "#3a1a17"
shadow = 0.06
tracking = 0.05
ranges = ["U+0030-U+0039"]
locales = ["xx_XX"]
aliases = { ";" = ":" }
pictures = { "#" = "coin" }
)";

class FontBakerTest : public testing::Test, public BakerFixture {
protected:
    FontBakerTest() {
        write("fonts.toml", recipe);
        locale("<locale><a>Grüße, İstanbul: «Привет» I</a><b/></locale>");
    }

    void locale(const std::string& xml) const { write("locale/xx_XX.xml", xml); }

    // Each call makes a new FontBaker, so a second bake knows of the first only through the files
    // in the temporary folder.
    FontBakeReport bake() const {
        FontBakeOptions options;
        options.recipes = folder.path() / "fonts.toml";
        options.locale = folder.path() / "locale";
        options.library = pictures() / "library";
        options.output = assets();
        options.cache = cache();
        options.threads = 2;
        return FontBaker(options).bake();
    }

    // Call it only after a bake without errors, since it reads the font file that the bake wrote.
    FontDocument font() const { return FontDocument::fromXml(readFile(assets() / "sample.fnt").value()); }
};

TEST_F(FontBakerTest, HoldsEveryCharacterOfItsLocalesItsRangesAliasesAndPictures) {
    auto report = bake();
    ASSERT_THAT(report.errors, testing::IsEmpty());
    auto baked = font();
    for (char32_t c : std::u32string(U"Grüße, İstanbul:«Привет»0123456789;#")) {
        EXPECT_NE(baked.find(c), nullptr) << static_cast<unsigned>(c);
    }
    EXPECT_EQ(baked.find(U'\n'), nullptr);

    // The alias is the colon's very glyph; the coin is a picture of the library's symbol, in colour.
    const auto* colon = baked.find(U':');
    const auto* semicolon = baked.find(U';');
    EXPECT_EQ(semicolon->width, colon->width);
    EXPECT_EQ(semicolon->height, colon->height);
    auto page = decodePicture(readFile(assets() / baked.pages.at(0)).value());
    const auto* coin = baked.find(U'#');
    // The coin's circle covers the middle of its symbol, so this pixel is pure #ffdc2e. Blue tells
    // it from a letter: 2e here, against 71 to ff in the fill and 17 in the ink.
    const auto* middle = page.pixel(coin->x + coin->width / 2, coin->y + coin->height / 2);
    EXPECT_EQ(middle[0], 0xff);
    EXPECT_EQ(middle[2], 0x2e);
}

TEST_F(FontBakerTest, LettersHaveInkRoundAFillGradedDownwards) {
    ASSERT_THAT(bake().errors, testing::IsEmpty());
    auto baked = font();
    auto page = decodePicture(readFile(assets() / baked.pages.at(0)).value());
    const auto* l = baked.find(U'I');  // a plain upright stroke
    int x = l->x + l->width / 2;
    // Down the middle of the stroke: ink at the very top, then fill that darkens towards the baseline.
    int firstOpaque = l->y;
    while (page.pixel(x, firstOpaque)[3] < 200) ++firstOpaque;
    // The loop has skipped the half-transparent pixels of the smoothed edge. Ink has red 3a and
    // the fill has ff from top to bottom, so a value under 80 means ink.
    const auto* edge = page.pixel(x, firstOpaque);
    EXPECT_LT(edge[0], 0x80);
    const auto* high = page.pixel(x, l->y + l->height / 4);
    // base - yOffset is the baseline counted from the glyph's top, and adding y gives its row on
    // the page; 6 rows higher is still inside the fill. Blue is compared because only green and
    // blue fall from #ffffff to #ffd271.
    const auto* low = page.pixel(x, baked.base - l->yOffset + l->y - 6);
    EXPECT_GT(high[2], low[2]);

    EXPECT_GE(l->xAdvance, 1);
    EXPECT_GT(baked.lineHeight, baked.size);
}

TEST_F(FontBakerTest, BakesAgainOnlyWhenItsSourcesChange) {
    ASSERT_THAT(bake().errors, testing::IsEmpty());
    // Nothing was written between the two bakes, so the report must call the font up to date; the
    // changed locale below must then bring a real bake with the new letter.
    EXPECT_THAT(bake().fonts, testing::ElementsAre(HasSubstr("up to date")));
    locale("<locale><a>Grüße Ω</a></locale>");
    auto report = bake();
    EXPECT_THAT(report.fonts, testing::ElementsAre(HasSubstr("characters on 1 page")));
    EXPECT_NE(font().find(U'Ω'), nullptr);
}

TEST_F(FontBakerTest, ACharacterNoFaceDrawsFailsNamingItAndItsFile) {
    locale("<locale><a>Hello 漢字</a></locale>");
    auto report = bake();
    // Both 漢 and 字 are undrawable, yet they share one error for the font.
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_THAT(report.errors[0], HasSubstr("font \"sample\": no outline font of it (Comfortaa-Bold.ttf) draws"));
    EXPECT_THAT(report.errors[0], HasSubstr("U+6F22 \"漢\" (from xx_XX.xml)"));
    // The fixture does not bake by itself, so a file here could only come from the failed bake.
    EXPECT_FALSE(std::filesystem::exists(assets() / "sample.fnt"));
}

TEST(FontRecipe, FaultsNameTheFontAndTheKey) {
    struct Case {
        std::string toml, message;
    };
    // Each recipe has one fault, so that the message can be tied to it. For example, U+0050-U+0040
    // runs backwards, strokes is a misspelt key that must be refused and not ignored, and the last
    // is broken TOML, where the message must carry the file name given to parse.
    std::vector<Case> cases{
        {"[f]\nsize = 32\nfill = [\"#fff000\"]", "font \"f\": faces must name at least one outline font"},
        {"[f]\nfaces = [\"a.ttf\"]\nfill = [\"#fff000\"]", "size is missing"},
        {"[f]\nfaces = [\"a.ttf\"]\nsize = 4\nfill = [\"#fff000\"]", "size must be a number from 8 to 256"},
        {"[f]\nfaces = [\"a.ttf\"]\nsize = 32\nfill = [\"gold\"]", "fill has \"gold\", not a colour"},
        {"[f]\nfaces = [\"a.ttf\"]\nsize = 32\nfill = [\"#fff000\"]\nranges = [\"U+0050-U+0040\"]",
         "ends before it begins"},
        {"[f]\nfaces = [\"a.ttf\"]\nsize = 32\nfill = [\"#fff000\"]\naliases = { \";\" = \"::\" }",
         "not a single character"},
        {"[f]\nfaces = [\"a.ttf\"]\nsize = 32\nfill = [\"#fff000\"]\nstrokes = 0.2", "strokes is no key of a font"},
        {"[f]\nfaces = [\"a.ttf\"\n", "fonts.toml:"},
    };
    for (const auto& c : cases) {
        try {
            FontRecipe::parse(c.toml, "fonts.toml");
            // Reached only when parse accepts the faulty recipe; the loop then goes on to the next
            // case.
            ADD_FAILURE() << "no fault for " << c.toml;
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.toml;
        }
    }
}

}  // namespace
