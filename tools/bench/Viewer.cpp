/*
 * Opens an SDL window and plays on a board in it: random moves on a seeded level, or the scripted
 * play for seed 0. The load callback creates the Show, the frame handler advances it and gathers
 * cost and draw calls, and the figures are printed once the window's loop has ended.
 */
#include "tools/bench/Viewer.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>

#include "engine/Engine.h"
#include "game/board/CardType.h"
#include "game/board/CardUtil.h"
#include "platform/native/Paths.h"
#include "platform/sdl/SdlPlatform.h"
#include "tools/bench/BoardStage.h"
#include "tools/bench/FrameCost.h"
#include "tools/bench/RandomLevel.h"

namespace bench {

namespace {

constexpr int RestFrames = 40, BoosterGlowFrames = 30, BoosterEvery = 5, MoreMoves = 5;

// Random moves on the board of a random level, and now and then the destroy booster; or the measured play.
struct Show {
    Show(engine::Engine& e, uint32_t seed)
        : stage(e, seed > 0 ? randomLevel(seed) : benchLevel(), 2),
          script(*stage.board),
          scripted(seed == 0),
          rng(seed) {}

    void frame(double seconds) {
        stage.frame(seconds);
        if (scripted) {
            script.afterFrame();
            return;
        }
        board::Board& b = *stage.board;
        // Accepts the continue offer at once, so that the show goes on when the moves run out.
        if (b.waitChance) {
            b.level.movesCounter += MoreMoves;
            b.waitChance = false;
            b.touchable = true;
        }
        // `rest` counts only frames in which the board awaits a move, so the pause starts after
        // the last move has settled: the fortieth such frame acts.
        if (!stage.board->awaitsMove() || ++rest < RestFrames) return;
        rest = 0;
        // Every fifth move the destroy booster: its target glows under the pointer for a while, then goes.
        if (++moves % BoosterEvery == 0) {
            const board::CardPtr target = b.items.at(static_cast<int>(rng() % static_cast<uint32_t>(b.level.height)),
                                                     static_cast<int>(rng() % static_cast<uint32_t>(b.level.width)));
            // Gaps and types from Placeholder up are no target; the turn then goes on to an
            // ordinary move.
            if (target->type > 0 && target->type < board::CardType::Placeholder) {
                b.swap.armBooster(true);
                b.swap.onTouch(target, board::Touch{board::TouchPhase::Hover, target->x, target->y});
                pending = target;
                // Starting at -30, the count needs 70 waiting frames to reach 40, which is how
                // long the target glows.
                rest = -BoosterGlowFrames;
                return;
            }
        }
        // Reached on the turn after the hover: `moves` has gone from 5 to 6, so the branch above
        // is passed over and the target is tapped.
        if (pending) {
            b.swap.onTouch(pending, board::Touch{board::TouchPhase::Began, pending->x, pending->y});
            b.swap.onTouch(pending, board::Touch{board::TouchPhase::Ended, pending->x, pending->y});
            pending = nullptr;
            return;
        }
        const auto all = board::CardUtil::cardSearchMoves(b.items, b.level.width, b.level.height);
        if (!all.empty()) stage.play(all[rng() % all.size()]);
    }

    // Must stay declared before `script`, which is built from this stage's board.
    BoardStage stage;
    ScriptedPlay script;
    bool scripted;
    std::mt19937 rng;
    int rest = 0, moves = 0;
    board::CardPtr pending;
};

}  // namespace

int showBoard(uint32_t seed, int frames, int width, int height) {
    platform::PlatformConfig config;
    config.width = width;
    config.height = height;
    config.assetFolder = platform::assetFolderFor(platform::executablePath());
    config.title = "Tobrello board";
    std::string error;
    auto window = platform::createSdlPlatform(config, error);
    if (!window) {
        std::fprintf(stderr, "tobrello-bench: %s\n", error.c_str());
        return 1;
    }
    engine::Engine engine(*window, 0x1d3b4a);
    engine.start();
    // Empty until the assets are loaded; the frame handler does nothing until then.
    std::unique_ptr<Show> show;
    int shown = 0, mostCalls = 0;
    double cost = 0;
    engine.assets().enqueue("items.xml");
    engine.assets().enqueue("goldcurrency.fnt");
    // Load errors are printed, but the show is made all the same.
    engine.assets().load({}, [&](const std::vector<std::string>& errors) {
        for (const std::string& e : errors) std::fprintf(stderr, "tobrello-bench: %s\n", e.c_str());
        show = std::make_unique<Show>(engine, seed);
    });
    platform::Handle frameHandler = engine.onFrame([&](double seconds) {
        if (!show) return;
        show->frame(seconds);
        cost += engine.lastFrameCost();
        mostCalls = std::max(mostCalls, engine.renderer().glDrawCalls());
        // `shown` grows only when a limit is given. Without one it stays 0, which also skips the
        // printed average and its division below.
        if (frames > 0 && ++shown >= frames) window->quit(0);
    });
    const int code = window->run();
    // The show uses the engine, so it is released while the engine still exists.
    show.reset();
    if (shown > 0)
        std::printf("board on screen: %d frames, %.2f ms a frame on average, at most %d draw calls a frame\n", shown,
                    cost / shown * 1000, mostCalls);
    return code;
}

}  // namespace bench
