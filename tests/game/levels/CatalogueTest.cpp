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
