// The board's view: a picture for every piece, feature and fragment on display, none left behind, and
// clips that leave when they have played.
#include <gtest/gtest.h>

#include "BoardText.h"
#include "engine/animation/Clock.h"
#include "game/board/BoardView.h"
#include "game/board/CardUtil.h"

using namespace board;
using namespace board::test;

namespace {

// Every picture the board names, as a small square.
engine::AtlasPtr squares() {
    auto atlas = std::make_shared<engine::Atlas>();
    for (const char* name :
         {"box", "sous_4", "sous_5", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6", "cage_back", "cage_front",
          "pack_1", "pack_9", "BlowFish_00", "Sous_00", "Sous_01", "Sous_02"})
        atlas->add(name, engine::Texture::fromPixels(4, 4, std::vector<uint8_t>(64, 255)));
    return atlas;
}

// The pictures shown: a sauce that is gone stays hidden in its place on the floor.
int pictures(const engine::Container& c) {
    int n = 0;
    for (int i = 0; i < c.numChildren(); ++i) {
        if (!c.childAt(i)->visible()) continue;
        const auto* child = dynamic_cast<const engine::Container*>(c.childAt(i).get());
        n += child ? pictures(*child) : 1;
    }
    return n;
}

}  // namespace

TEST(View, MirrorsTheBoardAndLeavesNothingBehind) {
    engine::animation::Clock clock;
    BoardView view(squares(), clock);
    Recorder recorder;
    Board b(recorder, &view);
    b.settings.allBottom = 400;
    b.startLevel(levelOf("? ?~ ? ?\n? c? ? ?\n? ? ? 1\n? ? ? ?\n"), 2);
    auto run = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            b.frame(1.0 / 60);
            clock.advance(1.0 / 60);
            view.sync(b);
        }
    };
    view.build(b);
    run(200);
    // 16 cells, 16 pieces, one sauce, two cage layers.
    EXPECT_EQ(pictures(*view.root()), 16 + 16 + 1 + 2);
    for (int move = 0; move < 6; ++move) {
        const auto moves = CardUtil::cardSearchMoves(b.items, 4, 4);
        if (moves.empty()) break;
        const auto& m = moves.front();
        const int dir = m[1] >= 100 ? m[1] - 100 : m[1] % 10;
        const int dx = dir == 0 ? 1 : dir == 2 ? -1 : 0, dy = dir == 1 ? 1 : dir == 3 ? -1 : 0;
        b.swap.swapItems(b.items.at(m[2], m[3]), b.at(m[2] + dy, m[3] + dx), 68 * dx, 68 * dy);
        run(240);
    }
    run(120);
    EXPECT_GT(b.level.score, 0) << "moves were played";
    EXPECT_EQ(pictures(*view.root()), 16 + 16 + static_cast<int>(b.n.sousN) + 2 * b.n.cageN)
        << "no fragment, clip or faded piece is left";
}
