#include "tools/bench/Viewer.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>

#include "engine/Engine.h"
#include "game/board/Board.h"
#include "game/board/BoardView.h"
#include "game/board/CardType.h"
#include "game/board/CardUtil.h"
#include "platform/native/Paths.h"
#include "platform/sdl/SdlPlatform.h"
#include "tools/bench/RandomLevel.h"

namespace bench {

namespace {

constexpr float Margin = 60;

struct Show {
    Show(engine::Engine& e, uint32_t seed) : engine(e), rng(seed) {
        view = std::make_unique<board::BoardView>(engine.assets().atlas("items"), engine.clock());
        view->setCounterFont(engine.assets().font("goldcurrency"));
        b = std::make_unique<board::Board>(listener, view.get());
        b->startLevel(randomLevel(seed), 2);
        view->build(*b);
        // The board fills the window's height, centred, as a level would show it.
        const float w = static_cast<float>(b->level.width * board::Size),
                    h = static_cast<float>(b->level.height * board::Size);
        const float stageW = static_cast<float>(engine.stage().stageWidth()),
                    stageH = static_cast<float>(engine.stage().stageHeight());
        const float scale = std::min((stageW - 2 * Margin) / w, (stageH - 2 * Margin) / h);
        view->root()->setScale(scale);
        view->root()->setPosition((stageW - w * scale) / 2 + 34 * scale, (stageH - h * scale) / 2 + 34 * scale);
        engine.stage().addChild(view->root());
    }

    void frame(double seconds) {
        b->frame(seconds);
        view->sync(*b);
        const bool idle = !b->locked && !b->swapping && b->touchable && !b->waitExit;
        if (b->waitChance) {
            b->level.movesCounter += 5;
            b->waitChance = false;
            b->touchable = true;
        }
        if (!idle || ++rest < 40) return;
        rest = 0;
        // Every fifth move the destroy booster: its target glows under the pointer for a while, then goes.
        if (++moves % 5 == 0) {
            const board::CardPtr target = b->items.at(static_cast<int>(rng() % static_cast<uint32_t>(b->level.height)),
                                                      static_cast<int>(rng() % static_cast<uint32_t>(b->level.width)));
            if (target->type > 0 && target->type < board::CardType::Placeholder) {
                b->swap.armBooster(true);
                b->swap.onTouch(target, board::Touch{board::TouchPhase::Hover, target->x, target->y});
                pending = target;
                rest = -30;
                return;
            }
        }
        if (pending) {
            b->swap.onTouch(pending, board::Touch{board::TouchPhase::Began, pending->x, pending->y});
            b->swap.onTouch(pending, board::Touch{board::TouchPhase::Ended, pending->x, pending->y});
            pending = nullptr;
            return;
        }
        const auto moves = board::CardUtil::cardSearchMoves(b->items, b->level.width, b->level.height);
        if (moves.empty()) return;
        const auto& m = moves[rng() % moves.size()];
        const int dir = m[1] >= 100 ? m[1] - 100 : m[1] % 10;
        const int dx = dir == 0 ? 1 : dir == 2 ? -1 : 0, dy = dir == 1 ? 1 : dir == 3 ? -1 : 0;
        b->swap.swapItems(b->items.at(m[2], m[3]), b->at(m[2] + dy, m[3] + dx), 68 * dx, 68 * dy);
    }

    engine::Engine& engine;
    board::QuietListener listener;
    std::unique_ptr<board::BoardView> view;
    std::unique_ptr<board::Board> b;
    std::mt19937 rng;
    int rest = 0, moves = 0;
    board::CardPtr pending;
};

}  // namespace

int showBoard(uint32_t seed, int frames) {
    platform::PlatformConfig config;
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
    std::unique_ptr<Show> show;
    int shown = 0, mostCalls = 0;
    double cost = 0;
    engine.assets().enqueue("items.xml");
    engine.assets().enqueue("goldcurrency.fnt");
    engine.assets().load({}, [&](const std::vector<std::string>& errors) {
        for (const std::string& e : errors) std::fprintf(stderr, "tobrello-bench: %s\n", e.c_str());
        show = std::make_unique<Show>(engine, seed);
    });
    platform::Handle frameHandler = engine.onFrame([&](double seconds) {
        if (!show) return;
        show->frame(seconds);
        cost += engine.lastFrameCost();
        mostCalls = std::max(mostCalls, engine.renderer().glDrawCalls());
        if (frames > 0 && ++shown >= frames) window->quit(0);
    });
    const int code = window->run();
    show.reset();
    if (shown > 0)
        std::printf("board on screen: %d frames, %.2f ms a frame on average, at most %d draw calls a frame\n", shown,
                    cost / shown * 1000, mostCalls);
    return code;
}

}  // namespace bench
