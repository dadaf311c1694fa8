// How the editor's board tells its pictures what changed: a cell, the belts, the portals, and the two
// short animations that show the developer what was drawn. The board runs without any of it.
#pragma once

namespace editor {

struct Cell {
    int row = 0, column = 0;
    bool operator==(const Cell&) const = default;
};

class BoardChanges {
public:
    virtual ~BoardChanges() = default;
    // Whatever lies on the cell: frame, sauce, cage, piece, marks.
    virtual void cellChanged(Cell) {}
    virtual void beltsChanged() {}
    // The belt animation is to run `steps` more steps; with `now` one of them at once.
    virtual void animateBelts(int steps, bool now) { (void)steps, (void)now; }
    virtual void portalsChanged() {}
    // An entrance and its exit play their frames once.
    virtual void blinkPortals(Cell entrance, Cell exit) { (void)entrance, (void)exit; }
};

}  // namespace editor
