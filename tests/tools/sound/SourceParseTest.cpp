// The score and recipe readers: what a good source means, and a message naming the line of each fault.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/sound/Recipe.h"
#include "tools/sound/Score.h"
#include "tools/sound/SourceText.h"

namespace sound {
namespace {

using ::testing::HasSubstr;

constexpr const char* header = "tempo 120\nmeter 4\nbars 2\n";

TEST(ScoreParse, ReadsNotesChordsTiesRepeatsAndMarks) {
    Score score = parseScore(std::string(header) +
                                 "track koto program=108 velocity=80  # a comment\n"
                                 "| D5:4 F#4+A4:8. Bb3:16 r:4 C5:4~ | C5:4 k60:12 k61:12 k62:12 E5:4! G5:4? |\n"
                                 "track kit drums\n"
                                 "| kick:4 woodhi:4 r:2 | x2\n",
                             "t.score");
    ASSERT_EQ(score.tracks.size(), 2u);
    const auto& koto = score.tracks[0].notes;
    // The rest makes no note of its own and the tied C5 pair counts once, so the first track gives
    // 9 notes: 4 that start in bar one and 5 in bar two.
    ASSERT_EQ(koto.size(), 9u);
    EXPECT_EQ(koto[1].keys, (std::vector<int>{66, 69}));
    // Lengths and starts are in ticks, 480 to a quarter note: an eighth is 240 and its dot adds
    // 120.
    EXPECT_EQ(koto[1].length, 360);  // a dotted eighth
    EXPECT_EQ(koto[2].keys, std::vector<int>{58});
    // The notes before it take 480 + 360 + 120 ticks and the quarter rest 480, which makes 1440.
    EXPECT_EQ(koto[3].start, 1440);  // after the rest
    EXPECT_EQ(koto[3].length, 960);  // tied over the bar line
    EXPECT_EQ(koto[4].length, 160);  // a triplet
    // The track's velocity of 80 is the base: "!" raises it to 100 and "?" lowers it to 55.
    EXPECT_EQ(koto[7].velocity, 100);
    EXPECT_EQ(koto[8].velocity, 55);
    const ScoreTrack& kit = score.tracks[1];
    EXPECT_TRUE(kit.drums);
    ASSERT_EQ(kit.notes.size(), 4u);
    // A bar is 4 * 480 = 1920 ticks, so the third note is the kick again, at the start of the
    // repeated bar.
    EXPECT_EQ(kit.notes[2].start, 1920);  // the repeat fills the second bar
    // 8 beats at 120 a minute last 4 seconds, at 44100 frames each.
    EXPECT_EQ(score.loopFrames(), size_t(4 * 44100));
}

// The line counts from the top of the whole source, with the lines the fixture puts before the
// text. The message need only be a part of what the reader says.
struct BadSource {
    const char* text;
    int line;
    const char* message;
};

// The reader must refuse the source with the fault's line, both as a number and in the message.
template <typename Parse>
void expectFault(Parse parse, const std::string& text, const std::string& name, const BadSource& bad) {
    try {
        parse(text, name);
        // FAIL records the failure and returns, so a reader that accepts a bad source never
        // reaches the checks below. An exception of another type is not caught here and fails the
        // test through gtest.
        FAIL() << "accepted: " << bad.text;
    } catch (const ParseError& error) {
        EXPECT_EQ(error.line(), bad.line) << error.what();
        EXPECT_THAT(error.what(), HasSubstr(name + ":" + std::to_string(bad.line) + ": "));
        EXPECT_THAT(error.what(), HasSubstr(bad.message));
    }
}

class BadScore : public ::testing::TestWithParam<BadSource> {};

TEST_P(BadScore, NamesTheLine) {
    expectFault(parseScore, std::string(header) + GetParam().text, "loop.score", GetParam());
}

// A fault in one bar or word is expected at its own line, but one that shows only when the track
// is complete, such as too few bars or an open tie, at the track's line, here 4. With no track at
// all it is the header's last line, 3.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadScore,
    ::testing::Values(BadSource{"track a program=1\n| C4:4 C4:4 C4:4 |\n| C4:1 |\n", 5,
                                "bar 1 of track \"a\" holds 3 beats; a bar has 4"},
                      BadSource{"track a program=1\n| C4:1 |\n", 4, "track \"a\" has 1 bars; the score has 2"},
                      BadSource{"track a program=1\n| C4:1 | x3\n", 5, "runs past the score's 2 bars"},
                      BadSource{"track a program=1\n| H4:1 | C4:1 |\n", 5, "\"H4\" is no note"},
                      BadSource{"track a program=1\n| C4:7 | C4:1 |\n", 5, ":7 is no note length"},
                      BadSource{"track a program=1\n| C4 | C4:1 |\n", 5, "needs a duration"},
                      BadSource{"track a program=1\n| C4:2~ D4:2 | C4:1 |\n", 5, "tied from other notes"},
                      BadSource{"track a program=1\n| C4:1 | C4:1~ |\n", 4, "ends inside a tie"},
                      BadSource{"track a program=1\n| C4:1 |C4:1 |\n", 5, "put blanks around |"},
                      BadSource{"track a\n", 4, "needs program= or drums"},
                      BadSource{"track a program=129\n", 4, "129 lies outside 1 to 128"},
                      BadSource{"track a program=1 loud=3\n", 4, "unknown setting \"loud\""},
                      BadSource{"track k drums\n| cymbal:1 | r:1 |\n", 5, "\"cymbal\" is no drum"},
                      BadSource{"tempo fast\n", 4, "\"fast\" is no number"},
                      BadSource{"track a program=1\n| C4:1 | C4:1 |\ntempo 90\n", 6, "belongs before the first track"},
                      BadSource{"", 3, "the score has no track"}));

TEST(ScoreParse, WantsBarsBeforeTracks) {
    try {
        parseScore("tempo 90\n\ntrack a program=1\n", "s.score");
        FAIL();
    } catch (const ParseError& error) {
        EXPECT_EQ(error.line(), 3);
        EXPECT_THAT(error.what(), HasSubstr("needs \"bars\""));
    }
}

TEST(RecipeParse, ReadsLayers) {
    Recipe recipe = parseRecipe(
        "level -18\nroom 0.2\n"
        "tone wave=saw pitch=C5..880 curve=lin fm=2,1.5 filter=lowpass cutoff=4000..500 decay=0.3 repeat=3 every=0.05\n"
        "note drum=woodhi velocity=70\n"
        "note program=108 pitch=D5+A5 at=0.1\n",
        "r.recipe");
    EXPECT_EQ(recipe.level, -18);
    ASSERT_EQ(recipe.layers.size(), 3u);
    const Layer& tone = recipe.layers[0];
    EXPECT_EQ(tone.wave, Wave::Saw);
    // A note name becomes its frequency: C5 is three semitones above A4, 440 * 2^(3/12) = 523.25
    // Hz. The other end is written as a plain number and must come through exactly.
    EXPECT_NEAR(tone.pitch.from, 523.25, 0.01);
    EXPECT_EQ(tone.pitch.to, 880);
    EXPECT_FALSE(tone.pitch.exponential);
    EXPECT_EQ(tone.filter, FilterKind::Lowpass);
    EXPECT_EQ(tone.fmRatio, 2);
    EXPECT_EQ(tone.repeat, 3);
    EXPECT_TRUE(recipe.layers[1].drum);
    // A drum's name ends up as a key number in the same list that holds the keys of a pitched
    // note, so the flag is what tells the two apart.
    EXPECT_EQ(recipe.layers[1].keys, std::vector<int>{76});
    EXPECT_EQ(recipe.layers[2].keys, (std::vector<int>{74, 81}));
}

class BadRecipe : public ::testing::TestWithParam<BadSource> {};

TEST_P(BadRecipe, NamesTheLine) {
    expectFault(parseRecipe, std::string("level -16\n") + GetParam().text, "fx.recipe", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Faults, BadRecipe,
                         ::testing::Values(BadSource{"tone decay=0.2\n", 2, "a tone needs pitch="},
                                           BadSource{"\ntone pitch=C5 wave=sqare\n", 3,
                                                     "wave \"sqare\" should be one of sine, triangle"},
                                           BadSource{"noise decay=0.1 pitch=C5\n", 2, "unknown setting \"pitch\""},
                                           BadSource{"noise filter=lowpass\n", 2, "filter= needs cutoff="},
                                           BadSource{"noise cutoff=300\n", 2, "cutoff= needs filter="},
                                           BadSource{"note program=11\n", 2, "a note needs pitch= or drum="},
                                           BadSource{"note drum=woodhi pitch=C5\n", 2, "not both"},
                                           BadSource{"tone pitch=C5 fm=2\n", 2, "should be two numbers"},
                                           BadSource{"tone pitch=C5 decay\n", 2, "should be key=value"},
                                           BadSource{"tone pitch=C5 at=1 at=2\n", 2, "given twice"},
                                           BadSource{"echo 3\n", 2, "unknown line \"echo\""},
                                           BadSource{"# nothing but a comment\n", 1, "no layer"}));

}  // namespace
}  // namespace sound
