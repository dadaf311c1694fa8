// Loops and effects through the whole road to the player: rendered, levelled, coded and decoded again.
#include <cmath>
#include <filesystem>
#include <numbers>

#include <gtest/gtest.h>

#include "tools/sound/GmSynth.h"
#include "tools/sound/Level.h"
#include "tools/sound/Loop.h"
#include "tools/sound/Mp3Reader.h"
#include "tools/sound/Mp3Writer.h"
#include "tools/sound/Score.h"
#include "tools/sound/SourceRenderer.h"

namespace sound {
namespace {

constexpr const char* font = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

// A plucked tone every beat that rings on for longer than a beat, so that the loop's end spills past its length.
Signal ringingLoop(size_t loopFrames, size_t ringFrames) {
    Signal signal;
    signal.resize(loopFrames + ringFrames);
    size_t beat = loopFrames / 4;
    for (size_t start = 0; start < loopFrames; start += beat) {
        for (size_t i = 0; i < ringFrames && start + i < signal.frames(); ++i) {
            double t = double(i) / sampleRate;
            float s = float(0.3 * std::sin(2 * std::numbers::pi * 317 * t) * std::exp(-3 * t));
            signal.left[start + i] += s;
            signal.right[start + i] += s * 0.8f;
        }
    }
    return signal;
}

// How far apart two sounds are, in dB under the first one's level.
double differenceDb(const Signal& a, const Signal& b, long shift) {
    double signal = 0, error = 0;
    for (size_t i = 2048; i + 2048 < a.frames(); ++i) {
        size_t j = size_t(long(i) + shift);
        signal += double(a.left[i]) * a.left[i];
        error += std::pow(double(a.left[i]) - b.left[j], 2);
    }
    return 10 * std::log10(signal / error);
}

TEST(Loop, FoldedTailMakesTheSeamSmooth) {
    size_t loop = sampleRate;  // a beat ends a quarter cycle into the tone, so a cut end jumps
    Signal cut = ringingLoop(loop, sampleRate * 2);
    Signal folded = cut;
    cut.resize(loop);
    foldTail(folded, loop);
    ASSERT_EQ(folded.frames(), loop);
    EXPECT_GT(seamRoughness(cut), 1.5);
    EXPECT_LT(seamRoughness(folded), 1.0);
}

TEST(Loop, CodedLoopDecodesFrameForFrameAndStaysSeamless) {
    Signal loop = ringingLoop(sampleRate * 3 + 17, sampleRate * 2);
    foldTail(loop, sampleRate * 3 + 17);
    std::vector<uint8_t> mp3 = encodeMp3(loop, true);
    Mp3Trim trim;
    ASSERT_TRUE(readMp3Trim(mp3, trim));
    EXPECT_GT(trim.delay, 1152);  // the coder's own delay and the wrapped end before the start
    Signal decoded = decodeMp3(mp3);
    ASSERT_EQ(decoded.frames(), loop.frames());
    EXPECT_LT(seamRoughness(decoded), 1.0);
    // In step with the source: one frame off is far worse than in place.
    EXPECT_GT(differenceDb(loop, decoded, 0), 25);
    EXPECT_GT(differenceDb(loop, decoded, 0), differenceDb(loop, decoded, 1) + 6);
}

TEST(Loop, ScoreRendersToItsExactLengthWithReverbWrapped) {
    if (!std::filesystem::exists(font)) GTEST_SKIP() << "no sound font at " << font;
    Score score = parseScore(
        "tempo 150\nmeter 4\nbars 1\ntail 3\nroom size=0.9 level=0.9\n"
        "track koto program=108 reverb=127\n| D5:8 E5:8 G5:8 A5:8 B5:8 D6:8 E6:8 G6:8 |\n",
        "short.score");
    GmSynth synth(font, score.room, true);
    Signal loop = renderLoop(score, synth);
    EXPECT_EQ(loop.frames(), size_t(std::llround(sampleRate * 1.6)));
    level(loop, -20, false);
    Signal decoded = decodeMp3(encodeMp3(loop, true));
    ASSERT_EQ(decoded.frames(), loop.frames());
    EXPECT_LT(seamRoughness(decoded), 1.0);
}

TEST(Level, NeverPassesTheCeilingAndReachesTheTargetWhenItCan) {
    Signal spike;
    spike.resize(sampleRate);
    spike.left[1000] = spike.right[1000] = 0.5f;  // all peak and no loudness
    for (size_t i = 2000; i < spike.frames(); ++i) spike.left[i] = spike.right[i] = 0.001f * float(i % 2);
    Levelled held = level(spike, -10, true);
    EXPECT_TRUE(held.limited);
    EXPECT_NEAR(toDecibels(spike.peak()), peakCeiling, 0.01);

    Signal tone;
    tone.resize(sampleRate);
    for (size_t i = 0; i < tone.frames(); ++i)
        tone.left[i] = tone.right[i] = float(0.01 * std::sin(2 * std::numbers::pi * 440 * double(i) / sampleRate));
    Levelled reached = level(tone, -16, false);
    EXPECT_FALSE(reached.limited);
    EXPECT_NEAR(loudness(tone, false), -16, 0.05);
}

TEST(Level, TrimmedEffectStartsAtOnceAndEndsQuietly) {
    Signal effect;
    effect.resize(sampleRate);
    size_t onset = sampleRate / 4;
    for (size_t i = onset; i < effect.frames(); ++i) {
        double t = double(i - onset) / sampleRate;
        effect.left[i] = effect.right[i] = float(0.5 * std::sin(2 * std::numbers::pi * 600 * t) * std::exp(-20 * t));
    }
    trimEffect(effect, 0.3);
    EXPECT_LE(effect.frames(), secondsToFrames(0.3) + secondsToFrames(0.001));
    size_t firstLoud = 0;
    while (std::fabs(effect.left[firstLoud]) < 0.05f) ++firstLoud;
    EXPECT_LT(firstLoud, secondsToFrames(0.002));
    EXPECT_EQ(effect.left.back(), 0.0f);  // faded, however loud the cut fell
}

}  // namespace
}  // namespace sound
