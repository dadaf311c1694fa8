// The portal pairs of the edited level: entrances and exits placed and turned by two keys over a cell,
// removed with Alt, each exit paired with the entrance placed last.
#pragma once

#include <optional>

#include "game/board/Features.h"
#include "game/editor/BoardChanges.h"

namespace editor {

struct PortalEnd {
    Cell cell;
    int direction = 0;  // 0 to 3, the mouth turned by a quarter each
};

struct Entrance {
    PortalEnd at;
    std::optional<PortalEnd> exit;  // the exit it leads to, once one is placed
};

struct Exit {
    PortalEnd at;
    Cell entrance;  // the entrance it was placed for
};

class Portals {
public:
    static constexpr int newEntrance = 2, newExit = 0;

    void setChanges(BoardChanges* changes) { changes_ = changes; }
    void reset(int rows, int columns);
    // A pair read from the level: it counts, and no entrance of the level waits for an exit.
    void add(PortalEnd entrance, PortalEnd exit);
    // The entrance key and the exit key over a cell; with `remove` (Alt) they take away what is there.
    void entranceKey(Cell cell, bool remove);
    void exitKey(Cell cell, bool remove);

    const std::optional<Entrance>& entranceAt(Cell cell) const { return entrances_.at(cell.row, cell.column); }
    const std::optional<Exit>& exitAt(Cell cell) const { return exits_.at(cell.row, cell.column); }
    const std::optional<Cell>& pending() const { return pending_; }
    // Entrances placed or read; it never goes down.
    int portalN = 0;

private:
    void turnEntrance(Entrance& entrance);
    void turnExit(Exit& exit);
    void removeEntrance(Cell cell);
    void removeExit(Cell cell);
    void blink(const Entrance& entrance);

    board::Grid<std::optional<Entrance>> entrances_;
    board::Grid<std::optional<Exit>> exits_;
    std::optional<Cell> pending_;  // the entrance the exit key pairs with
    BoardChanges* changes_ = nullptr;
};

}  // namespace editor
