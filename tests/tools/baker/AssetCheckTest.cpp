/*
 * Bakes two pictures and one font into a temporary folder, then runs checkAssets over the sources
 * and the baked files and compares the faults it lists. The fixture bakes once for each test. A
 * test then rewrites a source or deletes a baked file without baking again, so that sources and
 * bake disagree in a known way.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/tools/baker/BakerFixture.h"
#include "tools/baker/AssetCheck.h"
#include "tools/baker/FontBaker.h"
#include "tools/baker/PictureBaker.h"

using namespace baker;
using testing::HasSubstr;

namespace {

class AssetCheckTest : public testing::Test, public BakerFixture {
protected:
    // A constructor cannot hold the fatal ASSERT_ macros, so a failed bake is only recorded by
    // EXPECT_THAT and the test body still runs.
    AssetCheckTest() {
        table("items\tred\t12\t12\tdisc.svg\tcolour=#ff0000\nloose\tback\t12\t12\tdisc.svg\tcolour=#00ff00\n");
        write("fonts.toml",
              "[plain]\nfaces = [\"Comfortaa-Bold.ttf\"]\nsize = 16\nfill = [\"#ffffff\"]\n"
              "locales = [\"xx_XX\"]\n");
        write("locale/xx_XX.xml", "<locale><a>Ça</a></locale>");
        EXPECT_THAT(PictureBaker({pictures(), assets(), cache(), {}, 1}).bake().errors, testing::IsEmpty());
        FontBakeOptions fonts;
        fonts.recipes = folder.path() / "fonts.toml";
        fonts.locale = folder.path() / "locale";
        fonts.output = assets();
        fonts.cache = cache();
        EXPECT_THAT(FontBaker(fonts).bake().errors, testing::IsEmpty());
    }

    std::vector<std::string> check() const {
        return checkAssets({pictures(), folder.path() / "fonts.toml", folder.path() / "locale", assets()});
    }
};

TEST_F(AssetCheckTest, PassesABakeOfTheSameSources) {
    EXPECT_THAT(check(), testing::IsEmpty());
}

TEST_F(AssetCheckTest, NamesEveryPictureAndCharacterTheSourcesHaveAndTheBakeLacks) {
    // The rows of red and back are unchanged, so red gives no fault, while deleting back.png gives
    // two: the file itself and its picture in loose.xml.
    table(
        "items\tred\t12\t12\tdisc.svg\tcolour=#ff0000\nitems\tblue\t12\t12\tdisc.svg\tcolour=#0000ff\n"
        "menu\tmap\t12\t12\tdisc.svg\tcolour=#0000ff\nloose\tback\t12\t12\tdisc.svg\tcolour=#00ff00\n"
        "loose\tfront\t12\t12\tdisc.svg\tcolour=#00ff00\n");
    write("locale/xx_XX.xml", "<locale><a>Çaß</a></locale>");
    std::filesystem::remove(assets() / "back.png");
    EXPECT_THAT(check(), testing::UnorderedElementsAre(
                             "picture \"blue\" (art/disc.svg) is not in items.xml", "menu.xml is not baked",
                             "picture \"map\" (art/disc.svg) is not in menu.xml", "back.png is not baked",
                             "picture \"back\" (art/disc.svg) is not in loose.xml",
                             "picture \"front\" (art/disc.svg) is not in loose.xml",
                             HasSubstr("plain.fnt lacks U+00DF \"ß\" (from xx_XX.xml)")));
}

TEST_F(AssetCheckTest, NamesAPictureBakedAtAnotherSize) {
    // The fixture baked red's 12 x 12 row at 24 x 24 px. With @scale=1 the same row asks for 12 x
    // 12 px, so the old bake no longer fits it.
    table("items\tred\t12\t12\tdisc.svg\tcolour=#ff0000;@scale=1\nloose\tback\t12\t12\tdisc.svg\tcolour=#00ff00\n");
    EXPECT_THAT(check(), testing::ElementsAre(HasSubstr("is 24 x 24 px in items.xml, the table asks for 12 x 12")));
}

}  // namespace
