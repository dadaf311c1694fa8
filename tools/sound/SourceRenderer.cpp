/*
 * Turns one source text into a signal, levels it and codes it as MP3, then can decode that MP3
 * again and compare it with the signal. The path's ending picks the route: a score is played
 * through a synthesiser and rendered as a loop, a recipe is rendered as an effect and trimmed.
 * renderSource does not test the coded result, so a caller runs checkMp3 on what it returns before
 * using the bytes.
 */
#include "tools/sound/SourceRenderer.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "tools/sound/EffectRenderer.h"
#include "tools/sound/GmSynth.h"
#include "tools/sound/Loop.h"
#include "tools/sound/Mp3Reader.h"
#include "tools/sound/Mp3Writer.h"
#include "tools/sound/Recipe.h"
#include "tools/sound/Score.h"

namespace sound {
namespace {

constexpr double leadLimit = 0.005;  // seconds the decoded effect may take before it is heard

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("cannot read {}", path));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

Rendered renderSource(const std::string& path, const std::string& fontPath) {
    std::string text = readFile(path);
    Rendered out;
    if (endsWith(path, ".score")) {
        Score score = parseScore(text, path);
        GmSynth synth(fontPath, score.room, true);
        out.signal = renderLoop(score, synth);
        out.loop = true;
        out.levelled = level(out.signal, score.level, false);
    } else if (endsWith(path, ".recipe")) {
        Recipe recipe = parseRecipe(text, path);
        std::unique_ptr<GmSynth> synth;
        // Without a need for the synthesiser, renderEffect gets a null pointer and fontPath goes
        // unused.
        if (needsSynth(recipe)) synth = std::make_unique<GmSynth>(fontPath, RoomSettings{}, false);
        out.signal = renderEffect(recipe, synth.get());
        trimEffect(out.signal, recipe.length);
        out.levelled = level(out.signal, recipe.level, true);
    } else {
        throw std::runtime_error(fmt::format("{}: a source is a .score or a .recipe", path));
    }
    out.mp3 = encodeMp3(out.signal, out.loop);
    return out;
}

void checkMp3(const Rendered& rendered) {
    Signal decoded = decodeMp3(rendered.mp3);
    // A loop must match frame for frame; an effect may decode longer, but not shorter.
    if (rendered.loop && decoded.frames() != rendered.signal.frames())
        throw std::runtime_error(
            fmt::format("the loop decodes to {} frames, not {}", decoded.frames(), rendered.signal.frames()));
    if (decoded.frames() < rendered.signal.frames())
        throw std::runtime_error(
            fmt::format("the sound decodes {} frames short", rendered.signal.frames() - decoded.frames()));
    if (decoded.peak() >= 1.0)
        throw std::runtime_error(fmt::format("the sound clips after coding (peak {:.3f})", decoded.peak()));
    if (!rendered.loop) {
        // A peak of 0.5 gives a floor of 0.005. In pure silence the floor is 0, which no sample
        // lies below, so the lead stays 0.
        double floor = decoded.peak() * 0.01;  // 40 dB below the peak
        size_t first = 0;
        while (first < decoded.frames() && std::fabs(decoded.left[first]) < floor &&
               std::fabs(decoded.right[first]) < floor)
            ++first;
        // The limit is 220.5 frames, rounded to 221, so a sound first heard at frame 222 fails.
        if (first > secondsToFrames(leadLimit))
            throw std::runtime_error(fmt::format("the sound starts {:.1f} ms late", first * 1000.0 / sampleRate));
    }
}

}  // namespace sound
