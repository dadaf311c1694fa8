/*
 * Turns the working level array into cells, belts and portals, and applies the editor's brushes
 * and keys to them. build must run before any edit, since it sizes the grid and gives each cell
 * the card that later methods dereference unchecked. An edit such as paint writes a changed code
 * into the array, updates the cell, tells the listener and has the fields recount the goals
 * concerned. Timers, plus marks, cages and sauce layers are kept in the cells, not in the codes.
 * sousN and cageN are running totals that must follow each laying and lifting.
 */
#include "game/editor/EditorBoard.h"

#include <algorithm>

#include "game/board/CardType.h"
#include "game/editor/Brushes.h"
#include "game/levels/LevelCodes.h"
#include "platform/Log.h"

namespace editor {

namespace {

namespace CardType = board::CardType;
using levels::LevelBlockTag;

constexpr int twoLayers = 2;

// The colour letter of a plus mark: b to y for the colour kinds and their specials; none for the rest.
int plusLetter(int kind) {
    // Works from the last digit: 26 gives 6, then 5, while 90 gives -1, for which addPlus adds no
    // mark.
    return (kind % 10) % 7 - 1;
}

// Looks under a cage through type0. Kinds 1 to 10 pass, so 21 gets no timer.
bool takesTimer(const board::Card& piece) {
    const int own = piece.type == CardType::Caged ? piece.type0 : piece.type;
    return own >= 1 && own <= 10;
}

}  // namespace

void EditorBoard::setChanges(BoardChanges* changes) {
    changes_ = changes;
    belts_.setChanges(changes);
    portals_.setChanges(changes);
}

void EditorBoard::changed(Cell c) {
    if (changes_) changes_->cellChanged(c);
}

int EditorBoard::code(Cell c) const {
    // Cells follow the header row by row: at width 9, row 2 and column 3 lie 21 places after it. A
    // cell past the end of a short array reads as 0.
    const size_t index = static_cast<size_t>(levels::HeaderLength + c.row * width_ + c.column);
    return index < array_.size() ? array_[index] : 0;
}

void EditorBoard::setCode(Cell c, int value) {
    const size_t index = static_cast<size_t>(levels::HeaderLength + c.row * width_ + c.column);
    // Grows a short array to reach this cell. The cell must be inside the board, as a column past
    // the width would land in the next row.
    if (index >= array_.size()) array_.resize(index + 1);
    array_[index] = value;
}

void EditorBoard::build() {
    width_ = std::clamp(fields_.header.levelWidth, 0, 9);
    height_ = std::clamp(fields_.header.levelHeight, 0, 9);
    cells_ = board::Grid<EditorCell>(height_, width_);
    belts_.clear();
    portals_.reset(height_, width_);
    sousN = cageN = 0;
    fallArr.clear();
    leftItem = noPieceColumn;
    const levels::LevelBody body = levels::readBody(array_, levels::HeaderLength, width_, height_);
    // Cells come before blocks, because readBlock lays sauce, marks and cages only where hasPiece
    // already finds a piece.
    readCells(body);
    for (const levels::LevelBlock& block : body.blocks) readBlock(block);
    // The number of cells with sauce replaces the stored counter of the first sauce goal, in the
    // header and in the array alike; goal index 1 has its counter at array index 8. On a board
    // without sauce the stored counter stays.
    if (sousN > 0) {
        for (size_t g = 0; g < 3; ++g) {
            if (fields_.header.goals[g].type != levels::target::Sauce) continue;
            fields_.header.goals[g].counter = sousN;
            if (array_.size() > 6 + 2 * g) array_[6 + 2 * g] = sousN;
            break;
        }
    }
}

void EditorBoard::readCells(const levels::LevelBody& body) {
    for (int r = 0; r < height_; ++r) {
        for (int c = 0; c < width_; ++c) {
            const Cell at{r, c};
            // Even a gap gets a card, of kind 0, because hasPiece and the edits read the piece
            // without a null check.
            newPiece(at, 0, false);
            const int value = body.at(r, c);
            if (value == levels::cell::Gap) continue;
            leftItem = std::min(leftItem, c);
            // A cell on sauce becomes its piece with a layer of sauce under it, which the save keeps as a block.
            if (levels::cell::hasSauce(value)) {
                laySauce(at, 1);
                setCode(at, levels::cell::withoutSauce(value));
            }
            const int plain = levels::cell::withoutSauce(value);
            const bool random = plain == levels::cell::RandomPiece;
            newPiece(at, random ? builtRandomKind : plain % 100, random);
        }
    }
}

void EditorBoard::readBlock(const levels::LevelBlock& block) {
    for (const levels::BlockEntry& entry : block.entries) {
        if (!entry.complete) continue;
        const auto& v = entry.values;
        // Marks, sauce and cages only on a cell that holds a piece; belts and portals on any cell.
        auto onPiece = [this](int row, int column) {
            const Cell c{row, column};
            // The order matters: hasPiece reads the grid, so a position from outside the board
            // must be stopped first.
            return inside(c) && hasPiece(c);
        };
        switch (block.tag) {
            case LevelBlockTag::Sous:
                if (onPiece(v[1], v[2])) laySauce({v[1], v[2]}, v[0] == 1 ? 1 : twoLayers);
                break;
            case LevelBlockTag::Sous1:
            case LevelBlockTag::Sous2:
                if (onPiece(v[0], v[1])) laySauce({v[0], v[1]}, block.tag == LevelBlockTag::Sous1 ? 1 : twoLayers);
                break;
            case LevelBlockTag::Conveyer:
                if (inside({v[1], v[2]})) belts_.add(v[0], v[1], v[2]);
                break;
            case LevelBlockTag::Timebomb:
                if (!onPiece(v[1], v[2])) break;
                // The random flag is read before the call, since addTimer clears it and records it
                // as randomBomb instead.
                addTimer({v[1], v[2]}, v[0], cell({v[1], v[2]}).random);
                lastBombTime = v[0];
                break;
            case LevelBlockTag::Plus:
                // A mark already there stays, so a plus entry can't displace a time bomb's
                // counter.
                if (onPiece(v[0], v[1]) && !cell({v[0], v[1]}).piece->plus) addPlus({v[0], v[1]});
                break;
            case LevelBlockTag::Cage:
                if (onPiece(v[0], v[1]) && !cell({v[0], v[1]}).cage) setCage({v[0], v[1]}, true);
                break;
            case LevelBlockTag::Portal: portals_.add({{v[0], v[1]}, v[2]}, {{v[3], v[4]}, v[5]}); break;
            case LevelBlockTag::Fall: fallArr.push_back(entry); break;
        }
    }
}

// Replaces the card, and with it any plus mark or timer; the cell's sauce and cage flag stay.
void EditorBoard::newPiece(Cell c, int kind, bool random) {
    EditorCell& e = cell(c);
    e.piece = std::make_shared<board::Card>(kind);
    e.piece->tx = c.column;
    e.piece->ty = c.row;
    e.random = random;
    e.randomBomb = false;
}

void EditorBoard::laySauce(Cell c, int layers) {
    EditorCell& e = cell(c);
    // Counts a cell once, so going from one layer to two leaves sousN alone. The goal is left to
    // the callers.
    if (!e.sauce) ++sousN;
    e.sauce = board::Sous{layers};
}

void EditorBoard::liftSauce(Cell c) {
    EditorCell& e = cell(c);
    if (!e.sauce) return;
    e.sauce.reset();
    --sousN;
    fields_.recount(levels::target::Sauce, sousN);
}

void EditorBoard::setCage(Cell c, bool on) {
    EditorCell& e = cell(c);
    // A second caging must stop here, or type0 would be overwritten with Caged and the piece's own
    // kind lost.
    if (e.cage == on) return;
    e.cage = on;
    if (on) {
        ++cageN;
        e.piece->type0 = e.piece->type;
        e.piece->type = CardType::Caged;
    } else {
        --cageN;
        // newPiece can have put a new card under a standing cage. That card's type is not Caged,
        // and must not be overwritten from type0.
        if (e.piece->type == CardType::Caged) e.piece->type = e.piece->type0;
    }
}

void EditorBoard::addTimer(Cell c, int counter, bool randomBomb) {
    EditorCell& e = cell(c);
    board::Card& piece = *e.piece;
    if (!takesTimer(piece)) return;
    const int own = piece.type == CardType::Caged ? piece.type0 : piece.type;
    piece.texture = "bombpart" + std::to_string(own % 10);
    auto mark = std::make_shared<board::Overlay>();
    mark->timeBomb = true;
    mark->texture = "bombfire";
    mark->counter = counter;
    piece.plus = std::move(mark);
    piece.timeBomb = true;
    // The counter is held both here and on the mark; arrow changes the two together.
    piece.plusTimerN = counter;
    e.random = false;
    e.randomBomb = randomBomb;
}

void EditorBoard::addPlus(Cell c) {
    board::Card& piece = *cell(c).piece;
    const int letter = plusLetter(piece.type);
    if (letter < 0) return;
    auto mark = std::make_shared<board::Overlay>();
    mark->texture = std::string("plus_") + board::colourLetter(letter + 1);
    piece.plus = std::move(mark);
}

void EditorBoard::clean(Cell c, bool removeSauce) {
    EditorCell& e = cell(c);
    if (e.cage) setCage(c, false);
    e.random = e.randomBomb = false;
    e.piece = std::make_shared<board::Card>(0);
    // Leaves sousN as it is: the Erase brush, which passes true, lowers the count itself.
    if (removeSauce) e.sauce.reset();
}

void EditorBoard::paintPiece(int code, Cell c) {
    setCode(c, code);
    clean(c, false);
    const bool random = code == brush::RandomPiece;
    // The random brush leaves 9 in the array, while its card gets kind 1 and the random flag.
    newPiece(c, random ? paintedRandomKind : code, random);
}

void EditorBoard::paintBomb(int brush, Cell c) {
    const bool random = brush == brush::RandomBomb;
    clean(c, false);
    newPiece(c, random ? randomBombKind : -brush, false);
    setCode(c, random ? brush::RandomPiece : -brush);
    // Comes last, as newPiece would drop the timer and clear randomBomb. Brush -3 gives kind 3 and
    // code 3; the random bomb gives kind 5 and code 9.
    addTimer(c, lastBombTime, random);
}

void EditorBoard::paint(int brush, Cell c) {
    if (!inside(c)) return;
    const int before = at(c).piece->type;
    const bool onBoard = hasPiece(c);
    if (brush::isPiece(brush)) {
        paintPiece(brush, c);
    } else if (brush::isBomb(brush)) {
        paintBomb(brush, c);
    } else {
        switch (brush) {
            case brush::Erase: {
                setCode(c, levels::cell::Gap);
                // Must be read before clean drops the sauce, or the count below would not be
                // lowered.
                const bool hadSauce = at(c).sauce.has_value();
                clean(c, true);
                newPiece(c, 0, false);
                if (hadSauce) {
                    --sousN;
                    fields_.recount(levels::target::Sauce, sousN);
                }
                break;
            }
            case brush::PlaceholderNoSauce: {
                liftSauce(c);
                setCode(c, brush::Placeholder);
                newPiece(c, brush::Placeholder, false);
                platform::trace("--109 {} {}", c.row, c.column);
                break;
            }
            case brush::Sauce1:
            case brush::Sauce2:
                if (!onBoard) break;
                // Lifting takes the cell out of sousN and laying puts it back, so repainting sauce
                // keeps the total: 4, then 3, then 4.
                liftSauce(c);
                laySauce(c, brush == brush::Sauce1 ? 1 : twoLayers);
                fields_.recount(levels::target::Sauce, sousN);
                break;
            case brush::LiftSauce: liftSauce(c); break;
            case brush::Cage:
                if (onBoard) setCage(c, true);
                break;
            case brush::LiftCage: setCage(c, false); break;
            case brush::Belt:
                if (onBoard) belts_.draw(c.row, c.column);
                break;
            case brush::LiftBelt: belts_.remove(c.row, c.column); break;
            default: return;
        }
        platform::trace("brush {} on {} {}: cell {}", brush, c.row, c.column, code(c));
    }
    changed(c);
    recountCreatures(before, at(c).piece->type);
}

void EditorBoard::step(Cell c, int d) {
    const int before = at(c).piece->type;
    // The result is positive, so a step never empties a cell: kind 6 goes to 21 with d = 1, and
    // kind 0 to 73 with d = -1.
    const int next = nextCellCode(before, d);
    setCode(c, next);
    newPiece(c, next, false);
    changed(c);
    recountCreatures(before, next);
}

bool EditorBoard::arrow(Cell c, bool up) {
    if (!inside(c)) return false;
    board::Card& piece = *cell(c).piece;
    if (!piece.timeBomb) {
        // Up steps a piece back in the brush order, Down forward.
        step(c, up ? -1 : 1);
        return false;
    }
    // The counter stops at 1 and 100. Its new value also becomes the start value of the next bomb
    // painted.
    piece.plusTimerN = std::clamp(piece.plusTimerN + (up ? 1 : -1), 1, mostBombTime);
    if (piece.plus) piece.plus->counter = piece.plusTimerN;
    lastBombTime = piece.plusTimerN;
    changed(c);
    return true;
}

void EditorBoard::togglePlus(Cell c) {
    if (!inside(c) || at(c).piece->type <= 0) return;
    board::Card& piece = *cell(c).piece;
    // The counter hangs on the same mark; a time bomb keeps both.
    if (piece.timeBomb) return;
    if (piece.plus) {
        piece.plus = nullptr;
    } else {
        addPlus(c);
    }
    changed(c);
}

void EditorBoard::portalKey(Cell c, bool exit, bool remove) {
    // Runs before the checks, so a portal key ends the belt path even when the cell is off the
    // board or empty.
    belts_.endPath();
    if (!inside(c) || at(c).piece->type <= 0) return;
    if (exit) {
        portals_.exitKey(c, remove);
    } else {
        portals_.entranceKey(c, remove);
    }
}

int EditorBoard::count(int kind) const {
    int n = 0;
    for (int r = 0; r < height_; ++r) {
        // Compares the outer type, so a caged fish is not counted until its cage is lifted.
        for (int c = 0; c < width_; ++c) n += cells_.at(r, c).piece->type == kind ? 1 : 0;
    }
    return n;
}

void EditorBoard::recountCreatures(int before, int after) {
    for (const int kind : {CardType::Blowfish, CardType::Fish}) {
        // Both kinds are tested against both ends of the change, so turning a fish into a blowfish
        // recounts both goals.
        if (before == kind || after == kind) fields_.recount(kind, count(kind));
    }
}

}  // namespace editor
