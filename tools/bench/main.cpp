// tobrello-bench: what a level's frame costs and how fast the board simulates without a window, and the long
// soak of the board rules.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/bench/FrameCost.h"
#include "tools/bench/LevelFrame.h"
#include "tools/bench/Soak.h"
#include "tools/bench/Viewer.h"

namespace {

void usage() {
    std::puts(
        "usage: tobrello-bench [--soak MOVES] [--seed S] [--show SEED | --show-measured] [--frames N] [--size WxH]");
}

// One line of a frame-cost report, and one of its draw calls; false when the play could not be made.
bool report(const char* what, const bench::FrameCostReport& r) {
    if (!r.error.empty()) {
        std::printf("%s: not measured: %s\n", what, r.error.c_str());
        return false;
    }
    std::printf(
        "%s (no GL; %d frames through a plate pair and a tea phase, %d drawn): median %.3f ms, 99th percentile "
        "%.3f ms, most %.3f ms\n",
        what, r.frames, r.drawn, r.medianMs, r.p99Ms, r.mostMs);
    std::printf("  draw calls: %d in the median drawn frame, %d at most\n", r.medianDrawCalls, r.mostDrawCalls);
    return true;
}

// The frame costs of the scripted level: in the level scene of the whole game, and on the board alone.
bool frameCost() {
    const bool scene =
        report("level frame (the level scene with its HUD, in the whole game)", bench::measureLevelFrame());
    return report("board alone (the board, its view and their drawing lists)", bench::measureFrameCost()) && scene;
}

}  // namespace

int main(int argc, char** argv) {
    long soakMoves = 0, benchMoves = 3000, showSeed = 0, showFrames = 0;
    uint32_t seed = 1;
    bool showMeasured = false;
    int width = 1280, height = 720;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--show-measured") {
            showMeasured = true;
        } else if (arg == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width < 100 || height < 100) {
                std::fprintf(stderr, "--size needs a width and a height of 100 or more, as 720x1280, not %s\n",
                             argv[i]);
                return 2;
            }
        } else if ((arg == "--soak" || arg == "--seed" || arg == "--show" || arg == "--frames") && i + 1 < argc) {
            const long value = std::strtol(argv[++i], nullptr, 10);
            if (value <= 0) {
                std::fprintf(stderr, "%s needs a whole number above 0, not %s\n", arg.c_str(), argv[i]);
                return 2;
            }
            if (arg == "--soak")
                soakMoves = value;
            else if (arg == "--show")
                showSeed = value;
            else if (arg == "--frames")
                showFrames = value;
            else
                seed = static_cast<uint32_t>(value);
        } else {
            usage();
            return arg == "--help" ? 0 : 2;
        }
    }
    if (showSeed > 0 || showMeasured)
        return bench::showBoard(static_cast<uint32_t>(showMeasured ? 0 : showSeed), static_cast<int>(showFrames), width,
                                height);
    const bool measured = soakMoves > 0 || frameCost();
    const long moves = soakMoves > 0 ? soakMoves : benchMoves;
    const auto start = std::chrono::steady_clock::now();
    long shown = 0;
    // The plain benchmark times the simulation alone; the soak also replays and compares its plays.
    const bench::SoakReport report = bench::soak(
        seed, moves,
        [&](const std::string& fault) {
            if (shown++ < 50) std::printf("fault: %s\n", fault.c_str());
        },
        soakMoves > 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "board simulation: %ld moves on %ld levels, %ld frames in %.2f s: %.0f frames a second (%.0f × real time)\n",
        report.moves, report.levels, report.frames, seconds, report.frames / seconds, report.frames / seconds / 60);
    std::printf("longest move: %ld frames; plays replayed and compared: %ld; faults: %d\n", report.longestMoveFrames,
                report.replayed, report.faults);
    return report.faults == 0 && measured ? 0 : 1;
}
