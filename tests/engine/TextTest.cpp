// Bitmap text: UTF-8, the font file, and laying text out in a box: wrapping (also without blanks), kerning,
// alignment and shrinking to fit.
#include <gtest/gtest.h>

#include "engine/display/TextField.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

using namespace engine;
using namespace engine::text;

namespace {
// Every glyph 10 wide on a line of 20, at size 20; "AV" kerns by -2.
FontPtr testFont() {
    auto page = Texture::fromPixels(64, 64, std::vector<uint8_t>(64 * 64 * 4, 255));
    auto font = std::make_shared<BitmapFont>("test", 20, 20, 16);
    for (char32_t c : std::u32string(U"ABCDEFGHIJKLMNOPQRSTUVWXYZ?.日本語です。、")) {
        font->addGlyph({c, page.sub({0, 0, 8, 16}), 1, 2, 10});
    }
    font->addGlyph({U' ', {}, 0, 0, 5});
    font->addKerning(U'A', U'V', -2);
    return font;
}

std::vector<std::u32string> linesOf(const Layout& layout, std::u32string_view text) {
    // The glyphs in order, split where the line changes; text without blanks keeps one glyph per character.
    std::vector<std::u32string> lines;
    size_t k = 0;
    for (auto& g : layout.glyphs) {
        while (k < text.size() && text[k] == U' ') ++k;
        if (size_t(g.line) >= lines.size()) lines.resize(size_t(g.line) + 1);
        lines[size_t(g.line)] += text[k++];
    }
    return lines;
}
}  // namespace

TEST(Utf8, DecodesAndMendsBrokenSequences) {
    EXPECT_EQ(decodeUtf8("a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x8D\xA3"), U"aé日🍣");
    EXPECT_EQ(decodeUtf8("a\xE6\x97"
                         "b"),
              U"a\uFFFDb");                                  // cut short
    EXPECT_EQ(decodeUtf8("\xC0\xAF\xFF"), U"\uFFFD\uFFFD");  // overlong, then a byte that starts nothing
    EXPECT_EQ(decodeUtf8("\xED\xA0\x80"), U"\uFFFD");        // a surrogate
    EXPECT_EQ(encodeUtf8(U"aé日🍣"), "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x8D\xA3");
    EXPECT_TRUE(breaksAnywhere(U'日'));
    EXPECT_TRUE(breaksAnywhere(U'す'));
    EXPECT_FALSE(breaksAnywhere(U'é'));
}

TEST(BitmapFont, ReadsBothFormsAtTheirScale) {
    auto page = Texture::fromPixels(128, 64, std::vector<uint8_t>(128 * 64 * 4, 255));
    std::string fnt =
        "info face=\"Gold Face\" size=48 bold=0\n"
        "common lineHeight=60 base=44 scaleW=128 scaleH=64 pages=1 scale=2\r\n"
        "page id=0 file=\"gold.png\"\n"
        "chars count=2\n"
        "char id=65   x=2 y=4 width=30 height=36 xoffset=-2 yoffset=8 xadvance=28 page=0 chnl=15\n"
        "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=12 page=0\n"
        "kerning first=65 second=65 amount=-4\n";
    EXPECT_EQ(BitmapFont::pageFiles(fnt), std::vector<std::string>{"gold.png"});
    std::string error;
    auto font = BitmapFont::parse(
        fnt, [&](const std::string& f) { return f == "gold.png" ? page : Texture(); }, error);
    ASSERT_TRUE(font) << error;
    EXPECT_EQ(font->face(), "Gold Face");
    EXPECT_FLOAT_EQ(font->size(), 24);
    EXPECT_FLOAT_EQ(font->lineHeight(), 30);
    const Glyph* a = font->glyph(U'A');
    ASSERT_TRUE(a);
    EXPECT_FLOAT_EQ(a->texture.width(), 15);
    EXPECT_EQ(a->texture.region(), (Rect{2, 4, 30, 36}));
    EXPECT_FLOAT_EQ(a->xAdvance, 14);
    EXPECT_FLOAT_EQ(font->kerning(U'A', U'A'), -2);
    EXPECT_FALSE(font->glyph(U' ')->texture);
    // The same font in the XML form.
    std::string xml =
        "<?xml version=\"1.0\"?>\n<font><info face=\"Gold Face\" size=\"48\"/>"
        "<common lineHeight=\"60\" base=\"44\" scale=\"2\"/><pages><page id=\"0\" file=\"gold.png\"/></pages>"
        "<chars count=\"1\"><char id=\"65\" x=\"2\" y=\"4\" width=\"30\" height=\"36\" xoffset=\"-2\" "
        "yoffset=\"8\" xadvance=\"28\" page=\"0\"/></chars>"
        "<kernings count=\"1\"><kerning first=\"65\" second=\"65\" amount=\"-4\"/></kernings></font>";
    EXPECT_EQ(BitmapFont::pageFiles(xml), std::vector<std::string>{"gold.png"});
    auto same = BitmapFont::parse(
        xml, [&](const std::string& f) { return f == "gold.png" ? page : Texture(); }, error);
    ASSERT_TRUE(same) << error;
    EXPECT_FLOAT_EQ(same->glyph(U'A')->xAdvance, 14);
    EXPECT_FLOAT_EQ(same->kerning(U'A', U'A'), -2);
    EXPECT_FLOAT_EQ(same->lineHeight(), 30);
    // Faults name their line.
    struct Case {
        std::string text, says;
    };
    for (const Case& c : std::vector<Case>{
             {"common lineHeight=1 base=1\npage id=0 file=\"other.png\"\n", "line 2: page other.png is missing"},
             {"common lineHeight=1 base=1\npage id=0 file=\"gold.png\"\nchar id=66 x=120 y=0 width=30 height=4 "
              "xoffset=0 yoffset=0 xadvance=1\n",
              "line 3: character 66 lies outside its page"},
             {"page id=0 file=\"../../etc/passwd\"\n", "line 1"},
             {"info face=x\n", "no common line"},
             {"<font><common lineHeight=\"1\" base=\"1\"/><chars><char id=\"65\" x=\"0\"/></chars></font>", "<char> 2"},
             {"<atlas/>", "not <font>"},
             // Numbers that name no character or no page are refused, not cut to whatever they cast to.
             {"common lineHeight=1 base=1\nkerning first=65 second=-86 amount=2\n", "line 2: a kerning needs"},
             {"common lineHeight=1 base=1\nkerning first=65 second=1e30 amount=2\n", "line 2: a kerning needs"},
             {"common lineHeight=1 base=1\npage id=0 file=\"gold.png\"\nchar id=66 x=0 y=0 width=1 height=1 "
              "xoffset=0 yoffset=0 xadvance=1 page=3e12\n",
              "line 3: the character's page is not listed"},
         }) {
        error.clear();
        EXPECT_FALSE(BitmapFont::parse(
            c.text, [&](const std::string& f) { return f == "gold.png" ? page : Texture(); }, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(TextLayout, WrapsAtBlanksOrBetweenKanjiButNotBeforeTheirFullStop) {
    auto font = testFont();
    TextFormat f;
    f.hAlign = HAlign::Left;
    f.vAlign = VAlign::Top;
    std::u32string words = U"AB CDE FGHIJKL";
    auto l = layoutText(*font, words, 45, 0, f);
    EXPECT_EQ(linesOf(l, words), (std::vector<std::u32string>{U"AB", U"CDE", U"FGHI", U"JKL"}));
    EXPECT_FLOAT_EQ(l.glyphs[2].y, 20 + 2);  // second line, glyph offset 2
    // Japanese has no blanks: any two characters part, but a line never starts with 。 or 、.
    std::u32string jp = U"日本語です。日本";
    l = layoutText(*font, jp, 50, 0, f);
    EXPECT_EQ(linesOf(l, jp), (std::vector<std::u32string>{U"日本語で", U"す。日本"}));
    // Newlines, a missing character as '?', kerning.
    std::u32string mixed = U"AV\nA\u00e9";
    l = layoutText(*font, mixed, 0, 0, f);
    ASSERT_EQ(l.glyphs.size(), 4u);
    EXPECT_FLOAT_EQ(l.glyphs[1].x, 1 + 10 - 2);
    EXPECT_EQ(l.glyphs[3].glyph, font->glyph(U'?'));
    f.kerning = false;
    EXPECT_FLOAT_EQ(layoutText(*font, mixed, 0, 0, f).glyphs[1].x, 1 + 10);
}

TEST(TextLayout, JapaneseLinesKeepTheirMarksAndShareTheTextEvenly) {
    // Every character 10 wide, so that a box of 50 holds five.
    auto page = Texture::fromPixels(64, 64, std::vector<uint8_t>(64 * 64 * 4, 255));
    auto font = std::make_shared<BitmapFont>("test", 20, 20, 16);
    const std::u32string used =
        U"あいうえおかきくけこさしすっーゃ〜」「“、。！ABCDEFKO3このお寿司を右に動かして同じものをつそろえよう"
        U"れで完了自分プレイみ";
    for (char32_t c : used) font->addGlyph({c, page.sub({0, 0, 8, 16}), 1, 2, 10});
    font->addGlyph({U' ', {}, 0, 0, 5});
    TextFormat f;
    f.hAlign = HAlign::Left;
    struct Case {
        std::u32string text;
        float width;
        std::vector<std::u32string> lines;
    };
    const Case cases[] = {
        // No line begins with a small kana, a long-vowel mark or a closing mark: the one before goes down too.
        {U"あいうえおっかきく", 50, {U"あいうえ", U"おっかきく"}},
        {U"あいうえおゃかきく", 50, {U"あいうえ", U"おゃかきく"}},
        {U"あいうえおーかきく", 50, {U"あいうえ", U"おーかきく"}},
        {U"あいうえお」かきく", 50, {U"あいうえ", U"お」かきく"}},
        {U"あいうえお！かきく", 50, {U"あいうえ", U"お！かきく"}},
        {U"あいうえお〜かきく", 50, {U"あいうえ", U"お〜かきく"}},
        // No line ends with an opening mark: it goes down with what it opens.
        {U"あいうえ「おかきく", 50, {U"あいうえ", U"「おかきく"}},
        {U"あいうえ“おかきく", 50, {U"あいうえ", U"“おかきく"}},
        // Lines of even length rather than full ones and a letter alone at the end.
        {U"あいうえおかきくけこさ", 100, {U"あいうえおか", U"きくけこさ"}},
        {U"このお寿司を右に動かして、同じものを3つそろえよう！",
         170,
         {U"このお寿司を右に動かして、", U"同じものを3つそろえよう！"}},
        // A line ends after a clause where one ends near its end, but not to leave most of it empty.
        {U"これで完了！さあ、自分でプレイしてみよう。", 170, {U"これで完了！さあ、", U"自分でプレイしてみよう。"}},
        {U"あ、いうえおかきくけこさしす", 100, {U"あ、いうえおか", U"きくけこさしす"}},
        // A word of a script with blanks is never split to even the lines out.
        {U"あFACEBOOKいう", 100, {U"あFACEBOOK", U"いう"}},
        // Text that fits stays on one line; text with blanks fills its lines as before.
        {U"あいうえお", 50, {U"あいうえお"}},
        {U"ABCDE ABCDE A", 110, {U"ABCDEABCDE", U"A"}},
    };
    for (const Case& c : cases) {
        const Layout l = layoutText(*font, c.text, c.width, 0, f);
        EXPECT_EQ(linesOf(l, c.text), c.lines) << encodeUtf8(c.text);
        EXPECT_TRUE(l.fits) << encodeUtf8(c.text);
    }
}

TEST(TextLayout, AlignsAndShrinksToFit) {
    auto font = testFont();
    TextFormat f;  // centred both ways
    auto l = layoutText(*font, U"ABCD", 100, 60, f);
    EXPECT_FLOAT_EQ(l.textBounds.x, 30);
    EXPECT_FLOAT_EQ(l.textBounds.y, 20);
    f.hAlign = HAlign::Right;
    f.vAlign = VAlign::Bottom;
    l = layoutText(*font, U"ABCD", 100, 60, f);
    EXPECT_FLOAT_EQ(l.textBounds.right(), 100);
    EXPECT_FLOAT_EQ(l.textBounds.bottom(), 60);
    // Too long for one line of 100 × 20: without shrinking it overflows, with it the size drops until it fits.
    f.wordWrap = false;
    l = layoutText(*font, U"ABCDEFGHIJKLMNOP", 100, 20, f);
    EXPECT_FALSE(l.fits);
    f.autoScale = true;
    l = layoutText(*font, U"ABCDEFGHIJKLMNOP", 100, 20, f);
    EXPECT_TRUE(l.fits);
    EXPECT_LT(l.size, 20 * 100.0f / 160 + 0.01f);
    EXPECT_GT(l.size, 20 * 100.0f / 160 - 0.2f);
    EXPECT_LE(l.textBounds.width, 100.01f);
    // A field lays out again after a change, and draws only what has a picture.
    auto field = std::make_shared<TextField>(100, 20, "AB CD", font, 20);
    EXPECT_EQ(field->layout().glyphs.size(), 4u);
    field->setText("A");
    EXPECT_EQ(field->layout().glyphs.size(), 1u);
}
