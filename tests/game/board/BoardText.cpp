/*
 * Turns text grids into the flat int array that Board::startLevel takes, and a live Board back
 * into text. levelOf splits the grid with tokens and maps each cell through kindOf, while textOf
 * walks the board's items and souses and names each piece through tokenOf. TestBoard joins the
 * two: it builds the array, starts the level on a Board that reports to its Recorder, and steps
 * frames until the board is idle. kindOf and tokenOf have to change together, or a printed board
 * no longer matches the grid it was drawn from.
 */
#include "BoardText.h"

#include <sstream>
#include <stdexcept>

#include "game/board/CardType.h"

namespace board::test {

namespace {

// A letter's position plus one is its colour number, so b is 1, r is 4 and y is 6. Reordering the
// string renumbers the pieces that the tests compare with literal kinds.
const std::string colours = "bgorwy";

// Blank lines are dropped, so they don't count as board rows.
std::vector<std::vector<std::string>> tokens(const std::string& grid) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(grid);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::vector<std::string> row;
        std::string word;
        while (words >> word) row.push_back(word);
        if (!row.empty()) rows.push_back(row);
    }
    return rows;
}

int colourOfLetter(char c) {
    const auto at = colours.find(c);
    if (at == std::string::npos) throw std::invalid_argument(std::string("no colour ") + c);
    return static_cast<int>(at) + 1;
}

}  // namespace

// A special is a base plus its colour: Sr gives 20 + 4 = 24, Kb gives 31, and the pack 3 gives 93.
// The fixed tokens and digits must be tested before the single-letter fallback, which throws for
// anything outside the colour letters.
int kindOf(const std::string& t) {
    if (t == ".") return 0;
    if (t == "_") return 90;
    if (t == "?") return 9;
    if (t == "P") return 61;
    if (t == "H") return 71;
    if (t == "F") return 73;
    if (t == "#") return 99;
    if (t.size() == 1 && t[0] >= '1' && t[0] <= '5') return 90 + (t[0] - '0');
    if (t.size() == 1) return colourOfLetter(t[0]);
    if (t.size() == 2 && t[0] == 'S') return 20 + colourOfLetter(t[1]);
    if (t.size() == 2 && t[0] == 'K') return 30 + colourOfLetter(t[1]);
    if (t.size() == 2 && t[0] == 'X') return 40 + colourOfLetter(t[1]);
    throw std::invalid_argument("no token " + t);
}

std::vector<int> levelOf(const std::string& grid, const TextLevel& level) {
    const auto rows = tokens(grid);
    // The first row sets the width. A shorter row throws from at() below, extra tokens in a longer
    // one are ignored, and a grid without tokens throws here.
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows.at(0).size());
    // The header takes 16 values: five settings, three goal pairs, three star scores, then width
    // and height. The cells follow row by row.
    std::vector<int> out{level.type, 1, level.colours, level.seed, level.moves};
    for (const Goal& g : level.goals) out.insert(out.end(), {g.type, g.counter});
    out.insert(out.end(), level.stars.begin(), level.stars.end());
    out.insert(out.end(), {w, h});
    std::vector<int> sauce, cages;
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            std::string t = rows[static_cast<size_t>(r)].at(static_cast<size_t>(c));
            // The sauce mark comes off before the cage prefix, so co~ records one sauce layer and
            // a cage and leaves o, kind 3. The size checks keep a lone character from being
            // stripped to nothing.
            if (t.size() > 1 && (t.back() == '~' || t.back() == '=')) {
                sauce.insert(sauce.end(), {t.back() == '~' ? 1 : 2, r, c});
                t.pop_back();
            }
            if (t.size() > 1 && t[0] == 'c') {
                cages.insert(cages.end(), {r, c});
                t.erase(0, 1);
            }
            out.push_back(kindOf(t));
        }
    if (!sauce.empty()) {
        out.insert(out.end(), {19, static_cast<int>(sauce.size() / 3)});
        out.insert(out.end(), sauce.begin(), sauce.end());
    }
    if (!cages.empty()) {
        out.insert(out.end(), {5, static_cast<int>(cages.size() / 2)});
        out.insert(out.end(), cages.begin(), cages.end());
    }
    return out;
}

// A cleared cell becomes x and an unlisted kind becomes ? with its number. kindOf throws on both,
// so such text is for reading and comparing, not for building a board again.
std::string tokenOf(int kind) {
    if (kind == 0) return ".";
    if (kind == 90) return "_";
    if (kind == -1) return "x";
    if (kind >= 1 && kind <= 6) return std::string(1, colours[static_cast<size_t>(kind - 1)]);
    if (kind > 20 && kind < 27) return std::string("S") + colours[static_cast<size_t>(kind - 21)];
    if (kind > 30 && kind < 37) return std::string("K") + colours[static_cast<size_t>(kind - 31)];
    if (kind > 40 && kind < 47) return std::string("X") + colours[static_cast<size_t>(kind - 41)];
    if (kind == 61) return "P";
    if (kind == 71) return "H";
    if (kind == 73) return "F";
    if (kind == 99) return "#";
    if (kind > 90 && kind < 96) return std::to_string(kind - 90);
    return "?" + std::to_string(kind);
}

std::string textOf(const Board& board) {
    std::string out;
    for (int r = 0; r < board.level.height; ++r) {
        for (int c = 0; c < board.level.width; ++c) {
            const Card& card = *board.items.at(r, c);
            // A caged card has the type Caged and keeps the piece inside in type0.
            std::string t = card.type == CardType::Caged ? "c" + tokenOf(card.type0) : tokenOf(card.type);
            if (const auto& s = board.souses.at(r, c)) t += s->rep == 1 ? "~" : "=";
            out += (c ? " " : "") + t;
        }
        out += "\n";
    }
    return out;
}

TestBoard::TestBoard(const std::string& grid, const TextLevel& level, bool settleNow)
    : board(std::make_unique<Board>(recorder)) {
    board->settings.sound = true;
    board->startLevel(levelOf(grid, level), 2);
    if (settleNow) {
        settle();
    } else {
        // A board to look at as drawn: its start does not resolve.
        board->locked = false;
        board->waitConveyer = false;
    }
}

int TestBoard::settle(int limit) {
    int frames = 0;
    // Reaching the limit isn't reported as an error: the caller just gets the limit back as the
    // frame count.
    while (frames < limit && (board->locked || board->swapping || board->timeline.size() > 0) && !board->waitExit) {
        board->frame(1.0 / 60);
        ++frames;
        // The timeline can still hold animations when the board is ready for a move, so waiting
        // for it to empty could use up the whole limit.
        if (board->awaitsMove() && board->halfs.empty()) break;
    }
    return frames;
}

void TestBoard::frames(int count) {
    for (int i = 0; i < count; ++i) board->frame(1.0 / 60);
}

void TestBoard::swap(int row, int column, int dx, int dy) {
    // Goes straight to swapItems, past the touch handling and its drag thresholds. dx moves along
    // columns and dy along rows, and a cell is 68 units wide and high.
    board->swap.swapItems(at(row, column), at(row + dy, column + dx), 68 * dx, 68 * dy);
    settle();
}

}  // namespace board::test
