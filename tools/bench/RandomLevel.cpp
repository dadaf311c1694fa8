/*
 * Draws a flat level array from a seeded generator, and draws again until checkLevel has nothing
 * to object to. An attempt fills the cells first, then places sauce, belts, portals, bombs, plus
 * marks and cages by looking at those cells, and at last joins header, goals, cells and tagged
 * blocks. The draws share one generator, so their order is part of the result: a draw added or
 * moved gives a seed another level.
 */
#include "tools/bench/RandomLevel.h"

#include <algorithm>
#include <random>
#include <vector>

#include "game/levels/LevelCheck.h"

namespace bench {

namespace {

struct Maker {
    explicit Maker(uint32_t seed) : rng(seed) {}
    std::mt19937 rng;
    // Gives 0 to n - 1; n must be above 0, as it is the divisor.
    int upTo(int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }
};

struct Cell {
    int row, column;
};

// The result may still break the level rules; randomLevel decides whether it is kept.
levels::LevelArray attempt(Maker& m) {
    const int w = 4 + m.upTo(6), h = 4 + m.upTo(6);
    const int colours = 4 + m.upTo(3);
    std::vector<int> cells(static_cast<size_t>(w * h), 9);
    auto at = [&](int r, int c) -> int& { return cells[static_cast<size_t>(r * w + c)]; };
    static const int specials[] = {21, 22, 33, 34, 45, 46, 61};
    for (int& cell : cells) {
        // The bounds below are cumulative, so their order matters: 0 to 4 make a gap (5 in 100), 5
        // to 7 one of 91 to 93, and 20 to 99 leave the 9 the cell began with.
        const int p = m.upTo(100);
        if (p < 5)
            cell = 0;
        else if (p < 8)
            cell = 91 + m.upTo(3);
        else if (p < 10)
            cell = 99;
        else if (p < 13)
            cell = 71;
        else if (p < 16)
            cell = 73;
        else if (p < 18)
            cell = 90;
        else if (p < 20)
            cell = specials[m.upTo(7)];
    }
    std::vector<int> blocks;
    // Appends a tag, the number of entries and the entries, each of `size` numbers: two bombs
    // become 3, 2 and six numbers. An empty list writes nothing, not even its tag.
    auto block = [&](int tag, const std::vector<int>& entries, int size) {
        if (entries.empty()) return;
        blocks.push_back(tag);
        blocks.push_back(static_cast<int>(entries.size()) / size);
        blocks.insert(blocks.end(), entries.begin(), entries.end());
    };
    // Distinct cells that pass `ok`. After 200 tries it gives up, so the list may be shorter than
    // `count`, or empty.
    auto randomCells = [&](int count, auto ok) {
        std::vector<Cell> out;
        for (int tries = 0; tries < 200 && static_cast<int>(out.size()) < count; ++tries) {
            const Cell c{m.upTo(h), m.upTo(w)};
            if (!ok(c)) continue;
            if (std::any_of(out.begin(), out.end(),
                            [&](const Cell& o) { return o.row == c.row && o.column == c.column; }))
                continue;
            out.push_back(c);
        }
        return out;
    };
    std::vector<int> sauce;
    for (const Cell& c : randomCells(m.upTo(w * h / 3 + 1), [&](Cell c) { return at(c.row, c.column) != 0; }))
        sauce.insert(sauce.end(), {1 + m.upTo(2), c.row, c.column});
    // A clockwise loop of belts around a 2 × 2 block, with a portal pair on its top edge.
    std::vector<int> belts, portals;
    std::vector<Cell> beltCells;
    if (m.chance(0.4)) {
        // Stops one short of the last row and column, so that r + 1 and c + 1 stay on the board.
        const int r = m.upTo(h - 1), c = m.upTo(w - 1);
        const Cell loop[] = {{r, c}, {r, c + 1}, {r + 1, c + 1}, {r + 1, c}};
        if (std::all_of(std::begin(loop), std::end(loop), [&](Cell x) { return at(x.row, x.column) != 0; })) {
            // directions[i] belongs to loop[i], from the top left cell clockwise; reorder both or
            // neither.
            const int directions[] = {4, 5, 6, 7};
            for (int i = 0; i < 4; ++i) {
                belts.insert(belts.end(), {directions[i], loop[i].row, loop[i].column});
                beltCells.push_back(loop[i]);
            }
            if (m.chance(0.5)) portals.insert(portals.end(), {r, c, 0, r, c + 1, 2});
        }
    }
    auto onBelt = [&](Cell c) {
        return std::any_of(beltCells.begin(), beltCells.end(),
                           [&](Cell b) { return b.row == c.row && b.column == c.column; });
    };
    if (m.chance(0.25) && h > 3) {
        // The entry comes from the rows above h / 2 and the exit from the rest: with h = 7, rows 0
        // to 2 and 3 to 6. A gap or a belt under either end drops the pair.
        const Cell entry{m.upTo(h / 2), m.upTo(w)}, exit{h / 2 + m.upTo(h - h / 2), m.upTo(w)};
        if (at(entry.row, entry.column) != 0 && at(exit.row, exit.column) != 0 && !onBelt(entry) && !onBelt(exit) &&
            entry.row != exit.row)
            portals.insert(portals.end(), {entry.row, entry.column, 1, exit.row, exit.column, 3});
    }
    auto randomPiece = [&](Cell c) { return at(c.row, c.column) == 9; };
    std::vector<int> bombs, pluses, cages;
    // Cells with a bomb, kept so that no plus mark lands on one; the cages below do not look at
    // it.
    std::vector<Cell> marked;
    if (m.chance(0.3))
        for (const Cell& c : randomCells(1 + m.upTo(2), randomPiece)) {
            bombs.insert(bombs.end(), {6 + m.upTo(10), c.row, c.column});
            marked.push_back(c);
        }
    auto unmarked = [&](Cell c) {
        return randomPiece(c) && std::none_of(marked.begin(), marked.end(),
                                              [&](Cell x) { return x.row == c.row && x.column == c.column; });
    };
    if (m.chance(0.3))
        for (const Cell& c : randomCells(1 + m.upTo(3), unmarked)) pluses.insert(pluses.end(), {c.row, c.column});
    if (m.chance(0.4))
        for (const Cell& c : randomCells(2 + m.upTo(4), [&](Cell c) {
                 const int v = at(c.row, c.column);
                 return v != 0 && v != 90 && v != 99;
             }))
            cages.insert(cages.end(), {c.row, c.column});
    std::vector<int> fall;
    if (m.chance(0.3)) {
        static const int kinds[] = {71, 20, 30, 40, 0};
        fall = {-1, -1, 2, 0, -1, 1, kinds[m.upTo(5)]};
    }
    block(19, sauce, 3);
    block(7, belts, 3);
    block(3, bombs, 3);
    block(4, pluses, 2);
    block(5, cages, 2);
    block(6, portals, 6);
    // The same shape as block() writes: the tag 101, one entry, then its seven numbers.
    if (!fall.empty()) blocks.insert(blocks.end(), {101, 1}), blocks.insert(blocks.end(), fall.begin(), fall.end());

    // The second chance is drawn only when the first fails, which makes about 30 in 100 type 4, 14
    // type 11 and 56 type 1.
    const int type = m.chance(0.3) ? 4 : m.chance(0.2) ? 11 : 1;
    const bool hasFish = std::count(cells.begin(), cells.end(), 73) > 0;
    std::vector<int> goals{1 + m.upTo(colours), 15 + m.upTo(25), 0, 0, 0, 0};
    if (type == 4)
        goals = {19, 0, 0, 0, 0, 0};
    else if (hasFish && m.chance(0.5))
        goals[2] = 73, goals[3] = 3 + m.upTo(5);
    // Five numbers, six of goals, then five more ending in width and height: the cells start at
    // index 16, row by row.
    levels::LevelArray level{type, 1, colours, 1 + m.upTo(9999), 10 + m.upTo(20)};
    level.insert(level.end(), goals.begin(), goals.end());
    level.insert(level.end(), {1000, 2000, 3000, w, h});
    level.insert(level.end(), cells.begin(), cells.end());
    level.insert(level.end(), blocks.begin(), blocks.end());
    return level;
}

}  // namespace

levels::LevelArray randomLevel(uint32_t seed) {
    Maker m(seed);
    // The generator runs on between attempts, so a refused level is followed by a different one,
    // while the same seed still ends at the same level.
    for (;;) {
        levels::LevelArray level = attempt(m);
        if (levels::checkLevel(level).empty()) return level;
    }
}

}  // namespace bench
