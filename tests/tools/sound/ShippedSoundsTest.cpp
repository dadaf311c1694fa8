// Every sound the build ships, decoded as the game decodes it: present, unclipped, starting at once, at the level
// its source asks for, unlike every other sound, and each loop long enough and seamless.
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "game/core/AssetQueues.h"
#include "tools/sound/Filter.h"
#include "tools/sound/Level.h"
#include "tools/sound/Loop.h"
#include "tools/sound/Mp3Reader.h"
#include "tools/sound/Mp3Writer.h"
#include "tools/sound/Recipe.h"
#include "tools/sound/Score.h"

namespace sound {
namespace {

constexpr const char* holidayPrize = "holydays/valentine/prize.mp3";

constexpr double peakMost = -0.5;       // dB of full scale: room for a player that resamples to 48 kHz
constexpr double peakLeast = -20;       // quieter than this and the level was set wrong
constexpr double leadMost = 0.005;      // seconds before an effect is heard
constexpr double tailSeconds = 0.005;   // the end of an effect, which must have died away...
constexpr double tailUnderPeak = 40;    // ...to this many dB under its peak, so that it stops without a click
constexpr double levelTolerance = 1.5;  // dB between the source's target and what ships
constexpr double effectLongest = 4;     // seconds
constexpr double loopShortest = 45;     // seconds
constexpr double unlikeLeast = 2;       // dB: the mean difference that two sounds' prints must show at least

struct Shipped {
    std::string file, source;
    bool loop() const { return source.ends_with(".score"); }
};

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<Shipped> manifest() {
    std::istringstream in(readText(std::string(SOURCE_DIR) + "/assets/sound/sounds.tsv"));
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

// The loudness the source asks for, measured the way the renderer levels it.
double targetLevel(const Shipped& row) {
    std::filesystem::path source = std::filesystem::path(SOURCE_DIR) / "assets/sound" / row.source;
    std::string text = readText(source);
    return row.loop() ? parseScore(text, row.source).level : parseRecipe(text, row.source).level;
}

// A coarse picture of a sound for telling sounds apart: the energy of ten bands an octave apart in each
// twentieth of a second of the first second and a half, in dB under the loudest cell.
constexpr size_t printBands = 10, printSlices = 30;
constexpr double printFloor = -60;
using Print = std::array<double, printBands * printSlices>;

Print printOf(const Signal& sound) {
    constexpr double lowestBand = 60;
    size_t slice = secondsToFrames(0.05);
    Print print{};
    for (size_t band = 0; band < printBands; ++band) {
        Filter filter(FilterKind::Bandpass, 1.4);
        double centre = lowestBand * std::pow(2.0, double(band));
        for (size_t i = 0; i < std::min(sound.frames(), slice * printSlices); ++i) {
            double y = filter.process(0.5f * (sound.left[i] + sound.right[i]), centre);
            print[band * printSlices + i / slice] += y * y;
        }
    }
    double top = *std::max_element(print.begin(), print.end());
    for (double& cell : print) cell = std::max(printFloor, 10 * std::log10(cell / top + 1e-30));
    return print;
}

// The mean difference over the cells where either sound is heard; silence in both says nothing.
double unlikeness(const Print& a, const Print& b) {
    double sum = 0;
    size_t heard = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] <= printFloor && b[i] <= printFloor) continue;
        sum += std::fabs(a[i] - b[i]);
        ++heard;
    }
    return heard ? sum / double(heard) : 0;
}

// Decodes every shipped sound once for all the tests below.
class ShippedSounds : public ::testing::Test {
protected:
    struct Decoded {
        Shipped row;
        std::vector<uint8_t> bytes;
        Signal sound;
    };

    static void SetUpTestSuite() {
        std::filesystem::path assets(ASSETS_DIR);
        if (!std::filesystem::exists(assets / "mp3")) return;
        for (const Shipped& row : manifest()) {
            std::ifstream in(assets / row.file, std::ios::binary);
            Decoded decoded{row, {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, {}};
            if (!decoded.bytes.empty()) decoded.sound = decodeMp3(decoded.bytes);
            sounds().push_back(std::move(decoded));
        }
    }
    static void TearDownTestSuite() { sounds().clear(); }

    static std::vector<Decoded>& sounds() {
        static std::vector<Decoded> all;
        return all;
    }

    void SetUp() override {
        if (sounds().empty()) GTEST_SKIP() << "the sounds are not baked into " << ASSETS_DIR;
    }
};

TEST(SoundList, ShipsExactlyTheNamesThePlayAsksFor) {
    std::vector<std::string> files;
    for (const Shipped& row : manifest()) files.push_back(row.file);
    std::vector<std::string> asked;
    // The names the game itself queues, so that a sound it asks for and nobody made fails here.
    for (std::string_view name : core::soundNames) asked.push_back("mp3/" + std::string(name) + ".mp3");
    asked.push_back(holidayPrize);
    std::sort(files.begin(), files.end());
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(files, asked);
}

TEST_F(ShippedSounds, DecodeCleanlyStartAtOnceAndDieAway) {
    for (const Decoded& shipped : sounds()) {
        SCOPED_TRACE(shipped.row.file);
        ASSERT_FALSE(shipped.bytes.empty()) << "missing";
        Mp3Trim trim;
        EXPECT_TRUE(readMp3Trim(shipped.bytes, trim)) << "no header for a gapless decoder";
        const Signal& sound = shipped.sound;
        ASSERT_GT(sound.frames(), 0u);
        EXPECT_LT(toDecibels(sound.peak()), peakMost) << "too close to clipping";
        EXPECT_GT(toDecibels(sound.peak()), peakLeast) << "barely audible";
        if (shipped.row.loop()) {
            EXPECT_GE(sound.seconds(), loopShortest);
            EXPECT_LT(seamRoughness(sound), 1.0) << "the seam clicks";
            continue;
        }
        size_t first = 0;
        while (first < sound.frames() && std::fabs(sound.left[first]) < 0.01 * sound.peak() &&
               std::fabs(sound.right[first]) < 0.01 * sound.peak())
            ++first;
        EXPECT_LT(first, secondsToFrames(leadMost)) << "silence before the sound";
        EXPECT_LT(sound.seconds(), effectLongest);
        double tail = 0;
        for (size_t i = sound.frames() - std::min(sound.frames(), secondsToFrames(tailSeconds)); i < sound.frames();
             ++i)
            tail = std::max({tail, double(std::fabs(sound.left[i])), double(std::fabs(sound.right[i]))});
        EXPECT_LT(toDecibels(tail), toDecibels(sound.peak()) - tailUnderPeak) << "cut off before it died away";
    }
}

TEST_F(ShippedSounds, SitAtTheLevelTheirSourceAsksFor) {
    for (const Decoded& shipped : sounds()) {
        SCOPED_TRACE(shipped.row.file);
        // Music is judged by its mean, an effect by its loudest moment, as the renderer levels them.
        EXPECT_NEAR(loudness(shipped.sound, !shipped.row.loop()), targetLevel(shipped.row), levelTolerance);
    }
}

TEST_F(ShippedSounds, EachSoundsUnlikeEveryOther) {
    std::vector<Print> prints;
    for (const Decoded& shipped : sounds()) prints.push_back(printOf(shipped.sound));
    for (size_t a = 0; a < prints.size(); ++a)
        for (size_t b = a + 1; b < prints.size(); ++b)
            EXPECT_GT(unlikeness(prints[a], prints[b]), unlikeLeast)
                << sounds()[a].row.file << " and " << sounds()[b].row.file << " sound alike";
}

}  // namespace
}  // namespace sound
