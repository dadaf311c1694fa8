/*
 * Checks where the assets are looked for, given the program's path, and that the running program
 * can find its own file.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/native/Paths.h"

namespace fs = std::filesystem;

TEST(Paths, AssetsAreFoundBesideTheProgramInTheBuildTreeOrWhenInstalled) {
    TempFolder root;
    fs::create_directories(root.path() / "prefix/bin");
    fs::create_directories(root.path() / "prefix/share/tobrello/assets");
    EXPECT_EQ(platform::assetFolderFor(root / "prefix/bin/tobrello"), root / "prefix/share/tobrello/assets");
    // Once both folders exist, the one beside the program wins. With neither, as in the last
    // check, the path beside the program is still returned.
    fs::create_directories(root.path() / "prefix/bin/assets");
    EXPECT_EQ(platform::assetFolderFor(root / "prefix/bin/tobrello"), root / "prefix/bin/assets");
    EXPECT_EQ(platform::assetFolderFor(root / "elsewhere/tobrello"), root / "elsewhere/assets");
}

TEST(Paths, TheProgramKnowsItsOwnFile) {
    auto self = platform::executablePath();
    EXPECT_EQ(fs::path(self).filename(), "test-platform");
    EXPECT_TRUE(fs::exists(self));
}
