#include "tools/bench/FrameCost.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "game/board/CardType.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/native/Paths.h"
#include "tools/bench/BoardStage.h"

namespace bench {

namespace {

namespace CardType = board::CardType;

constexpr double Fps = 60;
constexpr int ThinkFrames = 30;       // the player looks at the board for half a second before each move
constexpr int MovesBeforePlates = 3;  // ordinary moves, then the plate pair
constexpr int AfterEndFrames = 60;    // the fragments still fly once the level is over
constexpr int MostFrames = 60 * 60 * 5;

// A plate with a plate to its right or below it, as a move of the search's form.
std::optional<std::vector<int>> platesSideBySide(const board::Board& b) {
    for (int r = 0; r < b.level.height; ++r)
        for (int c = 0; c < b.level.width; ++c) {
            if (b.items.at(r, c)->type != CardType::Plate) continue;
            if (const auto right = b.at(r, c + 1); right && right->type == CardType::Plate)
                return std::vector<int>{0, 100, r, c, r, c + 1};
            if (const auto below = b.at(r + 1, c); below && below->type == CardType::Plate)
                return std::vector<int>{0, 101, r, c, r + 1, c};
        }
    return std::nullopt;
}

// The longest move that makes a line (the hint's choice among them).
std::optional<std::vector<int>> lineMove(const board::Board& b) {
    auto move = b.hintedMove();
    if (move && (*move)[1] >= 100) return std::nullopt;
    return move;
}

double quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(q * static_cast<double>(values.size())))];
}

}  // namespace

// 9 × 9 random pieces with two plates side by side in the bottom row; the goals: three plates used and
// ten black pieces, so that the plate pair meets the last of them and the tea phase follows.
levels::LevelArray benchLevel() {
    levels::LevelArray level{1, 1, 5, 7, 20, CardType::Plate, 3, 1, 10, 0, 0, 1000, 5000, 10000, 9, 9};
    for (int cell = 0; cell < 81; ++cell) level.push_back(cell == 75 || cell == 76 ? CardType::Plate : 9);
    return level;
}

bool ScriptedPlay::afterFrame() {
    board::Board& b = board_;
    teaPhase = teaPhase || b.waitTea;
    if (b.waitExit) {
        ended = true;
        return ++after_ < AfterEndFrames;
    }
    if (!b.awaitsMove() || ++think_ < ThinkFrames) return true;
    think_ = 0;
    const auto move = moves_ < MovesBeforePlates ? lineMove(b) : platesSideBySide(b);
    if (!move) {
        error = moves_ < MovesBeforePlates ? "no line to make" : "the two plates did not meet";
        return false;
    }
    platePair = moves_ == MovesBeforePlates;
    BoardStage::play(b, *move);
    ++moves_;
    return true;
}

FrameCostReport measureFrameCost() {
    FrameCostReport report;
    platform::PlatformConfig config;
    config.assetFolder = platform::assetFolderFor(platform::executablePath());
    platform::HeadlessPlatform window(config);
    engine::Engine engine(window, 0x1d3b4a);
    engine.start();
    bool loaded = false;
    engine.assets().enqueue("items.xml");
    engine.assets().enqueue("goldcurrency.fnt");
    engine.assets().load({}, [&](const std::vector<std::string>& errors) {
        if (!errors.empty()) report.error = errors.front();
        loaded = true;
    });
    for (int i = 0; i < 600 && !loaded; ++i) window.frame(1 / Fps);
    if (!loaded || !report.error.empty()) {
        if (report.error.empty()) report.error = "the pictures did not load";
        return report;
    }
    BoardStage stage(engine, benchLevel(), 2);
    platform::Handle frames = engine.onFrame([&stage](double seconds) { stage.frame(seconds); });
    ScriptedPlay play(*stage.board);
    return measurePlay(window, engine, play);
}

FrameCostReport measurePlay(platform::HeadlessPlatform& window, engine::Engine& engine, ScriptedPlay& play) {
    FrameCostReport report;
    std::vector<double> costs;
    std::vector<double> calls;
    bool going = true;
    while (going && report.frames < MostFrames) {
        const int drawnBefore = engine.framesDrawn();
        window.frame(1 / Fps);
        ++report.frames;
        costs.push_back(engine.lastFrameCost() * 1000);
        if (engine.framesDrawn() > drawnBefore) {
            ++report.drawn;
            calls.push_back(engine.renderer().stats().drawCalls);
        }
        going = play.afterFrame();
    }
    report.error = play.error;
    if (report.error.empty() && !(play.platePair && play.teaPhase && play.ended))
        report.error = "the level did not end through its plate pair and tea phase";
    report.medianMs = quantile(costs, 0.5);
    report.p99Ms = quantile(costs, 0.99);
    report.mostMs = quantile(costs, 1);
    report.medianDrawCalls = static_cast<int>(quantile(calls, 0.5));
    report.mostDrawCalls = static_cast<int>(quantile(calls, 1));
    return report;
}

}  // namespace bench
