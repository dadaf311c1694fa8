/*
 * Turns the board into a flat list of integers, rebuilds it from such a list, and picks the pieces
 * that enter by spawn rules. The writer and the reader share one layout: a header read by fixed
 * index, then the cells row by row, then tagged blocks. A change to the header must be made in
 * both methods and in HeaderLength. Rebuilding clears the old pieces and queues first, then sets
 * the level values, and then lets the builder read the rest of the list.
 */
#include "game/board/Snapshots.h"

#include "game/board/Board.h"
#include "game/board/CardType.h"

namespace board {

// The header holds eight level values at 0 to 7, three goals as type and counter at 8 to 13, the
// stars at 14 to 16, then width, height, random index and currentNoDown at 17 to 20.
std::vector<int> Snapshots::getPosition(bool forEdit) {
    const LevelState& l = b.level;
    std::vector<int> out{l.versionEngine, l.level, l.levelType,    l.levelVersion,
                         l.typesCounter,  l.seed,  l.movesCounter, l.score};
    for (const Goal& g : l.goals) out.insert(out.end(), {g.type, g.counter});
    out.insert(out.end(), l.stars.begin(), l.stars.end());
    out.insert(out.end(), {l.width, l.height, b.random.index(), b.currentNoDown});
    for (int r = 0; r < l.height; ++r)
        for (int c = 0; c < l.width; ++c) {
            const Card& card = *b.items.at(r, c);
            // A caged piece is written as the type it has inside the cage; the cage itself goes
            // into block 5. For the editor, plain kinds 1 to 9 whose type2 is -1 are all written
            // as 9.
            int kind = card.type == CardType::Caged ? card.type0 : card.type;
            if (forEdit && kind >= 1 && kind <= 9 && card.type2 == -1) kind = 9;
            out.push_back(kind);
        }
    // The count is in entries, not in integers: two cells (0,3) and (2,1) under tag 1 come out as
    // 1, 2, 0, 3, 2, 1.
    auto block = [&](int tag, const std::vector<int>& entries, int count) {
        out.push_back(tag);
        out.push_back(count);
        out.insert(out.end(), entries.begin(), entries.end());
    };
    if (b.n.conveyerN > 0) {
        std::vector<int> e;
        for (const ConveyerPtr& belt : b.conveyers) e.insert(e.end(), {belt->direction, belt->ty, belt->tx});
        block(7, e, static_cast<int>(b.conveyers.size()));
    }
    std::vector<int> one, two, bombs, pluses, cages;
    int sous = 0;
    for (int r = 0; r < l.height; ++r)
        for (int c = 0; c < l.width; ++c) {
            const auto& s = b.souses.at(r, c);
            if (s) {
                (s->rep == 1 ? one : two).insert((s->rep == 1 ? one : two).end(), {r, c});
                ++sous;
            }
            const Card& card = *b.items.at(r, c);
            // A time bomb whose overlay counter is below 0 goes into neither list.
            if (card.plus && card.timeBomb && card.plus->counter >= 0)
                bombs.insert(bombs.end(), {card.plusTimerN, r, c});
            else if (card.plus && !card.timeBomb)
                pluses.insert(pluses.end(), {r, c});
            if (b.cageFronts.at(r, c)) cages.insert(cages.end(), {r, c});
        }
    // Taking a position also refreshes the board's own counters: sousN here and cageN below are
    // set to what the grid holds.
    b.n.sousN = sous;
    if (!one.empty()) block(1, one, static_cast<int>(one.size() / 2));
    if (!two.empty()) block(2, two, static_cast<int>(two.size() / 2));
    if (!bombs.empty()) block(3, bombs, static_cast<int>(bombs.size() / 3));
    if (!pluses.empty()) block(4, pluses, static_cast<int>(pluses.size() / 2));
    if (b.n.cageN > 0) {
        b.n.cageN = static_cast<int>(cages.size() / 2);
        block(5, cages, b.n.cageN);
    }
    if (b.n.portalN > 0) block(6, b.portalArr, b.n.portalN);
    if (b.n.fallN > 0) block(101, b.fallArr, b.n.fallN);
    return out;
}

void Snapshots::restorePosition(size_t n) {
    if (n >= b.historyPositions.size()) return;
    b.historyPositions.resize(n + 1);
    // A copy, so the rebuild does not depend on the history staying unchanged.
    const std::vector<int> entry = b.historyPositions[n];
    if (entry.size() < static_cast<size_t>(HeaderLength)) return;
    for (const CardPtr& saw : b.saws) b.pieces.remove(saw);
    b.saws.clear();
    // Armed bombs go too: fired later they would refill cells of the new board.
    for (auto* queue : {&b.destroyed, &b.activated, &b.armed}) {
        for (const CardPtr& card : *queue) b.pieces.remove(card);
        queue->clear();
    }
    b.teaRolls.clear();
    for (int r = 0; r < b.items.rows(); ++r)
        for (int c = 0; c < b.items.columns(); ++c) {
            const CardPtr& card = b.items.at(r, c);
            if (!card) continue;
            if (card->plus) card->plus->onDisplay = false;
            card->plus = nullptr;  // removed first, so that it gives no moves
            card->timeBomb = false;
            b.pieces.remove(card);
            b.pieces.dropCage(card);
        }
    LevelState& l = b.level;
    l.levelType = entry[2];
    l.typesCounter = entry[4];
    l.seedCounter = entry[5];
    l.movesCounter = entry[6];
    l.score = entry[7];
    for (int g = 0; g < 3; ++g) l.goals[static_cast<size_t>(g)] = Goal{entry[8 + 2 * g], entry[9 + 2 * g]};
    l.stars = {entry[14], entry[15], entry[16]};
    l.width = entry[17];
    l.height = entry[18];
    // The random index, like the width and height, is set before the builder runs, so that the
    // rebuild and later draws go on from the recorded point.
    b.random.setIndex(entry[19]);
    b.currentNoDown = entry[20];
    b.builder.initCards(entry, HeaderLength);
    b.builder.initShowCards();
    b.listener.onGoalsChanged();
    b.listener.onMovesChanged(false);
    // The score is already in place; a change of 0 passes through the usual path without adding to
    // it.
    b.goals.changeScore(0);
}

CardPtr Snapshots::createRandomCard2(int column, int row) {
    const int moves = b.level.movesCounter;
    // A module of -1 applies at every call; otherwise the move count must be a multiple of it and
    // the rule must not have fired at this count yet. With module 5, begin 0 and end 20 it fires
    // once each at 20, 15, 10 and 5. An end of -1 means no upper limit.
    auto applies = [moves](const SpawnRule& rule) {
        const bool timing = rule.module == -1 || (rule.module != 0 && moves % rule.module == 0 && moves != rule.move);
        return timing && moves > rule.begin && (moves <= rule.end || rule.end == -1);
    };
    // Points at the board's own rule, not a copy, so that the move noted below is remembered.
    SpawnRule* rule = nullptr;
    if (b.creates.contains(row, column) && b.creates.at(row, column) && applies(*b.creates.at(row, column)))
        rule = &*b.creates.at(row, column);
    else if (b.createsGlobal && applies(*b.createsGlobal))
        rule = &*b.createsGlobal;
    if (!rule) return b.builder.createRandomCard();
    rule->move = moves;
    int kind = rule->type;
    if (!rule->types.empty()) {
        const int count = static_cast<int>(rule->types.size());
        // The list is cycled by the move count, and the double remainder keeps the index from
        // going negative: with 3 types, 7 gives 1 and -1 gives 2.
        kind = rule->types[static_cast<size_t>(((moves % count) + count) % count)];
    }
    // A multiple of ten below 60 lacks its colour, so one is drawn: 20 with colour 3 becomes 23.
    if (kind < 60 && kind % 10 == 0) kind += b.random.colour(b.level.typesCounter);
    // A kind that no piece has (a gap, a cage, a kind past the table) enters as a random piece instead.
    if (kind <= 0 || kind > CardType::Iron || kind == CardType::Caged || kind == CardType::Placeholder)
        return b.builder.createRandomCard();
    // Pieces that enter by a rule are counted like those of the level, so the counters stay true.
    if (kind == CardType::Blowfish) ++b.n.blowFishN;
    if (kind == CardType::Fish) ++b.n.fishN;
    return b.pieces.make(kind);
}

}  // namespace board
