/*
 * Removes matched groups, makes specials from them and refills emptied cells. destroySeveral
 * measures the group, chooses the specials and passes the remaining pieces to destroyOne, which
 * counts the goal, leaves a Placeholder in the cell and adds the score. Gravity later exchanges
 * that Placeholder for a piece through dropIt. Specials that are hit are queued in b.destroyed
 * rather than fired on the spot. A card's tx and ty must match its grid cell whenever it is passed
 * in, since cells are found through them.
 */
#include "game/board/Matches.h"

#include <algorithm>

#include "game/board/Board.h"
#include "game/board/CardType.h"

namespace board {

namespace {

constexpr int GroupPiece = 10, Sauce = 100;
constexpr int PackNextToMatch = 55, BlowfishNextToMatch = 75, FishNextToMatch = 95;
constexpr int PackLayerBonus = 55;
constexpr double PlaceholderWait = 6;
// A minute of board time in sub-step units (ten a frame at 60 frames a second).
constexpr int TeaSpecialsSteps = 36000;

bool contains(const std::vector<CardPtr>& list, const CardPtr& card) {
    return std::find(list.begin(), list.end(), card) != list.end();
}

}  // namespace

CardPtr Matches::placeholder(int column, int row, double y, double vy, double wait) {
    CardPtr slot = b.pieces.make(CardType::Placeholder);
    slot->tx = column;
    slot->ty = row;
    slot->x = column * Size;
    slot->y = y;
    slot->vy = vy;
    slot->wait = wait;
    // No row on the board equals -1, so the slot's first visit after its wait does search.
    slot->index1 = -1;
    if (b.settings.showPlaceholders) b.show(slot);
    return slot;
}

void Matches::destroySeveral(const std::vector<CardPtr>& cards, const CardPtr& target) {
    if (cards.size() < 3 || !target) return;
    const Card& first = *cards.front();
    // A caged card keeps its real kind in type0. The colour is the last digit, so a group led by
    // 34 makes specials of colour 4.
    const int t = first.type == CardType::Caged ? first.type0 : first.type;
    const int colour = t % 10;
    const int l = static_cast<int>(cards.size());
    int total = 0;
    int minRow = target->ty, maxRow = target->ty, minColumn = target->tx, maxColumn = target->tx;
    // Obstacles beside the group are gathered before any card is destroyed, while the grid still
    // shows them, and without repeats: a pack touching two matched cards takes one hit.
    std::vector<CardPtr> area;
    for (const CardPtr& card : cards) {
        minRow = std::min(minRow, card->ty), maxRow = std::max(maxRow, card->ty);
        minColumn = std::min(minColumn, card->tx), maxColumn = std::max(maxColumn, card->tx);
        // A caged card widens the group's extent, but hits neither the sauce under it nor its
        // neighbours.
        if (card->type == CardType::Caged) continue;
        total += checkSous(card->tx, card->ty);
        for (const auto& [dr, dc] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
            // A neighbour still half a cell or more above its resting place is not hit.
            CardPtr next = b.at(card->ty + dr, card->tx + dc);
            if (next && next->isArea && !contains(cards, next) && !contains(area, next) &&
                next->y > Size * (next->ty - 0.5))
                area.push_back(next);
        }
    }
    const int rowExtent = maxRow - minRow, columnExtent = maxColumn - minColumn;
    const int span = std::max(rowExtent, columnExtent);
    const bool vertical = rowExtent > columnExtent;
    const int cutter = (vertical ? CardType::Shuriken : CardType::Knife) + colour;
    const int bomb = CardType::Bomb + colour;
    // A tea phase that has fired for a minute makes no more specials: on a board whose refills keep matching
    // (few colours, many cells) it would otherwise fire what it makes for ever.
    const bool teaWornOut = b.waitTea && b.currentStep - b.teaSince > TeaSpecialsSteps;
    // Three cards make nothing and four a cutter. From five on, a span of 4 makes a Plate, as with
    // columns 2 to 6 of one row, while a bent group such as an L with span 2 makes a bomb.
    const int special = l == 3 || teaWornOut ? 0 : l == 4 ? cutter : (span == 4 ? CardType::Plate : bomb);
    CardPtr second;
    int secondSpecial = 0;
    if (!b.waitTea && l > 5 && rowExtent > 0) {
        // The second special goes one row up from the target, or one down when the target is in
        // the top row. If that cell's card is not in the group, no second special appears.
        second = b.at(target->ty == minRow ? target->ty + 1 : target->ty - 1, target->tx);
        secondSpecial = l == 6 ? cutter : l == 7 ? (span == 4 ? bomb : cutter) : CardType::Plate;
    }
    bool cageBroke = false;
    for (const CardPtr& card : cards) {
        // Read before destroyCage, which gives the card its own type back. A freed card is spared
        // by this match unless it stands where a special is made.
        const bool caged = card->type == CardType::Caged;
        if (caged) {
            b.obstacles.destroyCage(card, 5, -5, -5, -5);
            cageBroke = true;
        }
        if (l >= 4 && (card == target || (second && card == second))) {
            const bool isSecond = card != target;
            total += makeSpecial(card, isSecond ? secondSpecial : special, isSecond ? 1.4 : 0.8);
        } else if (!caged) {
            total += destroyOne(card, true, GroupPiece);
        }
    }
    b.sound(l == 3   ? "3 items line destroyed - sound 4"
            : l == 4 ? "4 items line destroyed - sound 5"
                     : "5 items line destroyed - sound 6");
    for (const CardPtr& card : area) {
        if (card->type0 > 90) {
            total += destroyOne(card, true, PackNextToMatch);
        } else if (card->type0 == CardType::Blowfish) {
            // Two steps for one blowfish: this call bursts the picture, and destroyOne then calls
            // the form without a card, which does the counting.
            b.obstacles.destroyBlowFish(card);
            total += destroyOne(card, true, BlowfishNextToMatch);
        } else if (card->type0 == CardType::Fish) {
            b.obstacles.destroyFish(card);
            total += destroyOne(card, true, FishNextToMatch);
        }
    }
    // The match that broke a cage spared the freed card, which may now complete another group, so
    // the places of the specials are searched again.
    if (cageBroke) {
        for (const CardPtr& again : {target, second}) {
            if (!again || again->type < 1 || again->type > 59) continue;
            const auto group = CardUtil::cardSearchRoundSame(again, b.items, b.level.width, b.level.height);
            if (group.size() > 2) destroySeveral(group, again);
        }
    }
    b.float_(target->x, target->y, total, std::max(t, 1));
}

int Matches::makeSpecial(const CardPtr& card, int kind, double growSeconds) {
    // A worn-out tea phase passes 0 here, and the target then keeps its piece.
    if (kind == 0) return 0;
    if (card->timeBomb) {
        // A time bomb on a piece that becomes a special goes without giving moves.
        card->plus->onDisplay = false;
        card->plus = nullptr;
        card->timeBomb = false;
        --b.n.timebombN;
    }
    const int own = card->type0;
    if (card->type < 20) {
        // An ordinary piece is changed in place and grows from nothing to its resting scale.
        b.pieces.change(card, kind, false);
        card->vy = 0;
        Card* raw = card.get();
        const double rest = card->scale0;
        card->setScale(0);
        b.timeline.tween(card, growSeconds, Ease::OutElastic, [raw, rest](double p) { raw->setScale(rest * p); });
        return GroupPiece;
    }
    const bool shuriken = isShuriken(kind), knife = isKnife(kind);
    if (isCutter(own)) {
        // The matched piece was itself a cutter: the new special takes over its cell and any
        // sideways slide, and the old one is fired from there.
        CardPtr made = b.pieces.make(kind);
        made->tx = card->tx, made->ty = card->ty, made->x = card->x, made->y = card->y, made->vx = card->vx;
        b.items.at(card->ty, card->tx) = made;
        b.order.putOver(made, card);
        b.pieces.destroy(card, false);
        b.cutters.runSaw(card, isShuriken(own) ? 1 : 0, isShuriken(own) ? 0 : -1);
    } else if (isBomb(own)) {
        // A bomb keeps its cell and is queued. A cutter earned with it is never put into the grid:
        // it is made, shown and fired at once.
        b.destroyed.push_back(card);
        if (shuriken || knife) {
            CardPtr flying = b.pieces.make(kind);
            flying->tx = card->tx, flying->ty = card->ty, flying->x = card->x, flying->y = card->y;
            b.show(flying);
            b.pieces.destroy(flying, false);
            b.cutters.runSaw(flying, shuriken ? 1 : 0, shuriken ? 0 : -1);
        } else if (kind == CardType::Plate) {
            b.blasts.destroyMagic(card);
        }
    }
    return 0;
}

int Matches::destroyOne(CardPtr card, bool drop, int score) {
    if (b.waitExit || !card || card->type <= 0) return 0;
    const int kind = card->type;
    if (kind == CardType::Iron) return 0;
    // Counted by the kind the card had on entry, before a pack is changed to a lower one below.
    b.goals.countColour(kind);
    int result = score;
    bool stays = false;
    if ((kind > 20 && kind < 50) || kind == CardType::Plate || kind == 91) {
        b.destroyed.push_back(card);
        // A queued bomb stays in its cell, while the other queued kinds leave theirs below.
        stays = isBomb(kind);
    } else if (kind == CardType::Blowfish) {
        b.obstacles.destroyBlowFish();
    } else if (kind == CardType::Fish) {
        b.obstacles.destroyFish();
    } else if (kind >= 92 && kind <= 95) {
        // A pack loses one layer and stays: 93 becomes 92. Hit by a match it scores 55 + 55 = 110.
        // At 91 it is queued and removed instead.
        b.pieces.change(card, kind - 1);
        result = score + PackLayerBonus;
        stays = true;
    }
    if (!stays) {
        // With drop set, a saved card is left in its cell. Without drop the card is destroyed but
        // the grid is not touched, so the cell is the caller's to fill.
        if (drop && !card->saved) {
            CardPtr slot = placeholder(card->tx, card->ty, card->ty * Size, 0, PlaceholderWait);
            slot->type2 = card->type0;
            b.items.at(card->ty, card->tx) = slot;
            b.pieces.destroy(card);
        } else if (!drop) {
            b.pieces.destroy(card);
        }
    }
    b.goals.changeScore(result);
    return result;
}

int Matches::checkSous(int tx, int ty) {
    // A card of type 91 or more shields the sauce under it.
    if (!b.souses.contains(ty, tx) || !b.souses.at(ty, tx) || b.items.at(ty, tx)->type >= 91) return 0;
    auto& sous = b.souses.at(ty, tx);
    // The hit that finds rep at 1 clears the cell through the reference; an earlier one only sets
    // rep to 1.
    if (sous->rep == 1) {
        sous.reset();
        if (b.n.sousN > 0) --b.n.sousN;
        b.goals.countEvent(19);
        b.goals.checkTea();
    } else {
        sous->rep = 1;
    }
    b.effects.onClip(clipAt("Sous_", tx * Size, ty * Size, 0.65 * b.settings.iScale, 20));
    b.goals.changeScore(Sauce);
    if (b.level.sauceLevel()) {
        // On sauce levels the first goal mirrors the number of sauces left, so sousN has to be
        // lowered before this.
        b.level.goals[0].counter = b.n.sousN;
        b.listener.onGoalsChanged();
        if (b.n.sousN == 0 && !b.waitTea) b.goals.startTea();
    }
    return Sauce;
}

void Matches::dropIt(CardPtr card1, bool destroy, int wait1) {
    // Refills the cell at card1's tx and ty: an edge cell gets a new piece, a portal exit the
    // entry's piece, other cells the piece from their top link. card1 also supplies the height or
    // speed for the newcomer and is destroyed only on request, so callers remove a used slot
    // themselves.
    if (!card1 || card1->type == CardType::Destroyed) return;
    if (destroy) b.pieces.destroy(card1);
    const int row = card1->ty, column = card1->tx;
    const FallLink& link = b.links.at(row, column);
    if (link.edge) {
        CardPtr piece = b.snapshots.createRandomCard2(column, 0);
        piece->tx = column;
        piece->ty = row;
        piece->x = column * Size;
        piece->y = card1->y - Size;
        // Starting at the speed of the card below keeps the new piece in step with its column; the
        // bottom row has none below and starts at 0.
        piece->vy = row + 1 < b.level.height ? b.items.at(row + 1, column)->vy : 0;
        b.items.at(row, column) = piece;
        b.show(piece);
        if (b.plusReady) {
            b.pieces.addPlus(piece);
            b.plusReady = false;
            b.plusCounter = 4;
        }
        return;
    }
    // Only a piece passes a portal: a pack, a cage or iron on the entry stays, and the exit waits empty.
    const CardPtr entry = link.hasId ? b.at(row + link.idy, column + link.idx) : nullptr;
    if (entry && entry->type > 0 && entry->type < CardType::Placeholder) {
        const int entryRow = row + link.idy, entryColumn = column + link.idx;
        const auto& pair = b.portals.at(entryRow, entryColumn);
        CardPtr slot = placeholder(entryColumn, entryRow, entryRow * Size, card1->vy, wait1);
        CardPtr piece = b.items.at(entryRow, entryColumn);
        // The copy stays at the entry and fades there while the piece, now transparent, appears at
        // the exit; fallStep drives both.
        CardPtr copy = b.pieces.clone(piece);
        b.order.putOver(copy, piece);
        piece->copy = copy;
        piece->alpha = 0;
        piece->tx = column;
        piece->ty = row;
        b.items.at(row, column) = piece;
        piece->x -= Size * link.idx;
        // Puts the piece one cell above the exit. With the exit in row 5 and the entry in row 2,
        // idy is -3, so a piece at row 2 moves to row 4.
        piece->y -= Size * (link.idy + 1);
        b.items.at(entryRow, entryColumn) = slot;
        if (pair) {
            b.effects.onPortalPlay(*pair->entry, 4);
            b.effects.onPortalPlay(*pair->exit, 4);
        }
        return;
    }
    CardPtr slot = placeholder(column, row, row * Size, 0, wait1);
    // The feeder's piece is assigned to this cell but keeps its height, so it falls from where it
    // is. The slot takes the feeder's cell, and the gap climbs one link at a time.
    if (link.top != 0) {
        const int feeder = row + link.top;
        CardPtr piece = b.items.at(feeder, column);
        piece->ty = row;
        b.items.at(row, column) = piece;
        slot->ty = feeder;
        slot->y = feeder * Size;
        slot->vy = card1->vy;
        b.items.at(feeder, column) = slot;
    } else {
        b.items.at(row, column) = slot;
    }
}

}  // namespace board
