/*
 * Finds the moves, standing lines and match groups of a board, and a fish with food beside it. The
 * move search copies the cards into flat number grids and slides a table of sixteen shapes over
 * them; pairs of specials are looked for apart. The group search reads the cards themselves, since
 * it must know which are still falling or saved. Nothing here changes the board, so the searches
 * depend on no order of calls.
 */
#include "game/board/CardUtil.h"

#include <algorithm>
#include <array>

#include "game/board/CardType.h"

namespace board {

namespace {

// The board copied into flat grids of 10 × 10 with a zero border: index 10 × row + column.
struct Work {
    std::array<int, 100> colour{}, movable{}, special{};

    Work(const Grid<CardPtr>& items, int lw, int lh, bool specials) {
        for (int r = 0; r < lh; ++r)
            for (int c = 0; c < lw; ++c) {
                const Card* card = items.at(r, c).get();
                if (!card) continue;
                const int i = 10 * r + c;
                // A caged card takes its colour from the kind inside but is not movable: type 98
                // with type0 4 counts as red in a line, yet can neither move nor be swapped away.
                // Kind 24 is red too, while 30 and 61 have no colour.
                const int own = card->type == CardType::Caged ? card->type0 : card->type;
                colour[i] = own >= 1 && own <= 59 ? own % 10 : 0;
                movable[i] = swapMoves(card->type) ? 1 : 0;
                if (specials) special[i] = card->type >= 11 && card->type <= 61 ? card->type : 0;
            }
    }
    // Cells outside read as 0, the value for no colour, so the searches can step over an edge
    // without tests of their own.
    int col(int r, int c) const { return r >= 0 && r < 10 && c >= 0 && c < 10 ? colour[10 * r + c] : 0; }
    int mov(int r, int c) const { return r >= 0 && r < 10 && c >= 0 && c < 10 ? movable[10 * r + c] : 0; }
};

struct Offset {
    int dr, dc;
};

// One extra of a pattern: a single cell or a pair, tested under a bound, possibly only after the extra
// before it was taken.
struct Extra {
    Offset a;
    bool pair;
    Offset b;
    int bound;  // index into the bound table below
    bool afterPrevious;
};

// Bounds on the anchor cell (r, c) that the patterns use.
enum Bound { None, CLe7, CLe6, CLe5, CLe4, CGe1, CGe2, RLe7, RLe6, RLe5, RLe4, RGe1, RGe2 };

// The limits fit a board of nine by nine: an extra three columns on needs c at most 5, so that c +
// 3 stays within 8.
bool holds(Bound bound, int r, int c) {
    switch (bound) {
        case None: return true;
        case CLe7: return c <= 7;
        case CLe6: return c <= 6;
        case CLe5: return c <= 5;
        case CLe4: return c <= 4;
        case CGe1: return c >= 1;
        case CGe2: return c >= 2;
        case RLe7: return r <= 7;
        case RLe6: return r <= 6;
        case RLe5: return r <= 5;
        case RLe4: return r <= 4;
        case RGe1: return r >= 1;
        case RGe2: return r >= 2;
    }
    return false;
}

// Offsets count from the anchor cell (r, c). The piece at mover goes to target and makes three
// with p1 and p2. The last digit of code is the move's direction: 0 right, 1 down, 2 left, 3 up.
// So 13 moves a piece up from (1, 2) to (0, 2), beside (0, 0) and (0, 1).
struct Pattern {
    int code;
    Offset mover, target, p1, p2;
    Bound anchor;
    std::array<Extra, 3> extras;
    int extraCount;
    bool crossing;  // codes 40 to 43: the crossing rule on the target's column or row
    bool crossOnColumn;
};

constexpr Extra single(int dr, int dc, int bound, bool after = false) {
    return Extra{{dr, dc}, false, {0, 0}, bound, after};
}
constexpr Extra pairOf(int dr1, int dc1, int dr2, int dc2, int bound) {
    return Extra{{dr1, dc1}, true, {dr2, dc2}, bound, false};
}

// Table 1 of the move search, in search order.
const std::array<Pattern, 16> patterns{{
    {13,
     {1, 2},
     {0, 2},
     {0, 1},
     {0, 0},
     CLe7,
     {single(0, 3, CLe5), single(0, 4, CLe4, true), pairOf(-1, 2, -2, 2, RGe2)},
     3,
     false,
     false},
    {12,
     {2, 1},
     {2, 0},
     {1, 0},
     {0, 0},
     RLe7,
     {single(3, 0, RLe5), single(4, 0, RLe4, true), pairOf(2, -1, 2, -2, CGe2)},
     3,
     false,
     false},
    {23,
     {1, 1},
     {0, 1},
     {0, 2},
     {0, 0},
     CLe7,
     {single(0, 3, CLe5), single(0, -1, CGe1), pairOf(-1, 1, -2, 1, RGe2)},
     3,
     false,
     false},
    {22,
     {1, 1},
     {1, 0},
     {2, 0},
     {0, 0},
     RLe7,
     {single(3, 0, RLe5), single(-1, 0, RGe1), pairOf(1, -1, 1, -2, CGe2)},
     3,
     false,
     false},
    {21,
     {0, 0},
     {1, 0},
     {1, 1},
     {1, 2},
     CLe7,
     {single(1, -1, CGe1), single(1, -2, CGe2, true), pairOf(2, 0, 3, 0, RLe5)},
     3,
     false,
     false},
    {20,
     {0, 0},
     {0, 1},
     {1, 1},
     {2, 1},
     RLe7,
     {single(-1, 1, RGe1), single(-2, 1, RGe2, true), pairOf(0, 2, 0, 3, CLe5)},
     3,
     false,
     false},
    {31,
     {0, 2},
     {1, 2},
     {1, 0},
     {1, 1},
     CLe7,
     {single(1, 3, CLe5), single(1, 4, CLe4, true), pairOf(2, 2, 3, 2, RLe5)},
     3,
     false,
     false},
    {30,
     {2, 0},
     {2, 1},
     {0, 1},
     {1, 1},
     RLe7,
     {single(3, 1, RLe5), single(4, 1, RLe4, true), pairOf(2, 2, 2, 3, CLe5)},
     3,
     false,
     false},
    {3,
     {1, 0},
     {0, 0},
     {0, 1},
     {0, 2},
     CLe7,
     {single(0, -1, CGe1), single(0, -2, CGe2, true), pairOf(-1, 0, -2, 0, RGe2)},
     3,
     false,
     false},
    {2,
     {0, 1},
     {0, 0},
     {1, 0},
     {2, 0},
     RLe7,
     {single(-1, 0, RGe1), single(-2, 0, RGe2, true), pairOf(0, -1, 0, -2, CGe2)},
     3,
     false,
     false},
    {1,
     {0, 1},
     {1, 1},
     {1, 0},
     {1, 2},
     CLe7,
     {single(1, 3, CLe5), single(1, -1, CGe1), pairOf(2, 1, 3, 1, RLe5)},
     3,
     false,
     false},
    {0,
     {1, 0},
     {1, 1},
     {0, 1},
     {2, 1},
     RLe7,
     {single(3, 1, RLe5), single(-1, 1, RGe1), pairOf(1, 2, 1, 3, CLe5)},
     3,
     false,
     false},
    {42, {0, 3}, {0, 2}, {0, 1}, {0, 0}, CLe6, {}, 0, true, true},
    {40, {0, 0}, {0, 1}, {0, 2}, {0, 3}, CLe6, {}, 0, true, true},
    {43, {3, 0}, {2, 0}, {1, 0}, {0, 0}, RLe6, {}, 0, true, false},
    {41, {0, 0}, {1, 0}, {2, 0}, {3, 0}, RLe6, {}, 0, true, false},
}};

// The anchor limit comes first so that the shape fits the board. Mover, p1 and p2 must share a
// colour above 0. The target's own colour is not looked at, but its piece must be movable, since
// it goes back to the mover's cell. colourOut is written only on success.
bool patternHolds(const Work& w, const Pattern& p, int r, int c, int* colourOut) {
    if (!holds(p.anchor, r, c)) return false;
    const int k = w.col(r + p.mover.dr, c + p.mover.dc);
    if (k <= 0 || w.col(r + p.p1.dr, c + p.p1.dc) != k || w.col(r + p.p2.dr, c + p.p2.dc) != k) return false;
    if (!w.mov(r + p.target.dr, c + p.target.dc) || !w.mov(r + p.mover.dr, c + p.mover.dc)) return false;
    *colourOut = k;
    return true;
}

void push(MoveVector& v, int r, int c) {
    v.push_back(r);
    v.push_back(c);
}

// The crossing extras of codes 40 to 43, on the target's column (codes 42, 40) or row (43, 41).
void crossing(const Work& w, const Pattern& p, int R, int C, int k, MoveVector& v) {
    // Along the crossing axis: position s of the target, and the cell at offset d from it.
    const bool onColumn = p.crossOnColumn;
    const int s = onColumn ? R : C;
    auto cell = [&](int d) { return onColumn ? std::array<int, 2>{R + d, C} : std::array<int, 2>{R, C + d}; };
    auto is = [&](int d) {
        const auto rc = cell(d);
        return w.col(rc[0], rc[1]) == k;
    };
    auto add = [&](int d) {
        const auto rc = cell(d);
        push(v, rc[0], rc[1]);
    };
    // Each side is tried for two cells, then the other side for one more, or else both sides for
    // one each, so a line across has at least three cells with the target. With the target in row
    // 4 and its colour in rows 2, 3 and 5, rows 2 and 3 go in first, then 5.
    bool first = false, second = false;
    if (s >= 2 && is(-2) && is(-1)) {
        add(-2), add(-1);
        first = true;
    }
    if (s <= 6 && is(2) && is(1)) {
        add(2), add(1);
        second = true;
    }
    if (!first && !second) {
        if (s >= 1 && s <= 7 && is(-1) && is(1)) add(-1), add(1);
    } else if (first && !second) {
        if (s <= 7 && is(1)) add(1);
    } else if (second && !first) {
        if (s >= 1 && is(-1)) add(-1);
    }
}

void extras(const Work& w, const Pattern& p, int r, int c, int k, MoveVector& v) {
    bool previous = false;
    for (int i = 0; i < p.extraCount; ++i) {
        const Extra& e = p.extras[static_cast<size_t>(i)];
        // An extra marked afterPrevious lies beyond the one before, so without that one a hole
        // would split the line. Code 13 at row 4, column 0 with the colour in columns 3 and 4
        // appends both for five in a row; without column 3, column 4 is left out.
        if (e.afterPrevious && !previous) {
            previous = false;
            continue;
        }
        previous = false;
        if (!holds(static_cast<Bound>(e.bound), r, c)) continue;
        const int ar = r + e.a.dr, ac = c + e.a.dc;
        if (w.col(ar, ac) != k) continue;
        if (e.pair) {
            const int br = r + e.b.dr, bc = c + e.b.dc;
            // Both cells of a pair must match before either goes in, as one alone makes no line
            // across.
            if (w.col(br, bc) != k) continue;
            push(v, ar, ac);
            push(v, br, bc);
        } else {
            push(v, ar, ac);
        }
        previous = true;
    }
}

bool threeInLine(const Work& w) {
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            const int k = w.col(r, c);
            if (k <= 0) continue;
            // Looking right and down is enough, as a line is met first at its left or top end.
            if (w.col(r, c + 1) == k && w.col(r, c + 2) == k) return true;
            if (w.col(r + 1, c) == k && w.col(r + 2, c) == k) return true;
        }
    return false;
}

// Special pairs: neighbours of a special that it would combine with, left, right, up, down.
template <typename F>
void specialPairs(const Grid<CardPtr>& items, const Work& w, int lw, int lh, F&& found) {
    static constexpr std::array<std::array<int, 3>, 4> sides{{{0, -1, 2}, {0, 1, 0}, {-1, 0, 3}, {1, 0, 1}}};
    for (int r = 0; r < lh; ++r)
        for (int c = 0; c < lw; ++c) {
            const int kind = w.special[10 * r + c];
            if (!kind) continue;
            // Two specials side by side are reported from each: 24 at (3, 3) and 44 at (3, 4) give
            // code 100 from the first and 102 from the second. A plate beside a plain coloured
            // piece is reported from the plate only.
            for (const auto& [dr, dc, dir] : sides) {
                const int nr = r + dr, nc = c + dc;
                if (nr < 0 || nr >= lh || nc < 0 || nc >= lw || !items.at(nr, nc)) continue;
                const bool neighbourSpecial = w.special[10 * nr + nc] != 0;
                // Only a neighbour the swap moves: a caged piece has a colour but stays in its cage.
                const bool qualifies =
                    w.movable[10 * nr + nc] &&
                    (kind == CardType::Plate ? (w.colour[10 * nr + nc] > 0 || neighbourSpecial) : neighbourSpecial);
                if (qualifies && !found(MoveVector{0, 100 + dir, r, c, nr, nc, 0, -1})) return;
            }
        }
}

}  // namespace

// Each pattern result holds 0, the code, then row and column of the mover, p1, p2 and the extras.
// One swap can appear several times: a piece moving up between two of its colour on each side fits
// codes 13, 23 and 3. Special pairs come last, in their own layout with codes 100 to 103.
std::vector<MoveVector> CardUtil::cardSearchMoves(const Grid<CardPtr>& items, int lw, int lh) {
    const Work w(items, lw, lh, true);
    std::vector<MoveVector> moves;
    for (int r = 0; r < lh; ++r)
        for (int c = 0; c < lw; ++c)
            for (const Pattern& p : patterns) {
                int k = 0;
                if (!patternHolds(w, p, r, c, &k)) continue;
                MoveVector v{0, p.code};
                push(v, r + p.mover.dr, c + p.mover.dc);
                push(v, r + p.p1.dr, c + p.p1.dc);
                push(v, r + p.p2.dr, c + p.p2.dc);
                if (p.crossing)
                    crossing(w, p, r + p.target.dr, c + p.target.dc, k, v);
                else
                    extras(w, p, r, c, k, v);
                moves.push_back(std::move(v));
            }
    specialPairs(items, w, lw, lh, [&](MoveVector v) {
        moves.push_back(std::move(v));
        return true;
    });
    return moves;
}

// False has two meanings: no move is left, or a line of three already stands. A caller that wants
// only the first has to rule out the second with lineStanding.
bool CardUtil::cardCheckMoves(const Grid<CardPtr>& items, int lw, int lh) {
    const Work w(items, lw, lh, true);
    if (threeInLine(w)) return false;
    for (int r = 0; r < lh; ++r)
        for (int c = 0; c < lw; ++c)
            for (const Pattern& p : patterns) {
                int k = 0;
                if (patternHolds(w, p, r, c, &k)) return true;
            }
    bool any = false;
    specialPairs(items, w, lw, lh, [&](const MoveVector&) {
        any = true;
        return false;
    });
    return any;
}

bool CardUtil::lineStanding(const Grid<CardPtr>& items, int lw, int lh) {
    return threeInLine(Work(items, lw, lh, false));
}

std::vector<CardPtr> CardUtil::cardSearchRoundSame(const CardPtr& target, const Grid<CardPtr>& items, int lw, int lh) {
    std::vector<CardPtr> group;
    if (!target || target->type0 >= 61 || target->saved) return group;
    const int k = target->type == CardType::Caged ? target->type0 : target->type;
    const int colour = k % 10;
    auto joins = [&](const Card* card) {
        if (!card || card->saved) return false;
        // The difference is how far the card still has to fall: in row 3 its place is 204, so at y
        // 150 it is 54 short. A card with Gap or more to go does not join; the target itself is
        // not tested for this.
        if (Size * card->ty - card->y >= Gap) return false;
        if (card->type == k) return true;
        if (card->type == CardType::Caged && card->type0 >= 1 && card->type0 <= 59 && card->type0 % 10 == colour)
            return true;
        return card->type >= 1 && card->type <= 59 && card->type % 10 == colour;
    };
    std::vector<CardPtr> right, left, down, up;
    // Left and up lists read left to right and top to bottom; caged cards go to their ends.
    auto scan = [&](int dr, int dc, std::vector<CardPtr>& list, bool front) {
        for (int r = target->ty + dr, c = target->tx + dc; r >= 0 && r < lh && c >= 0 && c < lw; r += dr, c += dc) {
            const CardPtr& card = items.at(r, c);
            if (!joins(card.get())) break;
            if (front && card->type != CardType::Caged)
                list.insert(list.begin(), card);
            else
                list.push_back(card);
        }
    };
    scan(0, 1, right, false);
    scan(0, -1, left, true);
    scan(1, 0, down, false);
    scan(-1, 0, up, true);
    // One neighbour on an axis is a pair, not a line. After this the group is the target alone, or
    // at least three cards.
    if (left.size() + right.size() == 1) left.clear(), right.clear();
    if (up.size() + down.size() == 1) up.clear(), down.clear();
    group.insert(group.end(), up.begin(), up.end());
    group.push_back(target);
    group.insert(group.end(), left.begin(), left.end());
    group.insert(group.end(), right.begin(), right.end());
    group.insert(group.end(), down.begin(), down.end());
    return group;
}

std::vector<CardPtr> CardUtil::cardSearchRoundAll(const CardPtr& target, const Grid<CardPtr>& items, int lw, int lh) {
    std::vector<CardPtr> own = cardSearchRoundSame(target, items, lw, lh);
    if (own.size() > 2 && target->ty >= 1) {
        const CardPtr& above = items.at(target->ty - 1, target->tx);
        // Climbs the column while the card above is in the group. With red in rows 2 to 4 and two
        // more beside row 2, the group from row 4 has 3 cards and the one from row 2 has 5, so the
        // 5 come back. Each call goes one row up, so the recursion ends.
        if (above && std::find(own.begin(), own.end(), above) != own.end()) {
            std::vector<CardPtr> higher = cardSearchRoundAll(above, items, lw, lh);
            if (higher.size() > own.size()) return higher;
        }
    }
    return own;
}

CardPtr CardUtil::searchFish(const Grid<CardPtr>& items, int lw, int lh, double random) {
    std::vector<CardPtr> candidates;
    auto food = [&](int r, int c) {
        if (r < 0 || r >= lh || c < 0 || c >= lw) return false;
        const Card* card = items.at(r, c).get();
        // A caged neighbour has type 98 and so is no food; a caged fish is no candidate either.
        return card && card->type >= 1 && card->type <= 89 && card->type != CardType::Fish;
    };
    for (int r = 0; r < lh; ++r)
        for (int c = 0; c < lw; ++c) {
            const CardPtr& card = items.at(r, c);
            if (!card || card->type != CardType::Fish) continue;
            if (food(r - 1, c) || food(r + 1, c) || food(r, c - 1) || food(r, c + 1)) candidates.push_back(card);
        }
    if (candidates.empty()) return nullptr;
    // random must be at least 0 and below 1, or the index runs past the end: 3 candidates with 0.5
    // give index 1.
    return candidates[static_cast<size_t>(static_cast<double>(candidates.size()) * random)];
}

}  // namespace board
