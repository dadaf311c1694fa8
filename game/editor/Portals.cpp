/*
 * Keeps entrances and exits in two grids that refer to each other by cell: an entrance holds a
 * copy of its exit's end, and an exit names its entrance's cell. Both records must be changed
 * together. The entrance key sets the pending cell and the exit key pairs with it. Pending
 * survives the pairing, so another exit key elsewhere moves the entrance to a newer exit while the
 * older one stays on the board. Listeners are optional.
 */
#include "game/editor/Portals.h"

namespace editor {

namespace {
constexpr int sides = 4;
}

void Portals::reset(int rows, int columns) {
    entrances_ = board::Grid<std::optional<Entrance>>(rows, columns);
    exits_ = board::Grid<std::optional<Exit>>(rows, columns);
    pending_.reset();
    portalN = 0;
}

// A pair with either end off the board is dropped whole, so no half pair is stored or counted.
void Portals::add(PortalEnd entrance, PortalEnd exit) {
    if (!entrances_.contains(entrance.cell.row, entrance.cell.column) ||
        !exits_.contains(exit.cell.row, exit.cell.column))
        return;
    entrances_.at(entrance.cell.row, entrance.cell.column) = Entrance{entrance, exit};
    exits_.at(exit.cell.row, exit.cell.column) = Exit{exit, entrance.cell};
    ++portalN;
}

void Portals::blink(const Entrance& entrance) {
    if (changes_ && entrance.exit) changes_->blinkPortals(entrance.at.cell, entrance.exit->cell);
}

void Portals::turnEntrance(Entrance& entrance) {
    // The direction wraps after the fourth side: a new entrance starts at 2 and turns to 3, 0, 1.
    entrance.at.direction = (entrance.at.direction + 1) % sides;
    if (changes_) changes_->portalsChanged();
    blink(entrance);
}

void Portals::turnExit(Exit& exit) {
    exit.at.direction = (exit.at.direction + 1) % sides;
    std::optional<Entrance>& entrance = entrances_.at(exit.entrance.row, exit.entrance.column);
    // An exit that a newer one has replaced turns alone.
    const bool named = entrance && entrance->exit && entrance->exit->cell == exit.at.cell;
    // The entrance's copy of the direction must follow, or the two records would disagree.
    if (named) entrance->exit->direction = exit.at.direction;
    if (changes_) changes_->portalsChanged();
    if (named) blink(*entrance);
}

void Portals::entranceKey(Cell cell, bool remove) {
    std::optional<Entrance>& entrance = entrances_.at(cell.row, cell.column);
    if (remove) {
        if (entrance) removeEntrance(cell);
        return;
    }
    // Turning an entrance leaves pending as it is; just placing one moves it.
    if (entrance) return turnEntrance(*entrance);
    entrance = Entrance{{cell, newEntrance}, std::nullopt};
    pending_ = cell;
    ++portalN;
    if (changes_) changes_->portalsChanged();
}

void Portals::exitKey(Cell cell, bool remove) {
    std::optional<Exit>& exit = exits_.at(cell.row, cell.column);
    if (remove) {
        if (exit) removeExit(cell);
        return;
    }
    if (exit) return turnExit(*exit);
    if (!pending_) return;
    std::optional<Entrance>& entrance = entrances_.at(pending_->row, pending_->column);
    if (!entrance) return;
    exit = Exit{{cell, newExit}, *pending_};
    entrance->exit = exit->at;
    if (changes_) changes_->portalsChanged();
    blink(*entrance);
}

void Portals::removeEntrance(Cell cell) {
    std::optional<Entrance>& entrance = entrances_.at(cell.row, cell.column);
    if (entrance->exit) {
        std::optional<Exit>& exit = exits_.at(entrance->exit->cell.row, entrance->exit->cell.column);
        // Two pairs added with the same exit cell leave both entrances naming it, while the exit
        // names the later one. Removing the earlier entrance must then leave the exit in place.
        if (exit && exit->entrance == cell) exit.reset();
    }
    entrance.reset();
    if (pending_ == cell) pending_.reset();
    if (changes_) changes_->portalsChanged();
}

void Portals::removeExit(Cell cell) {
    std::optional<Exit>& exit = exits_.at(cell.row, cell.column);
    // The owner is copied first because the reset below destroys the record it is read from.
    const Cell owner = exit->entrance;
    exit.reset();
    std::optional<Entrance>& entrance = entrances_.at(owner.row, owner.column);
    if (entrance) {
        if (entrance->exit && entrance->exit->cell == cell) entrance->exit.reset();
        // The entrance waits for an exit again, even when another entrance was placed since, so
        // the next exit key on a free cell pairs with this one.
        pending_ = owner;
    }
    if (changes_) changes_->portalsChanged();
}

}  // namespace editor
