// The built-in catalogue: it compiles, every member passes the outside-level checks, and lookups prefer edits.
#include <gtest/gtest.h>

#include "game/levels/LevelCheck.h"
#include "game/levels/Levels.h"

using namespace levels;

TEST(Catalogue, EveryMemberPassesTheChecks) {
    const Levels& catalogue = Levels::builtIn();
    ASSERT_GE(catalogue.lastMapLevel(), 1);
    for (const auto& [name, level] : catalogue.members()) EXPECT_EQ(checkLevel(level), "") << name;
}

TEST(Catalogue, AnEditedCopyComesFirst) {
    const Levels& catalogue = Levels::builtIn();
    EditedLevels edited{{1, LevelArray{1, 2, 3}}};
    EXPECT_EQ(*catalogue.find(1, &edited), (LevelArray{1, 2, 3}));
    EXPECT_EQ(catalogue.find(1), catalogue.member("level1"));
    EXPECT_EQ(catalogue.find(99999), nullptr);
}

TEST(Catalogue, TheTutorialLevelIsAsItMustBe) {
    const LevelArray& level = *Levels::builtIn().member("level1");
    const LevelArray header(level.begin(), level.begin() + 16);
    EXPECT_EQ(header, (LevelArray{0, 1, 5, 2, 3, 0, 0, 0, 0, 0, 0, 30, 70, 100, 9, 9}));
    int fixed = 0;
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            const int code = level[16 + row * 9 + column];
            const bool inside = row >= 3 && row <= 6 && column >= 1 && column <= 6;
            EXPECT_EQ(code != 0, inside) << row << "," << column;
            fixed += code >= 1 && code <= 6;
        }
    }
    EXPECT_EQ(fixed, 24);
    EXPECT_EQ(LevelArray(level.begin() + 97, level.end()), LevelArray(9, 0));
}
