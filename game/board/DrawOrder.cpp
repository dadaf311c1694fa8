/*
 * Keeps one list of drawn items, bottom first, split by marker_, the number of items lying under
 * the pieces' marker. Each move takes the item out, finds its new index in what is left, inserts
 * it and then brings its overlay along through carry. take, insert and sweep adjust marker_
 * together with the list, so the split stays true.
 */
#include "game/board/DrawOrder.h"

#include <algorithm>

namespace board {

namespace {

void mark(const Drawn& item, bool shown) {
    std::visit([shown](const auto& p) { p->onDisplay = shown; }, item);
}

// Items are compared by the address they point to, whichever type the variant holds.
const void* identity(const Drawn& item) {
    return std::visit([](const auto& p) -> const void* { return p.get(); }, item);
}

}  // namespace

bool onDisplay(const Drawn& item) {
    return std::visit([](const auto& p) { return p && p->onDisplay; }, item);
}

int DrawOrder::find(const Drawn& item) const {
    const void* wanted = identity(item);
    for (size_t i = 0; i < items_.size(); ++i)
        if (identity(items_[i]) == wanted) return static_cast<int>(i);
    return -1;
}

// onDisplay is not cleared, since the callers insert the item again at once.
void DrawOrder::take(const Drawn& item) {
    const int at = find(item);
    if (at < 0) return;
    items_.erase(items_.begin() + at);
    if (static_cast<size_t>(at) < marker_) --marker_;
}

// An index equal to marker_ fits both bands, so the flag decides: with marker_ 3, inserting at 3
// under the marker makes it 4, while over the marker it stays 3.
void DrawOrder::insert(const Drawn& item, size_t at, bool underMarker) {
    at = std::min(at, items_.size());
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), item);
    if (at < marker_ || (at == marker_ && underMarker)) ++marker_;
    mark(item, true);
}

void DrawOrder::carry(const Drawn& item) {
    const CardPtr* card = std::get_if<CardPtr>(&item);
    if (!card || !*card || !(*card)->plus) return;
    const OverlayPtr& plus = (*card)->plus;
    if (find(plus) < 0) return;
    take(plus);
    // Looked up after the overlay is taken out, which may have shifted the piece down by one.
    const int at = find(item);
    insert(plus, static_cast<size_t>(at) + 1, static_cast<size_t>(at) < marker_);
}

void DrawOrder::put(const Drawn& item, Place place) {
    take(item);
    switch (place) {
        case Place::AboveFloor: insert(item, 0, true); break;
        case Place::UnderMarker: insert(item, marker_, true); break;
        case Place::OverMarker: insert(item, marker_, false); break;
        case Place::Top: insert(item, items_.size(), false); break;
    }
    carry(item);
}

// The other item is looked up only after the take, as removing a lower item shifts its index.
void DrawOrder::putOver(const Drawn& item, const Drawn& other) {
    take(item);
    const int at = find(other);
    if (at < 0)
        insert(item, marker_, true);
    else
        insert(item, static_cast<size_t>(at) + 1, static_cast<size_t>(at) < marker_);
    carry(item);
}

void DrawOrder::putUnder(const Drawn& item, const Drawn& other) {
    take(item);
    const int at = find(other);
    if (at < 0)
        insert(item, marker_, true);
    else
        insert(item, static_cast<size_t>(at), static_cast<size_t>(at) < marker_);
    carry(item);
}

// With marker_ 3, place 3 goes in at index 3 under the marker, and place 5 at index 4 over it.
void DrawOrder::putAt(const Drawn& item, size_t place) {
    take(item);
    // Places up to the marker's lie under it; past it, one less in the list, which holds no marker.
    if (place <= marker_)
        insert(item, place, true);
    else
        insert(item, place - 1, false);
    carry(item);
}

bool DrawOrder::below(const Drawn& a, const Drawn& b) const {
    const int i = find(a), j = find(b);
    return i >= 0 && j >= 0 && i < j;
}

// One item replaces the other, so marker_ needs no change.
void DrawOrder::swapPlaces(const Drawn& a, const Drawn& b) {
    const int i = find(a), j = find(b);
    if (i < 0 || j < 0) return;
    std::swap(items_[static_cast<size_t>(i)], items_[static_cast<size_t>(j)]);
    carry(a);
    carry(b);
}

// Closes the gaps in place, keeping the order, and recounts how many of the kept items were under
// the marker.
void DrawOrder::sweep() {
    size_t kept = 0, marker = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        if (!onDisplay(items_[i])) continue;
        if (i < marker_) ++marker;
        items_[kept++] = std::move(items_[i]);
    }
    items_.resize(kept);
    marker_ = marker;
}

}  // namespace board
