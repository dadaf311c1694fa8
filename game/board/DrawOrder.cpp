#include "game/board/DrawOrder.h"

#include <algorithm>

namespace board {

namespace {

void mark(const Drawn& item, bool shown) {
    std::visit([shown](const auto& p) { p->onDisplay = shown; }, item);
}

bool same(const Drawn& a, const Drawn& b) {
    return std::visit([](const auto& p) -> const void* { return p.get(); }, a) ==
           std::visit([](const auto& p) -> const void* { return p.get(); }, b);
}

}  // namespace

bool onDisplay(const Drawn& item) {
    return std::visit([](const auto& p) { return p && p->onDisplay; }, item);
}

int DrawOrder::find(const Drawn& item) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (same(items_[i], item)) return static_cast<int>(i);
    return -1;
}

void DrawOrder::take(const Drawn& item) {
    const int at = find(item);
    if (at < 0) return;
    items_.erase(items_.begin() + at);
    if (static_cast<size_t>(at) < marker_) --marker_;
}

void DrawOrder::insert(const Drawn& item, size_t at, bool underMarker) {
    at = std::min(at, items_.size());
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), item);
    if (at < marker_ || (at == marker_ && underMarker)) ++marker_;
    mark(item, true);
}

void DrawOrder::put(const Drawn& item, Place place) {
    take(item);
    switch (place) {
        case Place::AboveFloor: insert(item, 0, true); break;
        case Place::UnderMarker: insert(item, marker_, true); break;
        case Place::OverMarker: insert(item, marker_, false); break;
        case Place::Top: insert(item, items_.size(), false); break;
    }
}

void DrawOrder::putOver(const Drawn& item, const Drawn& other) {
    take(item);
    const int at = find(other);
    if (at < 0) return insert(item, marker_, true);
    insert(item, static_cast<size_t>(at) + 1, static_cast<size_t>(at) < marker_);
}

void DrawOrder::putUnder(const Drawn& item, const Drawn& other) {
    take(item);
    const int at = find(other);
    if (at < 0) return insert(item, marker_, true);
    insert(item, static_cast<size_t>(at), static_cast<size_t>(at) < marker_);
}

bool DrawOrder::below(const Drawn& a, const Drawn& b) const {
    const int i = find(a), j = find(b);
    return i >= 0 && j >= 0 && i < j;
}

void DrawOrder::swapPlaces(const Drawn& a, const Drawn& b) {
    const int i = find(a), j = find(b);
    if (i < 0 || j < 0) return;
    std::swap(items_[static_cast<size_t>(i)], items_[static_cast<size_t>(j)]);
}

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

void DrawOrder::clearPieces() {
    items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(marker_));
    marker_ = 0;
}

void DrawOrder::clear() {
    items_.clear();
    marker_ = 0;
}

}  // namespace board
