// Every sound the build ships, decoded as the game decodes it: present, unclipped, starting at once, and each loop
// long enough and seamless.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <gtest/gtest.h>

#include "tools/sound/Level.h"
#include "tools/sound/Loop.h"
#include "tools/sound/Mp3Reader.h"
#include "tools/sound/Mp3Writer.h"

namespace sound {
namespace {

struct Shipped {
    std::string file, source;
};

std::vector<Shipped> manifest() {
    std::ifstream in(std::string(SOURCE_DIR) + "/assets/sound/sounds.tsv");
    std::vector<Shipped> rows;
    std::string line;
    std::getline(in, line);  // the column names
    while (std::getline(in, line)) {
        std::istringstream cells(line);
        Shipped row;
        std::getline(cells, row.file, '\t');
        std::getline(cells, row.source, '\t');
        rows.push_back(row);
    }
    return rows;
}

bool isLoop(const Shipped& row) {
    return row.source.ends_with(".score");
}

TEST(ShippedSounds, ListsEveryNameThePlayAsksFor) {
    std::vector<Shipped> rows = manifest();
    auto has = [&](const std::string& file) {
        for (const Shipped& row : rows)
            if (row.file == file) return true;
        return false;
    };
    for (const char* name : {"click", "3 items line destroyed - sound 4", "bomb effect - sound 7", "hedgehog2",
                             "level_19_timer_10_seconds_2_sfx", "knivesHit6", "Music_loop", "game_loop"})
        EXPECT_TRUE(has(std::string("mp3/") + name + ".mp3")) << name;
    EXPECT_TRUE(has("holydays/valentine/prize.mp3"));
    EXPECT_EQ(rows.size(), 32u);  // the 31 of the sound queue and the holiday prize
}

TEST(ShippedSounds, DecodeCleanly) {
    std::filesystem::path assets(ASSETS_DIR);
    if (!std::filesystem::exists(assets / "mp3")) GTEST_SKIP() << "the sounds are not baked into " << assets;
    for (const Shipped& row : manifest()) {
        SCOPED_TRACE(row.file);
        std::ifstream in(assets / row.file, std::ios::binary);
        ASSERT_TRUE(in) << "missing";
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        Mp3Trim trim;
        EXPECT_TRUE(readMp3Trim(bytes, trim)) << "no header for a gapless decoder";
        Signal sound = decodeMp3(bytes);
        ASSERT_GT(sound.frames(), 0u);
        EXPECT_LT(sound.peak(), 1.0) << "clips";
        EXPECT_GT(toDecibels(sound.peak()), -20) << "barely audible";
        if (isLoop(row)) {
            EXPECT_GE(sound.seconds(), 45.0);
            EXPECT_LT(seamRoughness(sound), 1.0);
        } else {
            size_t first = 0;
            while (std::fabs(sound.left[first]) < 0.01 * sound.peak() &&
                   std::fabs(sound.right[first]) < 0.01 * sound.peak())
                ++first;
            EXPECT_LT(first, secondsToFrames(0.005)) << "silence before the sound";
            EXPECT_LT(sound.seconds(), 4.0);
        }
    }
}

}  // namespace
}  // namespace sound
