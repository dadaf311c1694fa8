// The cells and tagged blocks of a level array, read with the format's lenient cut-off rules.
#pragma once

#include <array>
#include <vector>

#include "game/levels/LevelArray.h"
#include "game/levels/LevelCodes.h"

namespace levels {

// A cell named by row and column, both from 0.
struct CellRef {
    int row = 0, column = 0;
    bool operator==(const CellRef&) const = default;
};

// One entry of a block. `values` holds the entry's fixed values in the order the format gives them
// (for example layers, row, column for sauce); a spawn rule also lists its piece kinds.
struct BlockEntry {
    std::array<int, 6> values{};
    std::vector<int> kinds;  // spawn rules only
    bool complete = true;    // false when the array ended inside the entry
    bool operator==(const BlockEntry&) const = default;
};

struct LevelBlock {
    LevelBlockTag tag = LevelBlockTag::Sous1;
    std::vector<BlockEntry> entries;
    bool whole = true;  // false when the block's count was negative or the array ended before that many entries
    bool operator==(const LevelBlock&) const = default;
};

// How many fixed values an entry of the tag has; 0 for a tag the format does not know.
int entrySize(int tag);

struct LevelBody {
    int width = 9, height = 9;
    std::vector<int> cells;          // row by row from the top, each row from the left
    std::vector<LevelBlock> blocks;  // in the order read: the board build relies on it

    int at(int row, int column) const { return cells[row * width + column]; }
    bool contains(CellRef ref) const {
        return ref.row >= 0 && ref.row < height && ref.column >= 0 && ref.column < width;
    }
};

// Reads the cells and blocks that follow the header; values missing at the end read as 0.
LevelBody readBody(const LevelArray& level);
// Reads cells and blocks that start at `start` of `values` for a board of the given size.
LevelBody readBody(const std::vector<int>& values, int start, int width, int height);

// Writes cells and then the blocks in the order given (a block whose tag is absent is skipped).
void appendBody(const LevelBody& body, const std::vector<LevelBlockTag>& order, LevelArray& out);

}  // namespace levels
