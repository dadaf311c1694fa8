// Every built-in level opened in the editor and saved again plays as it did: the bot, on the same seeds,
// makes the same moves to the same end. Only the version and the cleared seed may differ.
#include <string>

#include <gtest/gtest.h>

#include "game/editor/EditorBoard.h"
#include "game/editor/EditorSave.h"
#include "game/editor/LevelFields.h"
#include "game/levels/CompressURL.h"
#include "game/levels/LevelCheck.h"
#include "game/levels/LevelHeader.h"
#include "game/levels/Levels.h"
#include "tools/levels/BotPlay.h"

namespace {

constexpr int seeds[] = {7, 1234};

// The moves of a play: its history without the level version (its second field).
std::string movesOf(const levelstool::PlayResult& play) {
    std::string history = levels::CompressURL::unpack(play.replay);
    const size_t first = history.find('|'), second = history.find('|', first + 1);
    return history.erase(first, second - first);
}

// The level as the editor saves it; `written` tells whether its header was (the tutorial has no goal).
levels::LevelArray openedAndSaved(const levels::LevelArray& built, bool& written) {
    levels::LevelArray array = built;
    editor::LevelFields fields;
    fields.open(array);
    editor::EditorBoard board(array, fields);
    board.build();
    written = editor::saveMission(fields, board, array);
    return array;
}

}  // namespace

TEST(EditorCatalogue, EveryLevelPlaysTheSameAfterASave) {
    const levels::Levels& catalogue = levels::Levels::builtIn();
    int levels = 0;
    for (const auto& [name, built] : catalogue.members()) {
        const std::string digits = name.substr(5);
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        const int number = std::stoi(digits);
        ++levels;
        bool written = false;
        const levels::LevelArray saved = openedAndSaved(built, written);
        ASSERT_EQ(levels::checkLevel(saved), "") << name;
        const int fixedSeed = levels::readHeader(built).seedCounter;
        EXPECT_EQ(written, number != 1) << name;
        EXPECT_TRUE(!written || levels::readHeader(saved).seedCounter == 0) << name;
        for (const int seed : seeds) {
            const int played = fixedSeed != 0 ? fixedSeed : seed;
            const levelstool::PlayResult before = levelstool::playLevel(built, number, played);
            const levelstool::PlayResult after = levelstool::playLevel(saved, number, played);
            ASSERT_TRUE(before.finished && after.finished) << name;
            EXPECT_EQ(after.win, before.win) << name << " seed " << played;
            EXPECT_EQ(after.score, before.score) << name << " seed " << played;
            EXPECT_EQ(after.stars, before.stars) << name << " seed " << played;
            EXPECT_EQ(after.moves, before.moves) << name << " seed " << played;
            EXPECT_EQ(movesOf(after), movesOf(before)) << name << " seed " << played;
        }
    }
    EXPECT_EQ(levels, 219);
}
