/*
 * Keeps the belt pieces in a list and extends a path by one neighbouring cell per brush call, from
 * first_ to last_. A piece after the first is laid along the move that reached it and bent once
 * the next cell shows where it leads. A turned piece is not edited in place but removed and laid
 * again at the end of the list. Drawing and removing report to BoardChanges when one is set; add,
 * clear and endPath do not.
 */
#include "game/editor/Belts.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Log.h"

namespace editor {

namespace {

constexpr int reversal = -1;

// By the move that enters the cell (rows) and the one that leaves it (columns).
constexpr int turns[4][4] = {
    {0, 5, reversal, 10},
    {11, 1, 6, reversal},
    {reversal, 8, 2, 7},
    {4, reversal, 9, 3},
};

// The move from one cell to its neighbour, or -1 when they are not orthogonal neighbours.
int moveBetween(int row1, int column1, int row2, int column2) {
    if (std::abs(row2 - row1) + std::abs(column2 - column1) != 1) return -1;
    if (column2 > column1) return Right;
    if (row2 > row1) return Down;
    if (column2 < column1) return Left;
    return Up;
}

}  // namespace

// Equal moves give the straight code of that move, 0 to 3; beltCode(Right, Down, own) reads
// turns[0][1] and gives 5. Both moves index the table, so they must lie in 0 to 3.
int beltCode(int entered, int left, int own) {
    const int code = turns[entered][left];
    return code == reversal ? own : code;
}

int leavingMove(int code) {
    const auto step = board::conveyerStep(code);
    return step[0] > 0 ? Right : step[1] > 0 ? Down : step[0] < 0 ? Left : Up;
}

void Belts::add(int direction, int row, int column) {
    auto piece = std::make_shared<board::Conveyer>();
    piece->direction = direction;
    piece->ty = row;
    piece->tx = column;
    list_.push_back(std::move(piece));
}

board::ConveyerPtr Belts::lay(int direction, int row, int column) {
    add(direction, row, column);
    return list_.back();
}

int Belts::indexAt(int row, int column) const {
    const auto at = std::find_if(list_.begin(), list_.end(),
                                 [&](const board::ConveyerPtr& c) { return c->ty == row && c->tx == column; });
    return at == list_.end() ? -1 : static_cast<int>(at - list_.begin());
}

void Belts::draw(int row, int column) {
    const int index = indexAt(row, column);
    const board::ConveyerPtr found = index >= 0 ? list_[static_cast<size_t>(index)] : nullptr;
    // Coming back to a path of one piece is no loop, since first_ and last_ are then the same
    // piece.
    const bool closing = found && found == first_ && first_ != last_;
    platform::trace("belt brush: index {} first {} last {}", index, first_ ? 1 : 0, last_ ? 1 : 0);
    if (found && !closing) return;
    if (!last_) {
        last_ = lay(Right, row, column);
        if (!first_) first_ = last_;
        if (changes_) changes_->beltsChanged();
        return;
    }
    // A copy of the pointer, as removePiece clears last_ while the piece's cell and direction are
    // still needed.
    const board::ConveyerPtr previous = last_;
    const int move = moveBetween(previous->ty, previous->tx, row, column);
    if (move < 0) return;
    // The last piece turns to lead into the new cell.
    const bool wasFirst = previous == first_;
    // The first piece has no entering move, so it becomes a straight belt along the way out.
    const int turned = wasFirst ? move : beltCode(leavingMove(previous->direction), move, previous->direction);
    removePiece(previous);
    const board::ConveyerPtr replacement = lay(turned, previous->ty, previous->tx);
    if (wasFirst) first_ = replacement;
    if (changes_) {
        changes_->beltsChanged();
        changes_->animateBelts(turnSteps, true);
    }
    if (closing) {
        removePiece(found);
        first_ = last_ = nullptr;
        // The path's first piece is now entered by the closing move and still leaves the way it
        // did.
        lay(beltCode(move, leavingMove(found->direction), found->direction), row, column);
        if (changes_) changes_->animateBelts(loopSteps, false);
    } else {
        last_ = lay(move, row, column);
    }
    if (changes_) changes_->beltsChanged();
}

void Belts::removePiece(const board::ConveyerPtr& piece) {
    if (first_ == piece) first_ = nullptr;
    if (last_ == piece) last_ = nullptr;
    std::erase(list_, piece);
}

void Belts::remove(int row, int column) {
    const int index = indexAt(row, column);
    if (index < 0) return;
    removePiece(list_[static_cast<size_t>(index)]);
    if (changes_) changes_->beltsChanged();
}

// The belts stay on the board; the next draw on a free cell starts a new path.
void Belts::endPath() {
    first_ = last_ = nullptr;
}

void Belts::clear() {
    list_.clear();
    endPath();
}

}  // namespace editor
