// The editor's save into the working array, and the two texts made from it: the source line and the
// levels document.
#include <cctype>

#include <gtest/gtest.h>

#include "EditedLevel.h"
#include "game/editor/Brushes.h"
#include "game/editor/EditorSave.h"
#include "game/editor/LevelExports.h"
#include "game/levels/LevelCheck.h"

using namespace editor;

namespace {

std::vector<int> blocksOf(const EditedLevel& e) {
    const size_t start = 16 + static_cast<size_t>(e.board.width() * e.board.height());
    return {e.array.begin() + static_cast<std::ptrdiff_t>(start), e.array.end()};
}

levels::LevelArray level3x2(std::vector<int> header, std::vector<int> cells, std::vector<int> blocks = {}) {
    return EditedLevel::make(std::move(header), 3, 2, std::move(cells), std::move(blocks));
}

}  // namespace

TEST(EditorSave, HeaderAndBlocksInTheirOrder) {
    // Sauce read as one block of layers comes back as one-layer and two-layer blocks, in board order.
    EditedLevel e(
        level3x2({11, 3, 5, 7, 45, 19, 1, 2, 12, 0, 0, 100, 200, 300}, {1, 2, 3, 4, 5, 6},
                 {19, 2, 2, 1, 2, 1, 0, 0, 3, 1, 7, 1, 1, 4, 1, 0, 1, 5, 1, 0, 2, 101, 1, -1, -1, 2, 0, -1, 1, 71}));
    e.board.paint(brush::Belt, {1, 0});
    e.board.paint(brush::Belt, {1, 1});
    ASSERT_TRUE(saveMission(e.fields, e.board, e.array));
    // A timed level stays timed; the version goes up by one from the opened one and the seed is cleared.
    const std::vector<int> header(e.array.begin(), e.array.begin() + 16);
    EXPECT_EQ(header, (std::vector<int>{11, 4, 5, 0, 45, 19, 2, 2, 12, 0, 0, 100, 200, 300, 3, 2}));
    EXPECT_EQ(blocksOf(e), (std::vector<int>{1,   1, 0,  0,                // one layer at (0, 0)
                                             2,   1, 1,  2,                // two layers at (1, 2)
                                             7,   2, 0,  1,  0, 0, 1,  1,  // the two belts as laid
                                             4,   1, 0,  1,                // the plus mark
                                             3,   1, 7,  1,  1,            // the time bomb
                                             5,   1, 0,  2,                // the cage
                                             101, 1, -1, -1, 2, 0, -1, 1, 71}));
    EXPECT_EQ(levels::checkLevel(e.array), "belt at row 1, column 1 leads off the belts");
}

TEST(EditorSave, LegacyFormIsSavedWhole) {
    levels::LevelArray legacy = {1, 1, 5, 0, 20, 2, 10, 0, 0, 0, 0, 100, 200, 300};
    legacy.resize(95, 3);
    legacy.insert(legacy.begin() + 14, {9, 9});  // as the editor's opening leaves it
    EditedLevel e(legacy);
    ASSERT_TRUE(saveMission(e.fields, e.board, e.array));
    EXPECT_EQ(e.array.size(), 16u + 81u);
}

TEST(EditorSave, ScoreLevel) {
    EditedLevel e(level3x2({3, 1, 4, 0, 25, 1, 13000, 2, 5, 0, 0, 8000, 12000, 16000}, {}));
    EXPECT_EQ(e.fields.header.goals[0].type, 20);
    ASSERT_TRUE(saveMission(e.fields, e.board, e.array));
    EXPECT_EQ(std::vector<int>(e.array.begin(), e.array.begin() + 11),
              (std::vector<int>{3, 2, 4, 0, 25, 1, 13000, 0, 0, 0, 0}));
    // The editor goes on showing the score goal, so that a second save gives the same.
    EXPECT_EQ(e.fields.header.goals[0].type, 20);
    ASSERT_TRUE(saveMission(e.fields, e.board, e.array));
    EXPECT_EQ(e.array[0], 3);
    EXPECT_EQ(e.array[5], 1);
}

TEST(EditorSave, WithoutGoalsTheHeaderStaysAndNothingIsLost) {
    EditedLevel e(level3x2({1, 2, 5, 0, 20, 2, 10, 0, 0, 0, 0, 100, 200, 300}, {109, 1, 1, 1, 1, 1}, {5, 1, 1, 1}));
    e.fields.header.goals[0] = {};
    EXPECT_FALSE(saveMission(e.fields, e.board, e.array));
    EXPECT_EQ(e.array[1], 2);
    EXPECT_EQ(e.array[5], 2);
    EXPECT_EQ(blocksOf(e), (std::vector<int>{1, 1, 0, 0, 5, 1, 1, 1}));
}

TEST(EditorSave, NothingStandsOnAGap) {
    EditedLevel e(level3x2({1, 1, 5, 0, 20, 2, 10, 0, 0, 0, 0, 100, 200, 300}, {}));
    for (const Cell c : {Cell{0, 0}, Cell{0, 1}, Cell{1, 1}, Cell{1, 0}, Cell{0, 0}}) e.board.paint(brush::Belt, c);
    e.board.portalKey({0, 2}, false, false);
    e.board.portalKey({1, 2}, true, false);
    e.board.paint(brush::Erase, {1, 2});
    e.board.paint(brush::Erase, {1, 1});
    saveMission(e.fields, e.board, e.array);
    EXPECT_EQ(blocksOf(e), (std::vector<int>{7, 3, 5, 0, 1, 7, 1, 0, 4, 0, 0}));
    EXPECT_EQ(e.board.portals().portalN, 0);
    EXPECT_NE(levels::checkLevel(e.array), "");
}

TEST(EditorExports, SourceLine) {
    const levels::LevelArray level = {1, 4, 5, 0, 20, 2, 10, 0, 0, 0, 0, 100, 200, 300, 2, 1, 9, 61, 5, 1, 0, 1};
    EXPECT_EQ(sourceLine(5, level),
              "public static var level5: Array = [1,  4, 5, 0,  20,  2,10, 0,0, 0,0,  100, 200, 300,   "
              "2,1,9,61,5,1,0,1];");
    EXPECT_EQ(sourceLine(12, level).substr(0, 35), "public static var level12:Array = [");
    EXPECT_EQ(sourceLine(140, level).substr(0, 36), "public static var level140:Array = [");
}

TEST(EditorExports, DocumentOfEveryNumberedLevel) {
    const levels::Levels& catalogue = levels::Levels::builtIn();
    levels::EditedLevels edited;
    edited[2] = {1, 2, 3};
    edited[700] = {4, 5, 6};  // no built-in level 700: left out
    const std::string document = levelsDocument(catalogue, edited);
    ASSERT_TRUE(document.starts_with("<levels><level1>"));
    ASSERT_TRUE(document.ends_with("</level1008>\n</levels>"));
    size_t children = 0;
    for (size_t at = document.find("</level"); at != std::string::npos; at = document.find("</level", at + 1))
        children += std::isdigit(static_cast<unsigned char>(document[at + 7])) ? 1 : 0;
    EXPECT_EQ(children, 218u);
    EXPECT_NE(document.find("<level2>1,2,3</level2>\n"), std::string::npos);
    EXPECT_EQ(document.find("<level700>"), std::string::npos);
    EXPECT_EQ(document.find("<level0>"), std::string::npos);
    EXPECT_NE(document.find("<level1001>" + levels::formatLevelArray(*catalogue.find(1001)) + "</level1001>\n"),
              std::string::npos);
}
