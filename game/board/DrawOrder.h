// What lies over what among the board's moving pictures, bottom first. Above the floor (cells, sauce, belts,
// portals) come the blockers and the pieces, each band bottom rows first, with the pieces' marker over
// them; over the marker lies what is drawn over every piece: cutters in flight, fragments, a shuffled piece
// in its hop. A cage's back lies just under its piece; a piece's overlay lies just over it and goes with it
// wherever it is moved. The rules keep this order as they move pieces; a display only follows it.
#pragma once

#include <cstddef>
#include <variant>
#include <vector>

#include "game/board/Card.h"
#include "game/board/Features.h"

namespace board {

using Drawn = std::variant<CardPtr, HalfPtr, OverlayPtr>;

class DrawOrder {
public:
    enum class Place {
        AboveFloor,   // the lowest of the blockers and pieces
        UnderMarker,  // over every piece: the top of the pieces' band
        OverMarker,   // just over the pieces' marker, under what was put there before
        Top,          // over everything
    };

    // Puts an item at a place (taking it from where it was) and marks it drawn.
    void put(const Drawn& item, Place place);
    // Puts an item just over or just under another, in that one's band; at the top of the pieces' band when
    // the other is not drawn.
    void putOver(const Drawn& item, const Drawn& other);
    void putUnder(const Drawn& item, const Drawn& other);
    // Puts an item at a place counted with the marker as one item of the list: taken from where it was
    // first, then put at that place of what is left (a place noted before moves along with the list).
    void putAt(const Drawn& item, size_t place);
    // The place of the marker, counted so.
    size_t markerPlace() const { return marker_; }
    bool drawn(const Drawn& item) const { return find(item) >= 0; }
    bool below(const Drawn& a, const Drawn& b) const;
    // The two trade places; nothing when either is not drawn.
    void swapPlaces(const Drawn& a, const Drawn& b);
    // Drops what has left the display since.
    void sweep();

    const std::vector<Drawn>& items() const { return items_; }
    // Items below this index lie under the pieces' marker.
    size_t marker() const { return marker_; }

private:
    int find(const Drawn& item) const;
    void take(const Drawn& item);
    void insert(const Drawn& item, size_t at, bool underMarker);
    // A moved piece's overlay follows it, just over it.
    void carry(const Drawn& item);

    std::vector<Drawn> items_;
    size_t marker_ = 0;
};

// Whether the item is still on display, as the rules say.
bool onDisplay(const Drawn& item);

}  // namespace board
