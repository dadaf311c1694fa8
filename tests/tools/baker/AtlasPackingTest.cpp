/*
 * Checks how rectangles are laid out on atlas pages and how the resulting atlas is written to XML
 * and read back. The packing tests look at properties (inside the page, no overlap, number and
 * area of pages) and not at exact places, so the packer may choose other places without failing
 * them. Each rectangle is compared with those before it, which covers every pair once.
 */
#include <random>

#include <gtest/gtest.h>

#include "tools/baker/AtlasDocument.h"
#include "tools/baker/RectPacker.h"

using namespace baker;

namespace {

// The comparisons are strict, so rectangles that only touch do not overlap: with a at x 0, 10
// wide, and b at x 10, the test 10 < 0 + 10 is false.
bool overlap(PackPlace a, PackSize as, PackPlace b, PackSize bs) {
    return a.page == b.page && a.x < b.x + bs.width && b.x < a.x + as.width && a.y < b.y + bs.height &&
           b.y < a.y + as.height;
}

TEST(RectPacker, PlacesEveryRectangleOnAPageWithoutOverlapGoingOnToMorePages) {
    // The fixed seed repeats the same sizes on each run with one standard library. Another library
    // may draw other sizes, so the checks below must hold for any sides from 4 to 300.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> side(4, 300);
    for (int count : {1, 40, 400}) {
        std::vector<PackSize> sizes(static_cast<std::size_t>(count));
        for (auto& s : sizes) s = {side(random), side(random)};
        auto packing = RectPacker::pack(sizes, 1024);
        ASSERT_EQ(packing.places.size(), sizes.size());
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const auto& place = packing.places[i];
            // Fatal, because the next line uses the page number as an index.
            ASSERT_LT(place.page, static_cast<int>(packing.pages.size()));
            const auto& page = packing.pages[static_cast<std::size_t>(place.page)];
            EXPECT_LE(place.x + sizes[i].width, page.width);
            EXPECT_LE(place.y + sizes[i].height, page.height);
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(overlap(place, sizes[i], packing.places[j], sizes[j])) << i << " and " << j;
            }
        }
        // Sides average 152, so 400 rectangles cover about 9.2 million pixels, far more than the
        // 1.05 million of one 1024 x 1024 page.
        if (count == 400) {
            EXPECT_GT(packing.pages.size(), 1u);
        }
        // One rectangle is at most 300 x 300, so its page must shrink well below the 1024 limit.
        if (count == 1) {
            EXPECT_LE(packing.pages[0].width * packing.pages[0].height, 512 * 512);
        }
    }
}

// The overhang counts at both edges: with 2, a place may start at -2 and end 2 beyond the page.
void expectInside(const Packing& packing, const std::vector<PackSize>& sizes, int overhang) {
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const auto& place = packing.places[i];
        const PackSize page = packing.pages[static_cast<std::size_t>(place.page)];
        EXPECT_GE(place.x, -overhang);
        EXPECT_GE(place.y, -overhang);
        EXPECT_LE(place.x + sizes[i].width, page.width + overhang);
        EXPECT_LE(place.y + sizes[i].height, page.height + overhang);
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(overlap(place, sizes[i], packing.places[j], sizes[j]));
    }
}

TEST(RectPacker, RectanglesMayHangOverThePageEdgeByTheOverhangOnly) {
    // A strip as wide as the page, with its padding of 2 round it, under a smaller padded picture.
    const std::vector<PackSize> sizes = {{2052, 68}, {300, 900}};
    // 2052 is wider than 2048, but with an overhang of 2 on each side the room is 2048 + 2 * 2 =
    // 2052, an exact fit.
    EXPECT_FALSE(RectPacker::fits(sizes[0], 2048));
    EXPECT_TRUE(RectPacker::fits(sizes[0], 2048, 2));
    const auto packing = RectPacker::pack(sizes, 2048, 2);
    ASSERT_EQ(packing.pages.size(), 1u);
    EXPECT_EQ(packing.pages[0].width, 2048);
    // Stacked, the two need 68 + 900 = 968 rows, which 1024 holds.
    EXPECT_EQ(packing.pages[0].height, 1024);
    expectInside(packing, sizes, 2);
}

// A map page's border: two strips as wide as the page and two tall sides would leave most of one page empty.
TEST(RectPacker, LongRectanglesGoOnAPageOfTheirOwnWhenThatSavesAQuarter) {
    // On one page, a side under both strips would need 68 + 68 + 964 = 1100 rows, more than 1024
    // even with the overhang. The limit below is half of a 2048 x 2048 page, summed over both
    // pages.
    const std::vector<PackSize> sizes = {{2052, 68}, {1924, 68}, {68, 964}, {68, 964}, {354, 389}, {484, 104}};
    const auto packing = RectPacker::pack(sizes, 4096, 2);
    ASSERT_EQ(packing.pages.size(), 2u);
    std::int64_t area = 0;
    for (const PackSize page : packing.pages) area += std::int64_t(page.width) * page.height;
    EXPECT_LE(area, 2048 * 2048 / 2);
    EXPECT_EQ(packing.places[0].page, packing.places[1].page);
    EXPECT_NE(packing.places[0].page, packing.places[4].page);
    expectInside(packing, sizes, 2);
    // Small ones stay together on one page.
    EXPECT_EQ(RectPacker::pack({{100, 100}, {200, 50}, {60, 300}}, 4096).pages.size(), 1u);
}

TEST(AtlasDocument, ReadsBackWhatItWritesOnOneOrSeveralPages) {
    for (int pages : {1, 2}) {
        AtlasDocument document;
        document.scale = 2;
        for (int page = 0; page < pages; ++page) document.pages.push_back(AtlasDocument::pageFile("items", page));
        // The ampersand must survive XML escaping, and the second picture's scale of 1 must not be
        // replaced by the document's 2. That picture sits on the last page: 0 in the first round,
        // 1 in the second.
        document.pictures = {{"a&b", 0, 2, 3, 40, 50, 2}, {"soft", pages - 1, 60, 2, 10, 10, 1}};
        auto back = AtlasDocument::fromXml(document.toXml());
        EXPECT_EQ(back.pages, document.pages);
        ASSERT_EQ(back.pictures.size(), 2u);
        EXPECT_EQ(back.pictures[0].name, "a&b");
        EXPECT_EQ(back.pictures[0].h, 50);
        EXPECT_EQ(back.pictures[1].page, pages - 1);
        EXPECT_EQ(back.pictures[1].scale, 1);
        EXPECT_EQ(back.pictures[0].scale, 2);
    }
    EXPECT_EQ(AtlasDocument::pageFile("items", 1), "items-2.png");
}

}  // namespace
