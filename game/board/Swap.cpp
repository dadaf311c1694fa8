/*
 * Turns touches into swaps and booster strikes, and carries each swap through to its effect or
 * back again. A drag, or two taps on neighbours, leads to swapItems, which takes the pieces,
 * exchanges them in the grid and starts the animation; swapEnd then lets dispatch look for an
 * effect and goes on to goodSwap or undo. The hold flags, b.swapping and b.touchable keep other
 * input away from the pair meanwhile. Until swapEnd runs, the grid already shows the new cells
 * while tx and ty still give the old ones.
 */
#include "game/board/Swap.h"

#include <cmath>

#include "game/board/Board.h"
#include "game/board/CardType.h"
#include "game/board/CardUtil.h"

namespace board {

namespace {

constexpr double SwapSeconds = 0.25, PointerSeconds = 0.4, CageSeconds = 0.2, SpringSeconds = 2.2;
// The drag distance is measured from where the touch began, the flick distance within a single
// move event.
constexpr double DragThreshold = 36, FlickThreshold = 10;
constexpr int BoosterDestroyPoints = 100;

}  // namespace

// The checks run from the broadest to the narrowest: a spent drag, an untouchable board, then a
// piece that is gone or not in its cell. Past them the phase decides.
void Swap::onTouch(const CardPtr& card, const Touch& touch) {
    if (!card) return;
    const bool ends = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
    // The rest of a drag that made a swap is ignored: the swap holds its pieces until it is done.
    if (touch.phase != TouchPhase::Began && cancelled_ == card.get()) {
        if (ends) cancelled_ = nullptr;
        return;
    }
    // An untouchable board takes no touch, but a piece held from before is still let go.
    if (!b.touchable) {
        // The holds of a running swap belong to that swap, so lifting the finger must not clear
        // them.
        const bool swapped = b.swapping && (card.get() == pair_[0] || card.get() == pair_[1]);
        if (ends && !swapped) card->hold = false;
        return;
    }
    if (card->type == CardType::Destroyed || !card->restsInCell()) return;
    switch (touch.phase) {
        case TouchPhase::Began: began(card, touch); break;
        case TouchPhase::Moved: moved(card, touch); break;
        case TouchPhase::Ended: ended(card, touch); break;
        case TouchPhase::Cancelled: card->hold = false; break;
        case TouchPhase::Hover: hover(card); break;
    }
}

// Tints work only while a booster is armed. Moving on to another piece clears the last one's tint
// even if the new piece is of a type that takes none.
void Swap::hover(const CardPtr& card) {
    if (!b.flagDestroy && !b.flagSwap) return;
    if (overed_ && overed_ != card) overed_->tint = Tint::None;
    if (card->type < CardType::Iron) card->tint = b.flagDestroy ? Tint::Destroy : Tint::Swap;
    overed_ = card;
}

// During a swap the pieces stay held, because the end of the swap lets them go.
void Swap::releaseAll() {
    for (int r = 0; r < b.items.rows(); ++r)
        for (int c = 0; c < b.items.columns(); ++c)
            if (const CardPtr& card = b.items.at(r, c); card && !b.swapping) card->hold = false;
    cancelled_ = nullptr;
}

void Swap::began(const CardPtr& card, const Touch& touch) {
    cancelled_ = nullptr;
    card->hold = true;
    beganX_ = touch.x;
    beganY_ = touch.y;
    // Only the pulse of a hint at rest: a hint swinging back from a refused swap is moved by that swing.
    for (const CardPtr& hint : b.hintCards)
        if (hint->restsInCell() && b.timeline.hasOf(hint.get())) {
            b.timeline.stopOf(hint.get());
            hint->setScale(hint->scale0);
        }
}

// A quick move within one event counts as a flick and needs more than 10 units; on mobile, or when
// the event is smaller, the whole way from the start counts and needs more than 36. So off mobile
// one event of 14 units to the right swaps at once, while a slow drag first swells the piece.
void Swap::moved(const CardPtr& card, const Touch& touch) {
    if (b.locked || b.swapping || b.flagDestroy || !swapMoves(card->type, b.flagSwap)) return;
    double ox = touch.moveX, oy = touch.moveY, threshold = FlickThreshold;
    int dx = static_cast<int>(std::fabs(ox)), dy = static_cast<int>(std::fabs(oy));
    if (b.settings.mobile || (dx < FlickThreshold && dy < FlickThreshold)) {
        ox = touch.x - beganX_;
        oy = touch.y - beganY_;
        dx = static_cast<int>(std::fabs(ox));
        dy = static_cast<int>(std::fabs(oy));
        threshold = DragThreshold;
        if (dx < DragThreshold && dy < DragThreshold) {
            const double d = dx > dy ? dx : dy;
            // A running tween would overwrite the scale set next.
            b.timeline.stopOf(card.get());
            // The swelling follows a parabola with its top at 34 units: 0 gives nothing, 17 gives
            // 0.135 and 34 gives 0.18 above the rest scale.
            b.pieces.setScale(card, card->scale0 + 0.18 * (1 - (d / 34 - 1) * (d / 34 - 1)));
            return;
        }
    }
    int sx = 0, sy = 0;
    // The longer axis wins and a tie goes to the vertical one. The comparison is strict, so a
    // distance of exactly the threshold gives no direction yet.
    if (dx > dy) {
        sx = ox > threshold ? 1 : ox < -threshold ? -1 : 0;
    } else {
        sy = oy > threshold ? 1 : oy < -threshold ? -1 : 0;
    }
    if (sx == 0 && sy == 0) return;
    // Set before the outcome is known: a drag has one attempt, and a blocked one has to end before
    // the piece can be dragged again.
    cancelled_ = card.get();
    // The partner must be at rest too: one still swinging back from a refused swap cannot be taken yet.
    if (b.cutters.checkFree(card->ty + sy, card->tx + sx) && b.at(card->ty + sy, card->tx + sx)->restsInCell()) {
        swapItems(card, b.items.at(card->ty + sy, card->tx + sx), static_cast<int>(Size) * sx,
                  static_cast<int>(Size) * sy);
    } else {
        card->hold = false;
        Card* raw = card.get();
        const double from = card->scaleX, rest = card->scale0;
        // The drag has left the piece swollen, so the spring starts from its present scale, and
        // the overlay follows.
        b.timeline.tween(card, SpringSeconds, Ease::OutElastic, [raw, from, rest](double p) {
            raw->setScale(from + (rest - from) * p);
            if (raw->plus) raw->plus->scale = raw->scaleX;
        });
    }
}

// With the destroy booster armed, the touched piece is the target; otherwise this is a tap that
// selects a piece or swaps it with the selected one.
void Swap::ended(const CardPtr& card, const Touch& touch) {
    card->hold = false;
    if (b.flagDestroy) {
        // Returning here leaves the booster armed for another target.
        if (card->type == CardType::Placeholder || card->type == CardType::Iron || b.locked) return;
        b.touchable = false;
        card->tint = Tint::None;
        b.listener.onBoosterTargetChosen();
        b.timeline.after(PointerSeconds, [this, card] { boosterDestroyEnd(card); });
        // The code is 9, column, row: column 4, row 2 gives 942.
        const std::string code = "9" + std::to_string(card->tx) + std::to_string(card->ty);
        b.historyCurrent += "|" + code;
        b.listener.onMoveRecorded(code);
        b.flagDestroy = false;
        b.hintCounter = 0;
        // This strike does not pass through goodSwap, so the move is charged here.
        chargeMove();
        return;
    }
    if (b.locked || b.swapping || !swapMoves(card->type, b.flagSwap)) return;
    if (!current_) {
        if (touch.stillOnPiece) current_ = card;
    } else if (card != current_) {
        const int ddx = card->tx - current_->tx, ddy = card->ty - current_->ty;
        // Exactly one step along one axis makes a neighbour. If either cell is not free, the first
        // piece stays selected; a tap further away moves the selection.
        if (std::abs(ddx) + std::abs(ddy) == 1) {
            if (b.cutters.checkFree(current_->ty, current_->tx) && b.cutters.checkFree(card->ty, card->tx))
                swapItems(current_, card, static_cast<int>(Size) * ddx, static_cast<int>(Size) * ddy);
        } else {
            current_->tint = Tint::None;
            current_ = touch.stillOnPiece ? card : nullptr;
        }
    }
    // swapItems clears current_, so a swap that was just begun gets no selection wave.
    if (current_) b.pieces.waveZoom(current_);
}

// Has no effect in levels that do not count moves, and does not take the counter below 0.
void Swap::chargeMove() {
    if (b.level.countsMoves() && b.level.movesCounter > 0) {
        --b.level.movesCounter;
        b.listener.onMovesChanged(false);
    }
}

// The flags are taken back on use: flagDestroy in ended, flagSwap in goodSwap.
void Swap::armBooster(bool destroy) {
    (destroy ? b.flagDestroy : b.flagSwap) = true;
}

// Runs when the pointer is gone. A caged piece loses its cage and brings no points here; for
// others the points of the sous in the cell, where the type is below Placeholder, are added to
// those of the piece.
void Swap::boosterDestroyEnd(const CardPtr& card) {
    int points = 0;
    if (card->type == CardType::Caged) {
        b.obstacles.destroyCage(card, 5, -5, -3, -3);
    } else {
        if (card->type < CardType::Placeholder) points += b.matches.checkSous(card->tx, card->ty);
        points += b.matches.destroyOne(card, true, BoosterDestroyPoints);
    }
    b.locked = true;
    b.float_(card->x, card->y, points, card->type0);
    current_ = nullptr;
    b.createLinks();
}

// The pieces come by value on purpose: a caller passes current_, which the first line clears, and
// another passes a grid cell, which is overwritten below. With references card1 or card2 would
// change under the code.
void Swap::swapItems(CardPtr card1, CardPtr card2, int dx, int dy) {
    current_ = nullptr;
    b.hintCounter = 0;
    // Worked out once and handed on to swapEnd, so the later steps agree on the kind of swap even
    // when the flags change.
    const bool booster =
        b.flagSwap && card2 && swapMoves(card1->type, true) && swapMoves(card2->type, true) && !b.locked && !b.swapping;
    if (!card2 || card2->type <= 0 || card2->hold) return;
    // A piece still swinging back from a refused swap is not in its cell yet: taking it would end the
    // swing half-way and leave its partner held, and the board would never settle.
    if (!card1->restsInCell() || !card2->restsInCell()) return;
    if (!booster && !(swapMoves(card1->type) && swapMoves(card2->type))) return;
    if (booster) {
        b.listener.onBoosterTargetChosen();
        // The booster's move ends once: the board locks when the pointer is gone, not at the end of the swap.
        b.timeline.after(PointerSeconds, [this] {
            b.locked = true;
            current_ = nullptr;
            b.createLinks();
        });
        // The pieces keep their own cage layers, so the layers recorded by cell must change places
        // to match. The tween of the pieces does not move these layers, hence a tween for each.
        if (card1->type == CardType::Caged || card2->type == CardType::Caged) {
            const int r1 = card1->ty, c1 = card1->tx, r2 = card2->ty, c2 = card2->tx;
            std::swap(b.cageFronts.at(r1, c1), b.cageFronts.at(r2, c2));
            std::swap(b.cageBacks.at(r1, c1), b.cageBacks.at(r2, c2));
            for (const HalfPtr& layer : {card1->cageFront, card1->cageBack, card2->cageFront, card2->cageBack}) {
                if (!layer) continue;
                const bool first = layer == card1->cageFront || layer == card1->cageBack;
                Half* raw = layer.get();
                const double x0 = raw->x, y0 = raw->y;
                // Layers of card1 go to the cell of card2, and the other way round.
                const double x1 = (first ? c2 : c1) * Size, y1 = (first ? r2 : r1) * Size;
                b.timeline.tween(layer, CageSeconds, Ease::InOut, [raw, x0, y0, x1, y1](double p) {
                    raw->x = x0 + (x1 - x0) * p;
                    raw->y = y0 + (y1 - y0) * p;
                });
            }
        }
    }
    card1->tint = card2->tint = Tint::None;
    card1->hold = card2->hold = true;
    pair_ = {card1.get(), card2.get()};
    b.swapping = true;
    b.touchable = false;
    // Each later stage is asked for only if the board has something for it; fish in cages do not
    // count.
    if (b.n.fishN - b.n.fishCaged > 0) b.waitFish = true;
    if (b.n.conveyerN > 0) b.waitConveyer = true;
    if (b.n.timebombN > 0) b.waitTimebomb = true;
    // Direction 0 is towards higher columns, 1 higher rows, 2 lower columns, 3 lower rows. A piece
    // in column 3, row 5 moved by direction 0 is recorded as 035, or 1035 with the booster.
    const int direction = dx > 0 ? 0 : dy > 0 ? 1 : dx < 0 ? 2 : 3;
    swapCurrent_ =
        (booster ? "1" : "") + std::to_string(direction) + std::to_string(card1->tx) + std::to_string(card1->ty);
    b.pieces.removeTweens(card1);
    b.pieces.removeTweens(card2);
    // The moved piece goes over the other while they pass.
    orderSwapped_ = b.order.below(card1, card2);
    // The exchange is remembered so that undo can reverse it, and only if it was made.
    if (orderSwapped_) b.order.swapPlaces(card1, card2);
    // Cages carried by the swap booster keep their back just under their piece and their front over it.
    b.pieces.showCage(card1);
    b.pieces.showCage(card2);
    // tx and ty still hold the old cells here, which is why each piece is written to the other's
    // coordinates.
    b.items.at(card1->ty, card1->tx) = card2;
    b.items.at(card2->ty, card2->tx) = card1;
    animate(card1, card2, dx, dy, false,
            [this, card1, card2, dx, dy, booster] { swapEnd(card1, card2, dx, dy, booster); });
}

// One tween, owned by card1, moves both pieces and their overlays, so stopping it halts both.
// Going back uses the same dx and dy with the sign turned, starting from where the pieces stand
// now.
void Swap::animate(const CardPtr& card1, const CardPtr& card2, int dx, int dy, bool back, std::function<void()> done) {
    Card* one = card1.get();
    Card* two = card2.get();
    const double x1 = one->x, y1 = one->y, x2 = two->x, y2 = two->y;
    const double rest1 = one->scale0, rest2 = two->scale0;
    const std::shared_ptr<Overlay> plus1 = one->plus;
    const std::shared_ptr<Overlay> plus2 = two->plus;
    const double sign = back ? -1 : 1;
    b.timeline.tween(
        card1, SwapSeconds, Ease::Out,
        [=](double p) {
            // 0 at both ends and 1 half way. On the way there card1 grows by up to 0.38 and card2
            // shrinks by up to 0.18; on the way back the roles are exchanged.
            const double bump = 1 - (2 * p - 1) * (2 * p - 1);
            one->x = x1 + sign * dx * p, one->y = y1 + sign * dy * p;
            two->x = x2 - sign * dx * p, two->y = y2 - sign * dy * p;
            one->setScale(rest1 + (back ? -0.18 : 0.38) * bump);
            two->setScale(rest2 + (back ? 0.38 : -0.18) * bump);
            for (auto [card, plus] : {std::pair{one, plus1}, {two, plus2}})
                if (plus) plus->x = card->x, plus->y = card->y, plus->scale = card->scaleX;
            // A swing back lets its pieces go once they rest, which may be a frame before it ends: a swap that
            // takes one of them then cuts the swing short, and its end would never let the other go.
            if (back && one->restsInCell() && two->restsInCell()) one->hold = two->hold = false;
        },
        std::move(done));
}

// The coordinates must match the grid before dispatch searches around the pieces. Positions and
// scales are set outright, so no remainder of the animation stays.
void Swap::swapEnd(const CardPtr& card1, const CardPtr& card2, int dx, int dy, bool booster) {
    std::swap(card1->tx, card2->tx);
    std::swap(card1->ty, card2->ty);
    card1->x = card1->tx * Size, card1->y = card1->ty * Size;
    card2->x = card2->tx * Size, card2->y = card2->ty * Size;
    card1->setScale(card1->scale0);
    card2->setScale(card2->scale0);
    if (dispatch(card1, card2, booster))
        goodSwap(card1, card2, booster);
    else
        undo(card1, card2, dx, dy);
}

// The first case that fits wins, so the order matters: two special pieces, a Plate with a special
// one, a Plate with a Plate or a type below 20, then groups. False means that the swap had no
// effect and is undone.
bool Swap::dispatch(const CardPtr& card1, const CardPtr& card2, bool booster) {
    const int k1 = card1->type, k2 = card2->type;
    auto release = [](const CardPtr& card) { card->hold = false; };
    const bool s1 = isLineOrBlast(k1), s2 = isLineOrBlast(k2);
    if (s1 && s2) {
        release(card1), release(card2);
        if (isBomb(k1) && isBomb(k2)) {
            b.blasts.comboBomb(card1, card2);
        } else if ((isBomb(k1) && isShuriken(k2)) || (isShuriken(k1) && isBomb(k2))) {
            b.blasts.comboSuriken(card1, card2);
        } else if ((isBomb(k1) && isKnife(k2)) || (isKnife(k1) && isBomb(k2))) {
            b.blasts.comboKnife(card1, card2);
        } else {
            // Two cutters of the same kind become one of each: with two shurikens, card2 turns
            // into a knife in the colour of card1. Both tests use the types read at the start, so
            // the first change cannot trigger the second.
            if (isShuriken(k1) && isShuriken(k2)) b.pieces.change(card2, CardType::Knife + colourOf(k1), false);
            if (isKnife(k1) && isKnife(k2)) b.pieces.change(card2, CardType::Shuriken + colourOf(k1), false);
            b.blasts.cutterPair(card1, card2);
        }
        return true;
    }
    const bool p1 = k1 == CardType::Plate, p2 = k2 == CardType::Plate;
    if (p1 && s2) {
        release(card2);
        b.matches.dropIt(card1, true);
        b.blasts.runMagic(card1, card2, true);
        return true;
    }
    if (p2 && s1) {
        release(card1);
        b.matches.dropIt(card2, true);
        b.blasts.runMagic(card2, card1, true);
        return true;
    }
    // A Plate next to any other type from 20 up falls through to the group search.
    if (p1 && (p2 || k2 < 20)) {
        b.blasts.runMagic(card1, card2, true);
        return true;
    }
    if (p2 && k1 < 20) {
        b.blasts.runMagic(card2, card1, true);
        return true;
    }
    // Both pieces are searched, as each may complete a group in its new cell. A group needs at
    // least three pieces.
    const auto g1 = CardUtil::cardSearchRoundSame(card1, b.items, b.level.width, b.level.height);
    const auto g2 = CardUtil::cardSearchRoundSame(card2, b.items, b.level.width, b.level.height);
    if (g1.size() > 2 || g2.size() > 2) {
        release(card1), release(card2);
        const bool both = g1.size() > 2 && g2.size() > 2;
        // The second group goes first when the first one's leading piece lies in a higher row
        // number and card2 is not below card1: leading rows 6 and 3, with card1 in row 5 and card2
        // in row 4, destroy g2 before g1.
        if (both && g1.front()->ty > g2.front()->ty && card2->ty <= card1->ty) {
            b.matches.destroySeveral(g2, card2);
            b.matches.destroySeveral(g1, card1);
        } else {
            if (g1.size() > 2) b.matches.destroySeveral(g1, card1);
            if (g2.size() > 2) b.matches.destroySeveral(g2, card2);
        }
        return true;
    }
    // A booster swap stands even without a group, so it is accepted and its pieces are let go.
    if (booster) {
        release(card1), release(card2);
        b.hintCounter = 0;
        return true;
    }
    return false;
}

// The move is recorded here, after it proved good, so a refused swap leaves nothing in the
// history. A booster swap does not lock the board at this point; the timer started in swapItems
// does that at 0.4 seconds, after the 0.25 seconds of the swap.
void Swap::goodSwap(const CardPtr& card1, const CardPtr& card2, bool booster) {
    b.swapping = false;
    if (booster) {
        b.flagSwap = false;
        card1->hold = card2->hold = false;
    } else {
        b.locked = true;
    }
    b.sound("go - sound 1");
    b.listener.onGoodSwap();
    b.historyCurrent += "|" + swapCurrent_;
    b.listener.onMoveRecorded(swapCurrent_);
    if (b.level.countsMoves() && b.level.movesCounter > 0) {
        --b.level.movesCounter;
        b.listener.onMovesChanged(false);
    } else if (b.plusCounter > 0 && !b.waitTea) {
        if (--b.plusCounter == 0) b.plusReady = true;
    }
}

// A refused swap also ends a replay, since the recorded moves no longer fit the board.
void Swap::undo(const CardPtr& card1, const CardPtr& card2, int dx, int dy) {
    if (b.historyPlay) {
        b.historyPlay.reset();
        b.hintCounter = 0;
        b.listener.onReplayEnded();
    }
    b.swapping = false;
    // Touch returns before the swing back is over; the held pieces and the restsInCell checks keep
    // the pair from being taken too early.
    b.touchable = true;
    b.sound("move unavailabled - sound 2");
    b.pieces.removeTweens(card1);
    b.pieces.removeTweens(card2);
    std::swap(card1->tx, card2->tx);
    std::swap(card1->ty, card2->ty);
    // The cells are written from the coordinates just restored, so the two swaps above must come
    // first.
    b.items.at(card1->ty, card1->tx) = card1;
    b.items.at(card2->ty, card2->tx) = card2;
    if (orderSwapped_) b.order.swapPlaces(card1, card2);
    orderSwapped_ = false;
    animate(card1, card2, dx, dy, true, [card1, card2] { card1->hold = card2->hold = false; });
}

}  // namespace board
