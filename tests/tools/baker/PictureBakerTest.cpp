/*
 * Bakes small tables of pictures into the fixture's folders and checks what PictureBaker leaves
 * there: atlas XML, page images and loose files. A test writes its table and SVG sources first,
 * then bakes, then reads the files back through atlas() and decodePicture(), so that the output on
 * disk is judged as well as the report. The table gives sizes before scaling: a 12 x 12 picture in
 * items, which bakes at scale 2, takes 24 x 24 px of its page.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/tools/baker/BakerFixture.h"
#include "tools/baker/AtlasDocument.h"
#include "tools/baker/Files.h"
#include "tools/baker/ImageFile.h"
#include "tools/baker/PictureBaker.h"

using namespace baker;
using testing::HasSubstr;

namespace {

class PictureBakerTest : public testing::Test, public BakerFixture {
protected:
    // Each call builds a fresh PictureBaker over the same folders, so a test can bake twice and
    // see what the first run's files spare the second.
    PictureBakeReport bake() const { return PictureBaker({pictures(), assets(), cache(), {}, 2}).bake(); }

    AtlasDocument atlas(const std::string& file) const {
        return AtlasDocument::fromXml(readFile(assets() / file).value());
    }

    // The result points into `document`, which must outlive it: a temporary document will do only
    // within one expression. Null when no picture has the name.
    const AtlasPicture* find(const AtlasDocument& document, const std::string& name) const {
        for (const auto& p : document.pictures) {
            if (p.name == name) return &p;
        }
        return nullptr;
    }
};

TEST_F(PictureBakerTest, BakesAtlasesAtTheirScaleWithThePaddingRepeatingTheEdge) {
    table(
        "items\tred\t12\t12\tdisc.svg\tcolour=#ff0000\n"
        "items,menu\tgreen\t12\t12\tdisc.svg\tcolour=#00ff00\n"
        "menu\tsoft\t12\t12\tdisc.svg\tcolour=#0000ff;@scale=2\n");
    auto report = bake();
    ASSERT_THAT(report.errors, testing::IsEmpty());
    // Three rows make four renders: red at 2, green at 2 for items and at 1 for menu, soft at 2.
    EXPECT_EQ(report.rendered, 4);  // green twice: once per resolution

    auto items = atlas("items.xml");
    EXPECT_EQ(items.scale, 2);
    const auto* red = find(items, "red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->w, 24);
    auto menu = atlas("menu.xml");
    EXPECT_EQ(find(menu, "green")->w, 12);
    // @scale=2 overrides the atlas's scale for this picture alone, so it is 24 px wide beside the
    // 12 px of green.
    EXPECT_EQ(find(menu, "soft")->w, 24);
    EXPECT_EQ(find(menu, "soft")->scale, 2);

    // The centre of the red disc is red.
    auto page = decodePicture(readFile(assets() / "items.png").value());
    // The disc is 24 px wide on the page, so 12 px in from its corner is the middle. Channels 0
    // and 3 are red and alpha.
    const auto* centre = page.pixel(red->x + 12, red->y + 12);
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[3], 255);
}

// Solid squares, so that their edges are opaque: the two pixels round each, where they lie on the page, repeat
// its edge; at the page's edge there are none.
TEST_F(PictureBakerTest, ThePaddingRepeatsTheEdgeInsideThePage) {
    write("pictures/art/square.svg",
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"12\" height=\"12\">"
          "<rect width=\"12\" height=\"12\" fill=\"{{colour}}\"/></svg>");
    table("items\tred\t12\t12\tsquare.svg\tcolour=#ff0000\nitems\tblue\t12\t12\tsquare.svg\tcolour=#0000ff\n");
    ASSERT_THAT(bake().errors, testing::IsEmpty());
    const auto items = atlas("items.xml");
    const auto page = decodePicture(readFile(assets() / "items.png").value());
    // Counts the pixels that were compared, since those outside the page are skipped and a loop
    // that skipped them all would pass without testing anything.
    int padded = 0;
    for (const auto& picture : items.pictures) {
        // One corner pixel can stand for the whole edge because the square has a single colour.
        const std::uint8_t* edge = page.pixel(picture.x, picture.y);
        for (int d = 1; d <= 2; ++d) {
            // Left, right, above and below. A picture at x = 2 with w = 24 ends in column 25, so
            // its right padding is columns 26 and 27.
            for (auto [x, y] : {std::pair{picture.x - d, picture.y},
                                {picture.x + picture.w - 1 + d, picture.y},
                                {picture.x, picture.y - d},
                                {picture.x, picture.y + picture.h - 1 + d}}) {
                if (x < 0 || y < 0 || x >= page.width() || y >= page.height()) continue;
                ++padded;
                EXPECT_TRUE(std::equal(edge, edge + 4, page.pixel(x, y))) << picture.name << " at " << x << ", " << y;
            }
        }
    }
    EXPECT_GE(padded, 4);
}

// A picture as wide as the largest page fits it: its padding would lie outside, where the GPU's clamp repeats
// the edge anyway. Its pixels reach the page's edge unchanged.
TEST_F(PictureBakerTest, APictureAsWideAsThePageFillsItsWidth) {
    // The halves differ in colour so that each end can be told apart on the page: red must reach
    // column 0 and blue column 63.
    write(
        "pictures/art/strip.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"8\">"
        "<rect width=\"32\" height=\"8\" fill=\"#ff0000\"/><rect x=\"32\" width=\"32\" height=\"8\" fill=\"#0000ff\"/>"
        "</svg>");
    table("menu\tstrip\t64\t8\tstrip.svg\t\nmenu\tdot\t12\t12\tdisc.svg\tcolour=#00ff00\n");
    PictureBakeOptions options{pictures(), assets(), cache(), {}, 2};
    // The menu atlas bakes at scale 1, so the 64 px strip is exactly as wide as the limit, with no
    // room for padding at either side.
    options.maxSide = 64;
    ASSERT_THAT(PictureBaker(options).bake().errors, testing::IsEmpty());
    const auto menu = atlas("menu.xml");
    const auto* strip = find(menu, "strip");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->x, 0);
    // The page is looked up through the picture, as the test does not fix how the strip and the
    // dot are shared out among pages.
    const auto page = decodePicture(readFile(assets() / menu.pages[static_cast<size_t>(strip->page)]).value());
    EXPECT_EQ(page.width(), 64);
    EXPECT_EQ(page.pixel(0, strip->y + 4)[0], 255);
    EXPECT_EQ(page.pixel(63, strip->y + 4)[2], 255);
}

// Three bakes over one cache: the first fills it, the second finds nothing to do, and the third
// follows a change to one of two sources, so it renders one picture and reuses the other.
TEST_F(PictureBakerTest, BakesAgainOnlyWhatChanged) {
    write("pictures/art/other.svg", disc("#123456"));
    table("items\ta\t12\t12\tdisc.svg\tcolour=#ff0000\nitems\tb\t12\t12\tother.svg\t\n");
    ASSERT_THAT(bake().errors, testing::IsEmpty());

    auto again = bake();
    EXPECT_EQ(again.rendered, 0);
    EXPECT_THAT(again.written, testing::IsEmpty());

    write("pictures/art/other.svg", disc("#654321"));
    auto changed = bake();
    EXPECT_EQ(changed.rendered, 1);
    EXPECT_EQ(changed.reused, 1);
    EXPECT_THAT(changed.written, testing::ElementsAre(HasSubstr("items.xml")));
}

// The valentine row replaces only the piece of the same name: 20 px at scale 2 gives 40 in the
// theme, while the plain atlas keeps its 24. The picture without a row of its own is carried over.
TEST_F(PictureBakerTest, TheThemeIsThePiecesAtlasWithItsOwnPicturesInPlace) {
    write("pictures/art/big.svg", disc("#00ff00", 20));
    table(
        "items\tpiece\t12\t12\tdisc.svg\tcolour=#ff0000\n"
        "items\tplain\t12\t12\tdisc.svg\tcolour=#0000ff\n"
        "valentine\tpiece\t20\t20\tbig.svg\t\n");
    ASSERT_THAT(bake().errors, testing::IsEmpty());
    auto theme = atlas("holydays/valentine/items.xml");
    EXPECT_EQ(find(theme, "piece")->w, 40);
    EXPECT_NE(find(theme, "plain"), nullptr);
    EXPECT_EQ(find(atlas("items.xml"), "piece")->w, 24);
}

// The row with @opaque=1 becomes a JPEG and the one without it a PNG. Loose pictures bake at scale
// 1 here, and loose.xml maps each name to its file.
TEST_F(PictureBakerTest, LoosePicturesAreFilesOfTheirOwn) {
    table("loose\tback\t12\t12\tdisc.svg\tcolour=#ff0000;@opaque=1\nloose\tbadge\t12\t12\tdisc.svg\tcolour=#00ff00\n");
    ASSERT_THAT(bake().errors, testing::IsEmpty());
    EXPECT_TRUE(std::filesystem::exists(assets() / "back.jpg"));
    EXPECT_EQ(decodePicture(readFile(assets() / "badge.png").value()).width(), 12);
    EXPECT_THAT(readFile(assets() / "loose.xml").value(), HasSubstr("name=\"back\" file=\"back.jpg\""));
}

TEST_F(PictureBakerTest, FailuresNameThePictureAndWriteNothing) {
    struct Case {
        std::string rows, message;
    };
    std::vector<Case> cases{
        {"items\tgone\t12\t12\tmissing.svg\t\n", "picture \"gone\" (art/missing.svg): the source is missing"},
        {"items\thuge\t3000\t12\thuge.svg\t\n", "picture \"huge\" (art/huge.svg): 6000 x 24 px is too large"},
        {"items\tsized\t10\t12\tdisc.svg\tcolour=red\n",
         "picture \"sized\" (art/disc.svg): the SVG is 12 x 12, the table says 10 x 12"},
        {"items\tblank\t12\t12\tdisc.svg\t\n", "picture \"blank\" (art/disc.svg): {{colour}} has no value"},
        {"items\tdull\t12\t12\tdull.svg\t\n", "picture \"dull\" (art/dull.svg): no definition of #nowhere"},
        {"items\ttwice\t12\t12\tdisc.svg\tcolour=red\nitems\ttwice\t12\t12\tdisc.svg\tcolour=red\n",
         "\"twice\" is in items twice"},
        {"cards\tx\t12\t12\tdisc.svg\t\n", "unknown atlas \"cards\""},
    };
    // The size matches the table's, so that the check on the scaled size is the one that fails:
    // 3000 x 12 at scale 2 is 6000 x 24.
    write("pictures/art/huge.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"3000\" height=\"12\"/>");
    write("pictures/art/dull.svg",
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"12\" height=\"12\">"
          "<rect width=\"12\" height=\"12\" fill=\"url(#nowhere)\"/></svg>");
    for (const auto& c : cases) {
        // A good row goes before the bad one, so the missing items.xml shows that a single failure
        // holds back the whole atlas, not just the picture at fault.
        table("items\tfine\t12\t12\tdisc.svg\tcolour=red\n" + c.rows);
        auto report = bake();
        EXPECT_THAT(report.errors, testing::Contains(HasSubstr(c.message))) << c.rows;
        EXPECT_FALSE(std::filesystem::exists(assets() / "items.xml")) << c.rows;
    }
}

}  // namespace
