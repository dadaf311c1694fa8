// The belts of the edited level and the path the belt brush draws: each cell it reaches gets a belt piece,
// the piece before is turned to lead into it, and coming back onto the path's first piece closes a loop.
#pragma once

#include <vector>

#include "game/board/Features.h"
#include "game/editor/BoardChanges.h"

namespace editor {

// Moves a piece leaves or enters a belt cell by.
enum Move { Right = 0, Down = 1, Left = 2, Up = 3 };

// The belt code of a cell entered by `entered` and left by `left`; a reversal keeps `own`.
int beltCode(int entered, int left, int own);
// The move by which a belt of `code` passes its piece on.
int leavingMove(int code);

class Belts {
public:
    static constexpr int turnSteps = 1, loopSteps = 10;

    void setChanges(BoardChanges* changes) { changes_ = changes; }

    // A belt read from the level.
    void add(int direction, int row, int column);
    // The belt brush on a cell whose piece is on the board.
    void draw(int row, int column);
    // The belt-removal brush.
    void remove(int row, int column);
    // The path being drawn ends (a portal key).
    void endPath();
    void clear();

    // The first belt on a cell, or -1.
    int indexAt(int row, int column) const;
    const std::vector<board::ConveyerPtr>& list() const { return list_; }
    const board::ConveyerPtr& first() const { return first_; }
    const board::ConveyerPtr& last() const { return last_; }

private:
    board::ConveyerPtr lay(int direction, int row, int column);
    void removePiece(const board::ConveyerPtr& piece);

    BoardChanges* changes_ = nullptr;
    std::vector<board::ConveyerPtr> list_;  // in the order laid; the save writes them so
    board::ConveyerPtr first_, last_;
};

}  // namespace editor
