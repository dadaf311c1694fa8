// The fall links of the board: which cell feeds which, where new pieces enter, and the portals that carry
// falling pieces.
#include "game/board/Board.h"
#include "game/board/CardType.h"

namespace board {

namespace {

// Placeholder itself counts, so an empty slot can feed a neighbour diagonally just as a piece can.
bool pieceOrSlot(const Card* card) {
    return card && card->type >= 1 && card->type <= CardType::Placeholder;
}

}  // namespace

// Builds the links in two passes. The first goes from the top row down, because a cell's link is
// derived from the finished link above it; the second lets falling portals override the result at
// their exits. Every cell of items must hold a card.
void Board::createLinks() {
    const int h = level.height, w = level.width;
    links = Grid<FallLink>(h, w);
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < w; ++j) {
            Card& card = *items.at(i, j);
            FallLink link;
            if (card.type == CardType::Placeholder) card.index1 = -1;
            const int kind = card.type;
            // The top row has no feeder: whatever is not a blocker there is an edge and open.
            if (i == 0) {
                link.edge = kind <= CardType::Placeholder;
                link.opened = kind <= CardType::Placeholder;
            } else {
                const Card& above = *items.at(i - 1, j);
                const FallLink& la = links.at(i - 1, j);
                // The feed from above across gaps: none under a run of gaps that has no feeder itself.
                auto feedFromAbove = [&] {
                    // Offsets grow through gaps: with a piece in row 1 and gaps in rows 2 and 3,
                    // the tops are -1, -2 and then -3 for row 4, which points back to row 1. A
                    // blocker above leaves top at 0.
                    if (above.type > CardType::Placeholder) return;
                    if (above.type == CardType::Gap)
                        link.top = la.top != 0 ? la.top - 1 : 0;
                    else
                        link.top = -1;
                };
                // Gaps reaching down from the top row pass the edge on, so the first cell under
                // them becomes an edge instead of having a feeder.
                const bool underEdgeGap = above.type == CardType::Gap && la.edgeTrue();
                if (kind == CardType::Gap) {
                    link.opened = la.opened;
                    feedFromAbove();
                    if (underEdgeGap) link.edge = true;
                } else if (kind > CardType::Placeholder) {
                    link.opened = false;
                } else if (kind >= 1) {
                    // An open cell above feeds straight down. Under a closed one the cell looks to
                    // the upper left and right, and is open only if a linked neighbour there is.
                    if (la.opened) {
                        link.opened = true;
                        feedFromAbove();
                        if (underEdgeGap) link.edge = true;
                    } else {
                        const bool portalEntry = portals.at(i, j) && portals.at(i, j)->falling();
                        if (j > 0 && pieceOrSlot(items.at(i - 1, j - 1).get()) && !portalEntry) {
                            link.left = true;
                            links.at(i - 1, j - 1).leftDown = true;
                        }
                        if (j + 1 < w && pieceOrSlot(items.at(i - 1, j + 1).get())) {
                            link.right = true;
                            links.at(i - 1, j + 1).rightDown = true;
                        }
                        link.opened = (link.left && links.at(i - 1, j - 1).opened) ||
                                      (link.right && links.at(i - 1, j + 1).opened);
                        feedFromAbove();
                    }
                }
            }
            links.at(i, j) = link;
            // Several cells may name one feeder; the lowest is written last and stays. In the
            // example of rows 1 to 4, row 1 ends with bottom 3.
            if (link.top != 0) links.at(i + link.top, j).bottom = -link.top;
        }
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < w; ++j) {
            const auto& pair = portals.at(i, j);
            if (!pair || !pair->falling()) continue;
            FallLink& entry = links.at(i, j);
            entry.hasOd = true;
            entry.odx = pair->entry->idx;
            entry.ody = pair->entry->idy;
            const int x2 = pair->exitColumn, y2 = pair->exitRow;
            if (!links.contains(y2, x2)) continue;
            FallLink& exit = links.at(y2, x2);
            exit.hasId = true;
            // The exit gets the entry's offset reversed, so it points back: (4, -4) becomes (-4,
            // 4).
            exit.idx = -entry.odx;
            exit.idy = -entry.ody;
            if (exit.edgeTrue()) exit.edge.reset();
            exit.opened = entry.opened;
            // The portal replaces the feeds from above and from both diagonals, so the matching
            // marks on the upper neighbours are cleared too.
            exit.top = 0;
            exit.right = exit.left = false;
            if (links.contains(y2 - 1, x2 + 1)) links.at(y2 - 1, x2 + 1).rightDown = false;
            if (links.contains(y2 - 1, x2 - 1)) links.at(y2 - 1, x2 - 1).leftDown = false;
        }
}

// Climbs the straight feeds and is true when all of them are empty slots, or when there is none.
// The cell itself is not tested. The climb ends because top is negative wherever it is set.
bool Board::checkTopFall(int row, int column) const {
    int r = row;
    while (links.contains(r, column) && links.at(r, column).top != 0) {
        r += links.at(r, column).top;
        if (items.at(r, column)->type != CardType::Placeholder) return false;
    }
    return true;
}

}  // namespace board
