/*
 * Advances the falling of the board by one sub-step. The scan goes through the cells from the top
 * row down; a visit first spends the card's wait, then puts it at rest or moves it on, and a piece
 * that reaches its cell's height is landed. An empty cell holds a Placeholder card, which is
 * exchanged for a real piece through Matches::dropIt. That call rewrites grid cells while the scan
 * runs, so cards being worked on are held by their own pointers. noDown is cleared whenever
 * something still waits, searches or falls.
 */
#include "game/board/Gravity.h"

#include <cmath>

#include "game/board/Board.h"
#include "game/board/CardType.h"
#include "game/board/CardUtil.h"
#include "platform/Log.h"

namespace board {

namespace {
constexpr double MaxFallSpeed = 16, LandSoundMs = 150;
}

bool Gravity::scan(double dt) {
    for (int r = 0; r < b.level.height; ++r)
        for (int c = 0; c < b.level.width; ++c) {
            // Checked before each cell, because a visit can land a piece and set off a match that
            // changes the board's state.
            if (!b.locked) return false;
            visit(r, c, dt);
        }
    return true;
}

CardPtr Gravity::below(int row, int column, bool* throughPortal) const {
    *throughPortal = false;
    const FallLink& link = b.links.at(row, column);
    // A portal leading out of the cell comes before the ordinary link down. Its far card stands
    // elsewhere on the board, so fallStep uses the flag to skip comparing heights.
    if (link.hasOd) {
        *throughPortal = true;
        return b.at(row + link.ody, column + link.odx);
    }
    if (link.bottom != 0) return b.at(row + link.bottom, column);
    return nullptr;
}

void Gravity::visit(int row, int column, double dt) {
    bool portal = false;
    CardPtr bcard = below(row, column, &portal);
    // The type is restored first because dropIt returns at once for a Destroyed card and would
    // leave the cell unfilled.
    if (bcard && bcard->type < 0) {
        bcard->type = bcard->type0;
        b.matches.dropIt(bcard);
        platform::logWarning("wrong bcard");
    }
    CardPtr card = b.items.at(row, column);
    if (card->type <= 0) return;
    if (card->hold) {
        b.noDown = false;
        return;
    }
    if (card->wait > 0) {
        b.noDown = false;
        // The card goes on in the same sub-step in which its wait runs out: with a wait of 6 and
        // dt 1, five visits return here and the sixth continues.
        card->wait -= dt;
        if (card->wait > 0) return;
    }
    // The cell may hold another card after the search, so the rest of the visit works on the
    // returned one.
    if (card->type == CardType::Placeholder) card = lookForPiece(card, row, column);
    const double endY = Size * card->ty;
    if (card->y < endY) {
        fallStep(card, dt);
    } else {
        // A piece at rest is at its cell: one that was still sliding sideways (a special made in the
        // middle of its slide) is put there too.
        card->y = endY;
        card->x = Size * card->tx;
        card->vx = 0;
        card->vy = 0;
        card->fall = false;
        if (card->plus) card->plus->x = card->x, card->plus->y = card->y;
    }
}

CardPtr Gravity::lookForPiece(const CardPtr& slot, int row, int column) {
    // The row the slot has reached, rounded up: a height of 2.4 cells gives 3. A slot searches
    // once per row and then rests until index1 is reset to -1. A piece still falling above it is
    // not lost, since land hands it the slot on arrival.
    const int i1 = static_cast<int>(std::ceil(slot->y / Size));
    if (i1 == slot->index1) return slot;
    b.noDown = false;
    slot->index1 = i1;
    const FallLink& link = b.links.at(row, column);
    auto pull = [&] {
        // dropIt puts another card into the slot's cell, so the grid is read again after the slot
        // is removed.
        b.matches.dropIt(slot, false, 0);
        b.pieces.remove(slot);
        return b.items.at(row, column);
    };
    if (link.edgeTrue()) return pull();
    // Straight sources go before diagonal ones. A source that is still moving (vy not 0) is left
    // to arrive by itself, and the slot stays.
    if (link.hasId) {
        CardPtr entry = b.at(row + link.idy, column + link.idx);
        if (entry && entry->type < CardType::Placeholder) return entry->vy == 0 ? pull() : slot;
    }
    if (link.top != 0) {
        CardPtr feeder = b.items.at(row + link.top, column);
        if (feeder->type < CardType::Placeholder) return feeder->vy == 0 ? pull() : slot;
    }
    if (!b.checkTopFall(row, column)) return slot;
    auto slide = [&](int sourceColumn, double direction) {
        CardPtr source = b.items.at(i1 - 1, sourceColumn);
        // It slides out from behind the piece under its cell: drawn over that one from now on.
        if (const CardPtr under = b.at(row, sourceColumn); under && b.order.below(source, under))
            b.order.swapPlaces(source, under);
        // dropIt finds the cell to refill from the card's tx and ty, so it must run before they
        // are changed to the slot's cell.
        b.matches.dropIt(source, false, 0);
        source->tx = column;
        source->ty = row;
        source->vx = direction;
        source->vy = slot->vy;
        source->wait = slot->wait;
        b.items.at(row, column) = source;
        b.pieces.remove(slot);
        return source;
    };
    auto ready = [&](int r, int c) {
        const CardPtr card = b.at(r, c);
        // Exact equality works because visit and land set a resting piece's y to this very
        // product.
        return card && card->type > 0 && card->type < CardType::Placeholder && card->y == card->ty * Size;
    };
    // The right neighbour is tried first. It gives up its piece only when the cell under it is not
    // an empty slot that the piece could drop into.
    if (b.links.contains(i1 - 1, column + 1) && b.links.at(i1 - 1, column + 1).rightDown && ready(i1 - 1, column + 1)) {
        const CardPtr under = b.at(i1, column + 1);
        if (under && under->type != CardType::Placeholder) return slide(column + 1, -1);
    }
    if (b.links.contains(i1 - 1, column - 1) && b.links.at(i1 - 1, column - 1).leftDown && ready(i1 - 1, column - 1))
        return slide(column - 1, 1);
    return slot;
}

void Gravity::fallStep(CardPtr card, double dt) {
    b.noDown = false;
    double step = 0;
    // A full step from rest moves 0.5, then 2.5, then 4.5 units. The limit is tested before the
    // addition, so a speed of 15 still becomes 17 and then stays.
    if (dt == 1) {
        step = card->vy + 0.5;
        card->y += step;
        if (card->vy < MaxFallSpeed) card->vy += 2;
    } else {
        step = card->vy * dt + dt * dt / 2;
        card->y += step;
        card->vy += 2 * dt;
    }
    // After a portal the piece and its copy fall by the same step while the copy fades out and the
    // piece fades in, over 50 units of fall.
    if (card->copy) {
        card->copy->y += step;
        card->copy->alpha -= step / 50;
        card->alpha = card->alpha < 1 ? std::min(1.0, card->alpha + step / 50) : 1;
    }
    if (card->vx != 0) {
        // Sideways motion follows the fall speed, already raised above, and is cut off at the
        // column so that the piece cannot overshoot it.
        card->x += (card->vy * dt + dt * dt / 2) * card->vx;
        const double goal = Size * card->tx;
        if ((card->vx > 0 && card->x >= goal) || (card->vx < 0 && card->x <= goal)) {
            card->x = goal;
            card->vx = 0;
        }
    }
    bool portal = false;
    CardPtr bcard = below(card->ty, card->tx, &portal);
    if (card->y >= Size * card->ty && card->type != CardType::Placeholder) {
        if (card->copy) {
            b.pieces.dropCopy(card);
            card->alpha = 1;
        }
        // When land returns false the card belongs to another cell, so the card below has to be
        // looked up again.
        if (!land(card, bcard, &portal)) bcard = below(card->ty, card->tx, &portal);
    }
    // A piece that would overlap the one below is set exactly one cell above it and takes over its
    // speed and wait, which keeps a column moving together. A placeholder moved this way must
    // search again.
    if (bcard && !portal && card->y + Size > bcard->y) {
        card->y = bcard->y - Size;
        card->vy = bcard->vy;
        card->wait = bcard->wait;
        if (card->type == CardType::Placeholder) card->index1 = -1;
    }
    if (card->plus) {
        card->plus->x = card->x;
        card->plus->y = card->y;
    }
}

// True when the piece came to rest; false when it moved on into another cell and keeps falling.
bool Gravity::land(CardPtr& card, CardPtr& bcard, bool* throughPortal) {
    const int r = card->ty, c = card->tx;
    const double endY = Size * r;
    const FallLink& link = b.links.at(r, c);
    // A portal exit is fed through its portal only: a piece landing on it from the cell above would pull
    // the entry's piece through instead of moving on, and be pushed back up, without end.
    const bool exitFromAbove = bcard && b.links.at(bcard->ty, bcard->tx).hasId && !*throughPortal;
    if (bcard && bcard->type == CardType::Placeholder && bcard->wait <= 0 && !exitFromAbove) {
        // `bcard` names the grid's cell, which dropping fills anew: the placeholder is held by a copy.
        CardPtr slot = bcard;  // NOLINT(performance-unnecessary-copy-initialization)
        // The slot's refill takes this very card from above or through the portal and gives it the
        // new tx and ty.
        b.matches.dropIt(slot, false, 0);
        b.pieces.remove(slot);
        return false;
    }
    auto diagonal = [&](int dc, double direction) {
        const CardPtr slot = b.at(r + 1, c + dc);
        // The slot must lie lower than this cell's resting height and have no wait left, otherwise
        // the piece lands here.
        if (!slot || slot->type != CardType::Placeholder || slot->wait > 0 || slot->y <= endY) return false;
        const FallLink& under = b.links.at(r + 1, c + dc);
        const CardPtr next = under.bottom != 0 ? b.at(r + 1 + under.bottom, c + dc) : nullptr;
        // The cell left behind waits as long as the one under the destination, in whole units: 5.7
        // becomes 5.
        const int wait = next ? static_cast<int>(next->wait) : 0;
        const CardPtr wasUnder = b.at(r + 1, c);
        if (wasUnder && card->type >= 1 && card->type <= 89 && b.order.below(card, wasUnder))
            b.order.swapPlaces(card, wasUnder);
        b.matches.dropIt(card, false, wait);
        card->tx = c + dc;
        card->ty = r + 1;
        card->vx = direction;
        b.items.at(r + 1, c + dc) = card;
        b.pieces.remove(slot);
        return true;
    };
    // rightDown marks a cell that feeds the slot down and to its left, being that slot's
    // right-hand source; hence the direction -1.
    if (link.rightDown && !link.hasOd && diagonal(-1, -1)) return false;
    if (link.leftDown && !link.hasOd && diagonal(1, 1)) return false;
    card->fall = false;
    const auto group = CardUtil::cardSearchRoundAll(card, b.items, b.level.width, b.level.height);
    if (group.size() > 2) {
        b.matches.destroySeveral(group, group.front());
        card->vy = 0;
    } else {
        // Must be taken before y is corrected below: the pivot keeps the overshoot so the picture
        // does not jump. A card 6 units too low at scale 0.5 gets -12, which draws it 6 units
        // lower.
        card->pivotDY += (endY - card->y) / (card->scaleY != 0 ? card->scaleY : 1);
        b.pieces.waveDown(card);
        card->vy = 0;
        b.sound("item_down", &downSound_, LandSoundMs);
    }
    card->y = endY;
    card->x = Size * card->tx;
    return true;
}

}  // namespace board
