/*
 * Splits the part of a level array after its header into cells and tagged blocks, and writes such
 * a body back. A table gives the entry size and cut-off for the known tags, and a Reader moves one
 * position through the values, so a wrong size would put everything after it out of step. Damaged
 * input raises no error: gaps become 0 and flags on the entry or block record them. Writing takes
 * its block order from the caller.
 */
#include "game/levels/LevelBody.h"

#include <algorithm>

namespace levels {

namespace {

// With size 3 and cutOff 2, two remaining values still make an entry, its third value 0 and
// complete false; one remaining value ends the block.
struct TagRule {
    int tag;
    int size;    // fixed values per entry
    int cutOff;  // the block ends before an entry when fewer than this many values remain
};

// 101 has no cut-off of its own; it stops only where the array does.
constexpr TagRule tagRules[] = {
    {19, 3, 2}, {1, 2, 2}, {2, 2, 2}, {7, 3, 2}, {3, 3, 1}, {4, 2, 1}, {5, 2, 1}, {6, 6, 1}, {101, 6, 1},
};

const TagRule* ruleFor(int tag) {
    for (const TagRule& rule : tagRules) {
        if (rule.tag == tag) return &rule;
    }
    return nullptr;
}

// Holds a reference, so the values must outlive it. The position may start past the end when cells
// are missing, which is why remaining compares before it subtracts unsigned numbers.
class Reader {
public:
    Reader(const std::vector<int>& values, size_t at) : values_(values), at_(at) {}
    size_t remaining() const { return at_ < values_.size() ? values_.size() - at_ : 0; }
    // The next value, or 0 (and a note that it was missing) past the end.
    int next(bool& complete) {
        if (at_ >= values_.size()) {
            complete = false;
            return 0;
        }
        return values_[at_++];
    }

private:
    const std::vector<int>& values_;
    size_t at_;
};

BlockEntry readEntry(Reader& reader, const TagRule& rule) {
    BlockEntry entry;
    for (int i = 0; i < rule.size; ++i) entry.values[i] = reader.next(entry.complete);
    if (rule.tag == static_cast<int>(LevelBlockTag::Fall)) {
        // The sixth value says how many kinds follow. A count larger than the array stops at the
        // first missing kind, which is stored as 0.
        const int n = std::max(0, entry.values[5]);
        for (int i = 0; i < n && entry.complete; ++i) entry.kinds.push_back(reader.next(entry.complete));
    }
    return entry;
}

}  // namespace

int entrySize(int tag) {
    const TagRule* rule = ruleFor(tag);
    return rule ? rule->size : 0;
}

LevelBody readBody(const std::vector<int>& values, int start, int width, int height) {
    LevelBody body;
    // The clamped size also decides where the blocks begin: a width of 12 and a height of 9 take
    // 81 cells, and the next value is read as a tag.
    body.width = std::clamp(width, 0, 9);
    body.height = std::clamp(height, 0, 9);
    const size_t cellCount = static_cast<size_t>(body.width) * body.height;
    body.cells.assign(cellCount, 0);
    for (size_t i = 0; i < cellCount; ++i) {
        const size_t index = start + i;
        if (index < values.size()) body.cells[i] = values[index];
    }
    Reader reader(values, start + cellCount);
    // A tag needs its count beside it, so a single value left over is ignored.
    while (reader.remaining() >= 2) {
        bool unused = true;
        const int tag = reader.next(unused);
        const int count = reader.next(unused);
        // After an unknown tag, the values of its entries are themselves taken as tags and counts.
        const TagRule* rule = ruleFor(tag);
        if (!rule) continue;  // an unknown tag consumes only itself and its count
        LevelBlock block;
        block.tag = static_cast<LevelBlockTag>(tag);
        // A negative count gives a block without entries that is not whole; a count of 0 gives an
        // empty block that is.
        block.whole = count >= 0;
        for (int i = 0; i < count; ++i) {
            if (reader.remaining() < static_cast<size_t>(rule->cutOff)) {
                block.whole = false;
                break;
            }
            block.entries.push_back(readEntry(reader, *rule));
        }
        body.blocks.push_back(std::move(block));
    }
    return body;
}

LevelBody readBody(const LevelArray& level) {
    const bool legacy = isLegacy(level);
    // An array too short to hold its size gets 0 for it, and so no cells.
    const int width = legacy ? 9 : (level.size() > 14 ? level[14] : 0);
    const int height = legacy ? 9 : (level.size() > 15 ? level[15] : 0);
    return readBody(level, cellStart(level), width, height);
}

// Blocks sharing a tag are all written, in the order read; a tag missing from the order is left
// out.
void appendBody(const LevelBody& body, const std::vector<LevelBlockTag>& order, LevelArray& out) {
    out.insert(out.end(), body.cells.begin(), body.cells.end());
    for (LevelBlockTag tag : order) {
        for (const LevelBlock& block : body.blocks) {
            if (block.tag != tag) continue;
            out.push_back(static_cast<int>(tag));
            // The count is that of the entries held, so a block cut short gets a count that
            // matches what follows it.
            out.push_back(static_cast<int>(block.entries.size()));
            const int size = entrySize(static_cast<int>(tag));
            for (const BlockEntry& entry : block.entries) {
                // Unused slots of the six are not written. For a spawn rule the sixth value goes
                // out as stored, so code that changes kinds must keep it equal to their number.
                out.insert(out.end(), entry.values.begin(), entry.values.begin() + size);
                out.insert(out.end(), entry.kinds.begin(), entry.kinds.end());
            }
        }
    }
}

}  // namespace levels
