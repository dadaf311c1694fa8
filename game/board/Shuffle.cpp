/*
 * Pulses a possible move for an idle player and rearranges the pieces when no move is left. A
 * found move is kept in b.hintCards, so a later hint can pulse the same cards without a new
 * search. The shuffle settles the item grid first and moves the pictures afterwards, so the grid
 * is final before the first hop starts. Its permutations draw on the board's random sequence and
 * every try is recorded as a move of its own, which lets a replay repeat them one by one.
 */
#include "game/board/Shuffle.h"

#include <algorithm>
#include <numeric>

#include "game/board/Board.h"
#include "game/board/CardType.h"
#include "game/board/CardUtil.h"
#include "game/board/StableSort.h"

namespace board {

namespace {
constexpr int HintSteps = 250, MaxTries = 500, PlateEvery = 100;
constexpr double TouchAgain = 2, FlySeconds = 0.8;
constexpr double HopHeight = 200, HopSwell = 0.18;  // at half way, in pivot units and above the rest scale
}  // namespace

// The search for moves runs at step 250 alone; at 500, 750 and so on the stored cards pulse again.
// Resetting the counter to 0 is therefore what leads to a fresh search.
void Shuffle::countIdle() {
    ++b.hintCounter;
    if (b.hintCounter == HintSteps)
        showHint(true);
    else if (b.hintCounter % HintSteps == 0)
        showHint();
}

// A negative n picks the longest move, the first one among equals. Otherwise n wraps around the
// list: with 5 moves, n = 7 picks index 2 and the listener hears number 3. When the search finds
// nothing, the old hint stays as it was.
void Shuffle::showHint(bool recalc, int n) {
    if (recalc) {
        const auto moves = CardUtil::cardSearchMoves(b.items, b.level.width, b.level.height);
        if (moves.empty()) return;
        for (const CardPtr& card : b.hintCards) {
            // A piece swinging back from a refused swap keeps its swing; only pulses at rest stop.
            if (!card->restsInCell() || !b.timeline.hasOf(card.get())) continue;
            b.timeline.stopOf(card.get());
            if (card == b.hintCards.front())
                b.pieces.setScale(card, card->scale0);
            else
                card->setScale(card->scale0);
        }
        b.hintCards.clear();
        size_t pick = 0;
        if (n < 0) {
            for (size_t i = 1; i < moves.size(); ++i)
                if (moves[i].size() > moves[pick].size()) pick = i;
        } else {
            pick = static_cast<size_t>(n) % moves.size();
        }
        const MoveVector& move = moves[pick];
        // The cells of a move are row and column pairs that start at index 2. Pairs with a
        // negative column are skipped, and at most seven cards are taken.
        for (size_t i = 2; i + 1 < move.size() && b.hintCards.size() < 7; i += 2)
            if (move[i + 1] >= 0) b.hintCards.push_back(b.items.at(move[i], move[i + 1]));
        if (n >= 0 && !b.hintCards.empty())
            b.listener.onHintNumber(b.hintCards.front()->x, b.hintCards.front()->y, static_cast<int>(pick) + 1);
    }
    pulseHints();
}

void Shuffle::pulseHints() {
    for (const CardPtr& card : b.hintCards) {
        Card* raw = card.get();
        const double rest = card->scale0;
        b.timeline.pulse(
            card, 0.3, Ease::InOut, [raw, rest](double p) { raw->setScale(rest * (1 + 0.1 * p)); }, 6, Timeline::Plain,
            [raw, rest] { raw->setScale(rest); });
    }
}

bool Shuffle::autoShuffle(bool animation, int tries) {
    std::vector<std::pair<int, int>> places;
    // Pieces of types 1 to 69 take part; everything else keeps its cell.
    for (int r = 0; r < b.level.height; ++r)
        for (int c = 0; c < b.level.width; ++c)
            if (const int t = b.items.at(r, c)->type; t >= 1 && t <= 69) places.emplace_back(r, c);
    std::vector<int> order(places.size());
    std::iota(order.begin(), order.end(), 0);
    bool found = false;
    for (int k = 1; k <= tries && !places.empty() && !found; ++k) {
        b.historyCurrent += "|0";
        b.listener.onMoveRecorded("0");
        std::reverse(order.begin(), order.end());
        // The comparator ignores its items and draws a random value per comparison, so the sort's
        // sequence of comparisons decides how many values are used. `order` is carried over from
        // try to try: each one reverses and sorts the result of the last.
        stableSort(order, [this](int, int) { return b.random.comparison(); });
        b.random.wrapAfterSort();
        // Tries 100, 200 and so on turn the piece in the first place into a Plate before the
        // exchange, which makes a move more likely on a stubborn board.
        if (k % PlateEvery == 0) b.pieces.change(b.items.at(places[0].first, places[0].second), CardType::Plate);
        // These are exchanges made one after another, not a direct placement: pieces A B C with
        // order 1, 2, 0 become B A C, then B C A, then A C B. Swapping tx and ty along with the
        // pointers keeps each piece's coordinates equal to its cell.
        for (size_t i = 0; i < order.size(); ++i) {
            const size_t j = static_cast<size_t>(order[i]);
            if (j == i) continue;
            CardPtr& a = b.items.at(places[i].first, places[i].second);
            CardPtr& other = b.items.at(places[j].first, places[j].second);
            std::swap(a, other);
            std::swap(a->tx, other->tx);
            std::swap(a->ty, other->ty);
        }
        found = CardUtil::cardCheckMoves(b.items, b.level.width, b.level.height);
    }
    if (!found) {
        if (tries < MaxTries) return false;  // a replayed try: the next code goes on
        b.noMoves = true;
        b.gameOver();
        return false;
    }
    // Each piece hops from where the marker stood when the shuffle began, over those that rose before it,
    // and lands at the bottom of the blockers and pieces.
    const size_t hop = b.order.markerPlace() + 1;
    for (const auto& [r, c] : places) {
        const CardPtr& card = b.items.at(r, c);
        const double x1 = c * Size, y1 = r * Size;
        if (card->x == x1 && card->y == y1) continue;
        if (!animation) {
            card->x = x1, card->y = y1;
            if (card->plus) card->plus->x = x1, card->plus->y = y1;
            continue;
        }
        Card* raw = card.get();
        const std::weak_ptr<Card> weak = card;
        const double x0 = card->x, y0 = card->y, rest = card->scale0;
        // Runs on the tween's first step, since the starts are staggered. The weak pointer and
        // onDisplay keep a piece that has gone meanwhile out of the drawing order.
        auto lift = [this, weak, hop, started = false]() mutable {
            if (started) return;
            started = true;
            if (CardPtr c = weak.lock(); c && c->onDisplay) b.order.putAt(c, hop);
        };
        b.timeline.tween(
            card, FlySeconds, Ease::InOut,
            [raw, x0, y0, x1, y1, rest, lift](double p) mutable {
                lift();
                raw->x = x0 + (x1 - x0) * p;
                raw->y = y0 + (y1 - y0) * p;
                // A parabola: at p = 0 and p = 1 the term is 0.25 and cancels the height of 200,
                // at p = 0.5 it is 0 and the piece is at its highest and largest.
                const double hop = (0.5 - p) * (0.5 - p);
                raw->pivotDY = raw->restPivotDY + HopHeight - hop * 4 * HopHeight;
                raw->setScale(rest + HopSwell - hop * 4 * HopSwell);
                // The overlay hops along.
                if (const auto& plus = raw->plus) {
                    plus->x = raw->x, plus->y = raw->y;
                    plus->scale = raw->scaleX;
                    plus->pivotDY = raw->pivotDY - raw->restPivotDY;
                }
            },
            [this, raw, weak] {
                raw->pivotDY = raw->restPivotDY;
                if (raw->plus) raw->plus->pivotDY = 0;
                if (CardPtr c = weak.lock(); c && c->onDisplay) b.order.put(c, DrawOrder::Place::AboveFloor);
            },
            y0 * 0.002 + x0 * 0.0002);
    }
    if (animation) {
        // Touch returns after a fixed time, not when the last piece lands, so FlySeconds and the
        // start delays have to fit into it.
        b.timeline.after(TouchAgain, [this] {
            b.touchable = true;
            b.hintCounter = 0;
        });
    } else {
        // A replayed shuffle leaves the board to the replay.
        if (!b.historyPlay) b.touchable = true;
        b.hintCounter = 0;
    }
    return true;
}

}  // namespace board
