#include "game/levels/LevelCheck.h"

#include <set>

#include <fmt/format.h>

#include "game/levels/LevelBody.h"
#include "game/levels/LevelCodes.h"
#include "game/levels/LevelHeader.h"

namespace levels {

namespace {

bool isPlayableCell(int code) {
    const int kind = cell::withoutSauce(code);
    if (kind == cell::Gap) return !cell::hasSauce(code);
    if (kind >= 1 && kind <= 6) return true;
    if (kind == cell::RandomPiece || kind == cell::Plate || kind == cell::Blowfish || kind == cell::Fish) return true;
    if (kind % 10 >= 1 && kind % 10 <= 6 && (kind / 10 == 2 || kind / 10 == 3 || kind / 10 == 4)) return true;
    return kind == cell::Placeholder || (kind >= cell::FirstPack && kind <= cell::LastPack) || kind == cell::Iron;
}

std::string cellProblem(const LevelBody& body, CellRef ref, const char* what) {
    if (!body.contains(ref)) return fmt::format("{} outside the board at row {}, column {}", what, ref.row, ref.column);
    if (body.at(ref.row, ref.column) == cell::Gap)
        return fmt::format("{} on a gap at row {}, column {}", what, ref.row, ref.column);
    return {};
}

// The cells an entry names, by the tag's layout.
std::vector<CellRef> cellsOf(LevelBlockTag tag, const BlockEntry& e) {
    switch (tag) {
        case LevelBlockTag::Sous1:
        case LevelBlockTag::Sous2:
        case LevelBlockTag::Plus:
        case LevelBlockTag::Cage: return {{e.values[0], e.values[1]}};
        case LevelBlockTag::Sous:
        case LevelBlockTag::Conveyer:
        case LevelBlockTag::Timebomb: return {{e.values[1], e.values[2]}};
        case LevelBlockTag::Portal: return {{e.values[0], e.values[1]}, {e.values[3], e.values[4]}};
        case LevelBlockTag::Fall:
            if (e.values[0] == -1 || e.values[1] == -1) return {};
            return {{e.values[0], e.values[1]}};
    }
    return {};
}

std::string rangeProblem(LevelBlockTag tag, const BlockEntry& e) {
    if (tag == LevelBlockTag::Conveyer && (e.values[0] < 0 || e.values[0] > 11)) return "belt direction out of range";
    if (tag == LevelBlockTag::Portal && (e.values[2] < 0 || e.values[2] > 3 || e.values[5] < 0 || e.values[5] > 3))
        return "portal direction out of range";
    if (tag == LevelBlockTag::Fall && e.values[2] < 0) return "spawn rule with a negative module";
    return {};
}

std::string blockProblems(const LevelBody& body) {
    std::set<std::pair<int, int>> sauced;
    for (int r = 0; r < body.height; ++r) {
        for (int c = 0; c < body.width; ++c) {
            if (cell::hasSauce(body.at(r, c))) sauced.insert({r, c});
        }
    }
    for (const LevelBlock& block : body.blocks) {
        const bool sauce =
            block.tag == LevelBlockTag::Sous || block.tag == LevelBlockTag::Sous1 || block.tag == LevelBlockTag::Sous2;
        for (const BlockEntry& entry : block.entries) {
            if (!entry.complete) return fmt::format("block {} ends inside an entry", static_cast<int>(block.tag));
            if (auto problem = rangeProblem(block.tag, entry); !problem.empty()) return problem;
            for (CellRef ref : cellsOf(block.tag, entry)) {
                if (auto problem = cellProblem(body, ref, "block entry"); !problem.empty()) return problem;
                if (sauce && !sauced.insert({ref.row, ref.column}).second)
                    return fmt::format("sauce given twice at row {}, column {}", ref.row, ref.column);
            }
        }
    }
    return {};
}

}  // namespace

std::string checkLevel(const LevelArray& level) {
    const size_t start = cellStart(level);
    if (level.size() < start) return fmt::format("level has {} values, fewer than its header", level.size());
    const LevelHeader header = readHeader(level);
    if (header.levelWidth < 1 || header.levelWidth > 9 || header.levelHeight < 1 || header.levelHeight > 9)
        return fmt::format("board size {} x {} is not between 1 and 9", header.levelWidth, header.levelHeight);
    if (header.typesCounter < 3 || header.typesCounter > 6)
        return fmt::format("{} colours, not 3 to 6", header.typesCounter);
    const size_t cells = static_cast<size_t>(header.levelWidth) * header.levelHeight;
    if (level.size() < start + cells) return fmt::format("level has room for fewer than its {} cells", cells);
    const LevelBody body = readBody(level);
    bool anyCell = false;
    for (size_t i = 0; i < cells; ++i) {
        if (!isPlayableCell(body.cells[i])) return fmt::format("cell code {} is not valid", body.cells[i]);
        anyCell = anyCell || body.cells[i] != cell::Gap;
    }
    if (!anyCell) return "the board has no cell";
    return blockProblems(body);
}

}  // namespace levels
