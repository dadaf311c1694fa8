/*
 * Turns a score into stereo sound that can repeat without a break. Its notes become start and
 * release events for the synthesiser, the render runs past the loop's end by the score's tail, and
 * that tail is added back onto the start. The seam check stands apart and measures a finished
 * loop.
 */
#include "tools/sound/Loop.h"

#include <algorithm>
#include <cmath>

namespace sound {

Signal renderLoop(const Score& score, GmSynth& synth) {
    std::vector<ChannelSetup> channels;
    std::vector<NoteEvent> events;
    for (const ScoreTrack& track : score.tracks) {
        int channel = int(channels.size());
        channels.push_back({track.program, track.drums, track.volume, track.pan, track.reverb, track.chorus});
        for (const ScoreNote& note : track.notes) {
            for (int key : note.keys) {
                events.push_back({score.tickToFrame(note.start), channel, key, note.velocity});
                events.push_back({score.tickToFrame(note.start + note.length), channel, key, 0});
            }
        }
    }
    size_t loop = score.loopFrames();
    Signal signal = synth.render(channels, std::move(events), loop + secondsToFrames(score.tail));
    foldTail(signal, loop);
    return signal;
}

void foldTail(Signal& signal, size_t loopFrames) {
    for (size_t i = loopFrames; i < signal.frames(); ++i) {
        // The remainder wraps a long tail as often as needed: with a loop of 100 frames, frame 250
        // lands on frame 50.
        signal.left[i % loopFrames] += signal.left[i];
        signal.right[i % loopFrames] += signal.right[i];
    }
    signal.resize(loopFrames);
}

double seamRoughness(const Signal& loop) {
    size_t n = loop.frames();
    if (n < 4) return 0;
    size_t near = std::min(n / 4, secondsToFrames(0.01));
    double seam = 0, around = 0;
    for (const std::vector<float>* side : {&loop.left, &loop.right}) {
        const std::vector<float>& s = *side;
        seam = std::max(seam, double(std::fabs(s[0] - s[n - 1])));
        for (size_t i = 1; i < near; ++i) {
            around = std::max(around, double(std::fabs(s[i] - s[i - 1])));
            around = std::max(around, double(std::fabs(s[n - i] - s[n - i - 1])));
        }
    }
    // A flat neighbourhood leaves nothing to divide by, so a flat seam scores 0 and a jump scores
    // very rough.
    if (around <= 0) return seam > 0 ? 1e9 : 0;
    return seam / around;
}

}  // namespace sound
