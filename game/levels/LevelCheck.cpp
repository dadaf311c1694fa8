#include "game/levels/LevelCheck.h"

#include <map>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "game/levels/LevelBody.h"
#include "game/levels/LevelCodes.h"
#include "game/levels/LevelHeader.h"

namespace levels {

namespace {

// The counters a board takes over and counts on from (moves, goals, scores, the version a save adds one to):
// far past any play, a count would run past the range of its number.
constexpr int mostCounter = 100000000;
struct Counter {
    size_t at;
    const char* name;
};
constexpr Counter levelCounters[] = {{1, "version"},     {4, "moves"},       {6, "first goal"},   {8, "second goal"},
                                     {10, "third goal"}, {11, "first star"}, {12, "second star"}, {13, "third star"}};

template <size_t N>
std::string counterProblem(const std::vector<int>& values, const Counter (&counters)[N], const char* whose) {
    for (const auto& [at, name] : counters)
        if (values[at] < -mostCounter || values[at] > mostCounter)
            return fmt::format("the {}'s {} {} is out of range", whose, name, values[at]);
    return {};
}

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

constexpr int dx[4] = {1, 0, -1, 0};
constexpr int dy[4] = {0, 1, 0, -1};

// The direction a piece leaves a belt cell in: straight 0 to 3, right-hand bends 4 to 7, left-hand 8 to 11.
int beltStep(int code) {
    return code < 4 ? code : code < 8 ? code - 4 : (code - 7) % 4;
}

// One belt step must turn the pieces round closed loops: every belt cell leads to a belt cell (through the
// portal whose entry lies on it), and no two lead to the same one. Anything else loses or piles up pieces.
std::string beltProblem(const LevelBody& body) {
    using Cell = std::pair<int, int>;
    std::map<Cell, int> belts;
    std::map<Cell, Cell> portalExits;
    for (const LevelBlock& block : body.blocks) {
        for (const BlockEntry& e : block.entries) {
            if (block.tag == LevelBlockTag::Conveyer &&
                !belts.emplace(Cell{e.values[1], e.values[2]}, e.values[0]).second)
                return fmt::format("belt given twice at row {}, column {}", e.values[1], e.values[2]);
            if (block.tag == LevelBlockTag::Portal)
                portalExits[{e.values[0], e.values[1]}] = {e.values[3], e.values[4]};
        }
    }
    std::set<Cell> reached;
    for (const auto& [from, code] : belts) {
        const auto portal = portalExits.find(from);
        const int step = beltStep(code);
        const Cell to =
            portal != portalExits.end() ? portal->second : Cell{from.first + dy[step], from.second + dx[step]};
        if (!belts.contains(to))
            return fmt::format("belt at row {}, column {} leads off the belts", from.first, from.second);
        if (!reached.insert(to).second) return fmt::format("two belts lead to row {}, column {}", to.first, to.second);
    }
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
        if (!block.whole)
            return fmt::format("block {} counts more entries than the array holds", static_cast<int>(block.tag));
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
    if (auto problem = counterProblem(level, levelCounters, "level"); !problem.empty()) return problem;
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
    if (auto problem = blockProblems(body); !problem.empty()) return problem;
    return beltProblem(body);
}

}  // namespace levels

namespace levels {

namespace {
// Where each header value of a level array stands in a position: type, version, colours, seed, moves, the
// six goal values, the three star scores, width and height.
constexpr int positionHeader[HeaderLength] = {2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
constexpr size_t positionBody = 21;
constexpr Counter positionCounters[] = {
    {6, "moves"},       {7, "score"},        {9, "first goal"},  {11, "second goal"},  {13, "third goal"},
    {14, "first star"}, {15, "second star"}, {16, "third star"}, {19, "random index"}, {20, "move count"}};
}  // namespace

LevelArray positionLevel(const std::vector<int>& position) {
    if (position.size() < positionBody) return {};
    LevelArray level;
    for (int at : positionHeader) level.push_back(position[at]);
    level.insert(level.end(), position.begin() + positionBody, position.end());
    // At the older form's length every reader would take the header and cells for that form, and check
    // other values than the board reads; a value past the blocks, which the body reader passes over, keeps
    // the array in the current form.
    if (isLegacy(level)) level.push_back(0);
    return level;
}

std::string checkPosition(const std::vector<int>& position) {
    if (position.size() < positionBody)
        return fmt::format("position has {} values, fewer than its header", position.size());
    if (auto problem = counterProblem(position, positionCounters, "position"); !problem.empty()) return problem;
    return checkLevel(positionLevel(position));
}

}  // namespace levels
