/*
 * Turns a level's flat number list into a board in two stages: cells and then tagged blocks fill
 * the shared Board's grids, lists and counters, and a later pass puts the cards into the drawing
 * order. The level's size must be settled before clearing, because the new grids take it. Blocks
 * come after the cells, since sauce, belts, bombs, plus marks, cages and portals look up the card
 * on their cell.
 */
#include "game/board/Builder.h"

#include <random>

#include "game/board/Board.h"
#include "game/board/CardType.h"
#include "game/levels/LevelBody.h"

namespace board {

namespace {

constexpr int SauceOffset = 100;

// The colour to avoid: the last digit of the two cells before, when they agree.
int avoid(const Card* first, const Card* second) {
    if (!first || !second) return 0;
    // Adding 10 before the second remainder keeps the digit in 0 to 9 for negative types too: -1
    // gives 9. Types 23 and 3 both give 3, so 3 is returned; 4 and 3 differ and give 0.
    const int a = ((first->type % 10) + 10) % 10, c = ((second->type % 10) + 10) % 10;
    return a == c ? a : 0;
}

}  // namespace

void Builder::clear() {
    const int h = b.level.height, w = b.level.width;
    b.items = Grid<CardPtr>(h, w);
    b.souses = Grid<std::optional<Sous>>(h, w);
    b.cageFronts = Grid<HalfPtr>(h, w);
    b.cageBacks = Grid<HalfPtr>(h, w);
    b.portals = Grid<std::optional<PortalPair>>(h, w);
    // Unlike the grids above, the spawn rules survive a rebuild of the same size; fall entries
    // then overwrite them cell by cell.
    if (b.creates.rows() != h || b.creates.columns() != w) b.creates = Grid<std::optional<SpawnRule>>(h, w);
    b.conveyers.clear();
    b.floor.clear();
    b.portalArr.clear();
    b.fallArr.clear();
    b.n = Counters{};
    b.bounds = Bounds{};
}

// The fish flag drops with the first fish, so setting it once yields one fish at most. Colours are
// redrawn until one differs from both t1 and t2, so typesCounter must leave a colour outside them
// or the loop never ends.
CardPtr Builder::createRandomCard(int t1, int t2) {
    if (b.n.fishDrop) {
        if (b.random.fishDrop()) {
            b.n.fishDrop = false;
            ++b.n.fishN;
            return b.pieces.make(CardType::Fish);
        }
    }
    int colour = 0;
    do colour = b.random.colour(b.level.typesCounter);
    while (colour == t1 || colour == t2);
    return b.pieces.make(colour);
}

void Builder::initCards(const std::vector<int>& values, size_t start) {
    // With replayOrPosition set, the level keeps the seed it has. Otherwise a seedCounter of 0
    // asks for a fresh seed from 0 to 9999, and another value is the seed itself.
    if (!b.settings.replayOrPosition) {
        if (b.level.seedCounter == 0) {
            std::random_device device;
            b.level.seed = static_cast<int>(std::uniform_real_distribution<double>(0, 1)(device) * 10000);
        } else {
            b.level.seed = b.level.seedCounter;
        }
    }
    if (!b.random.drawn()) b.random.draw(b.level.seed);
    const levels::LevelBody body = levels::readBody(values, static_cast<int>(start), b.level.width, b.level.height);
    // The format's board is at most 9 × 9: a larger size is read as the reader cut it.
    b.level.width = body.width;
    // clear() takes the grid sizes from the level, so both fields must be cut before it runs.
    b.level.height = body.height;
    clear();
    ++b.builds;
    Bounds& bounds = b.bounds;
    for (int i = 0; i < b.level.height; ++i)
        for (int j = 0; j < b.level.width; ++j) {
            const int code = body.at(i, j);
            CardPtr card;
            // A code is a kind from 1 to 99, plus 100 for sauce: 104 is a red piece on sauce, 109
            // a random colour on sauce. Bare 100 has no kind and becomes a gap.
            if (code <= 0 || code >= 200 || code == SauceOffset) {
                card = b.pieces.make(CardType::Gap);
            } else {
                bounds.leftItem = std::min(bounds.leftItem, j);
                bounds.rightItem = std::max(bounds.rightItem, j);
                bounds.topItem = std::min(bounds.topItem, i);
                bounds.bottomItem = std::max(bounds.bottomItem, i);
                const int kind = code % SauceOffset;
                if (kind == 9) {
                    // Cells fill row by row, so only those above and to the left are there to look
                    // at. With 3 and 23 above, t1 is 3 and the drawn piece cannot finish that
                    // column of three.
                    const int t1 = i > 1 ? avoid(b.items.at(i - 1, j).get(), b.items.at(i - 2, j).get()) : 0;
                    const int t2 = j > 1 ? avoid(b.items.at(i, j - 1).get(), b.items.at(i, j - 2).get()) : 0;
                    card = createRandomCard(t1, t2);
                } else {
                    card = b.pieces.make(kind);
                    if (kind < 10) card->type2 = kind;
                    if (kind == CardType::Fish) ++b.n.fishN;
                    if (kind == CardType::Blowfish) ++b.n.blowFishN;
                }
                // Each cell's square goes under everything before it, its sauce just over it.
                std::vector<FloorItem> under{{FloorItem::Kind::Square, i, j, nullptr, nullptr}};
                if (code > SauceOffset) {
                    b.souses.at(i, j) = Sous{1};
                    ++b.n.sousN;
                    under.push_back({FloorItem::Kind::Sauce, i, j, nullptr, nullptr});
                }
                // After cells A and B, both with sauce, the list holds B's square, B's sauce, A's
                // square, A's sauce. Blocks append at the back later, so their belts, portals and
                // sauce lie over every square.
                b.floor.insert(b.floor.begin(), under.begin(), under.end());
            }
            card->tx = j;
            card->ty = i;
            card->x = j * Size;
            card->y = i * Size;
            b.items.at(i, j) = card;
        }
    readBlocks(values, start);
    // Decided after the blocks are read: a fish is owed only when a goal wants one and the cells
    // gave none. A caged fish counts as present, because fishN rose before its cage went on.
    b.n.fishDrop = b.n.fishN == 0 && std::any_of(b.level.goals.begin(), b.level.goals.end(), [](const Goal& g) {
                       return g.type == CardType::Fish && g.counter > 0;
                   });
    bounds.leftBorder = bounds.leftItem * Size;
    bounds.rightBorder = bounds.rightItem * Size;
    bounds.topBorder = bounds.topItem * Size;
    bounds.bottomBorder = bounds.bottomItem * Size;
    if (b.level.sauceLevel()) {
        // The goal follows the sauce really laid, one per cell however many layers it has. A sauce
        // level needs at least one goal for this.
        b.level.goals[0].counter = b.n.sousN;
        b.listener.onGoalsChanged();
    }
    b.createLinks();
}

void Builder::readBlocks(const std::vector<int>& values, size_t start) {
    using levels::LevelBlockTag;
    const levels::LevelBody body = levels::readBody(values, static_cast<int>(start), b.level.width, b.level.height);
    // Entries that name a gap or a cell outside the board are passed over: the checked levels have none.
    auto cell = [&](int row, int column) -> CardPtr {
        if (!b.items.contains(row, column)) return nullptr;
        const CardPtr& card = b.items.at(row, column);
        return card->type == CardType::Gap ? nullptr : card;
    };
    for (const levels::LevelBlock& block : body.blocks)
        for (const levels::BlockEntry& e : block.entries) {
            const auto& v = e.values;
            switch (block.tag) {
                case LevelBlockTag::Sous:
                case LevelBlockTag::Sous1:
                case LevelBlockTag::Sous2: {
                    // Sous entries carry a layer number before the cell, the other two only the
                    // cell. Sous values 3, 4, 5 mean row 4, column 5 with two layers, since any
                    // number but 1 counts as 2.
                    const bool layered = block.tag == LevelBlockTag::Sous;
                    const int row = layered ? v[1] : v[0], column = layered ? v[2] : v[1];
                    const int rep = block.tag == LevelBlockTag::Sous1   ? 1
                                    : block.tag == LevelBlockTag::Sous2 ? 2
                                                                        : (v[0] == 1 ? 1 : 2);
                    // The first sauce on a cell stands, including one laid by a cell code above
                    // 100, so sousN counts each cell once.
                    if (!cell(row, column) || b.souses.at(row, column)) break;
                    b.souses.at(row, column) = Sous{rep};
                    ++b.n.sousN;
                    b.floor.push_back({FloorItem::Kind::Sauce, row, column, nullptr, nullptr});
                    break;
                }
                case LevelBlockTag::Conveyer: {
                    const CardPtr card = cell(v[1], v[2]);
                    if (!card || v[0] < 0 || v[0] > 11) break;
                    auto belt = std::make_shared<Conveyer>();
                    belt->tx = v[2];
                    belt->ty = v[1];
                    belt->direction = v[0];
                    const auto step = conveyerStep(v[0]);
                    belt->dx = step[0];
                    belt->dy = step[1];
                    b.conveyers.push_back(belt);
                    b.floor.push_back({FloorItem::Kind::Belt, belt->ty, belt->tx, belt, nullptr});
                    b.n.conveyerN = static_cast<int>(b.conveyers.size());
                    break;
                }
                case LevelBlockTag::Timebomb:
                    if (CardPtr card = cell(v[1], v[2])) {
                        card->plusTimerN = v[0];
                        ++b.n.timebombN;
                    }
                    break;
                case LevelBlockTag::Plus:
                    if (CardPtr card = cell(v[0], v[1])) b.pieces.addPlus(card);
                    break;
                case LevelBlockTag::Cage:
                    if (CardPtr card = cell(v[0], v[1]);
                        card && card->type != CardType::Caged && card->type != CardType::Placeholder) {
                        auto back = std::make_shared<Half>("cage_back");
                        auto front = std::make_shared<Half>("cage_front");
                        back->x = front->x = card->x;
                        back->y = front->y = card->y;
                        b.cageBacks.at(v[0], v[1]) = back;
                        b.cageFronts.at(v[0], v[1]) = front;
                        ++b.n.cageN;
                        card->cageBack = back;
                        card->cageFront = front;
                        card->isArea = false;
                        // The fish test must come before the type changes, or a caged fish would
                        // go uncounted. Writing type directly, not through setKind, leaves type0
                        // as the kind inside: a caged red piece has type 98 and type0 4.
                        if (card->type == CardType::Fish) ++b.n.fishCaged;
                        card->type = CardType::Caged;
                    }
                    break;
                case LevelBlockTag::Portal: {
                    // The complete test comes first because the rest reads six values: row, column
                    // and direction of the entry, then of the exit.
                    if (!e.complete || !cell(v[0], v[1]) || !cell(v[3], v[4])) break;
                    PortalPair pair;
                    pair.entry = std::make_shared<Portal>();
                    pair.exit = std::make_shared<Portal>();
                    pair.entryRow = pair.entry->ty = v[0];
                    pair.entryColumn = pair.entry->tx = v[1];
                    pair.entryDirection = pair.entry->direction = v[2];
                    pair.exitRow = pair.exit->ty = v[3];
                    pair.exitColumn = pair.exit->tx = v[4];
                    pair.exitDirection = pair.exit->direction = v[5];
                    pair.exit->entry = false;
                    // Only the entry points at its exit. idx and idy count the cells between them:
                    // from row 7, column 2 to row 0, column 5 gives 3 and -7.
                    pair.entry->exit = pair.exit;
                    pair.entry->tx2 = v[4];
                    pair.entry->ty2 = v[3];
                    pair.entry->idx = v[4] - v[1];
                    pair.entry->idy = v[3] - v[0];
                    // Links just the belts read so far, so belt blocks must come before portal
                    // blocks in the level for the link to form.
                    for (const ConveyerPtr& belt : b.conveyers) {
                        if (belt->tx == v[1] && belt->ty == v[0]) belt->portalEnter = pair.entry;
                        if (belt->tx == v[4] && belt->ty == v[3]) belt->portalExit = pair.exit;
                    }
                    b.portals.at(v[0], v[1]) = pair;
                    b.floor.push_back({FloorItem::Kind::Portal, v[0], v[1], nullptr, pair.entry});
                    b.floor.push_back({FloorItem::Kind::Portal, v[3], v[4], nullptr, pair.exit});
                    b.portalArr.insert(b.portalArr.end(), v.begin(), v.end());
                    ++b.n.portalN;
                    break;
                }
                case LevelBlockTag::Fall: {
                    if (!e.complete) break;
                    SpawnRule rule;
                    rule.module = v[2];
                    rule.begin = v[3];
                    rule.end = v[4];
                    rule.type = e.kinds.empty() ? 0 : e.kinds[0];
                    if (e.kinds.size() > 1) rule.types = e.kinds;
                    // A negative row or column sends the rule to createsGlobal instead of a cell.
                    // Cells are checked against the grid only, not with cell(), so a gap may hold
                    // a rule too.
                    if (v[0] >= 0 && v[1] >= 0) {
                        if (b.creates.contains(v[0], v[1])) b.creates.at(v[0], v[1]) = rule;
                    } else {
                        b.createsGlobal = rule;
                    }
                    b.fallArr.insert(b.fallArr.end(), v.begin(), v.end());
                    b.fallArr.insert(b.fallArr.end(), e.kinds.begin(), e.kinds.end());
                    ++b.n.fallN;
                    break;
                }
            }
        }
}

void Builder::initShowCards() {
    // Bottom rows first, each from the left: blockers over the floor in that order, each caged one over its
    // cage's back; pieces over them, each with its overlay; the overlay and the cage's front of a blocker
    // go among the pieces too.
    size_t blockers = 0;
    for (int i = b.level.height - 1; i >= 0; --i)
        for (int j = 0; j < b.level.width; ++j) {
            const CardPtr& card = b.items.at(i, j);
            card->x = j * Size;
            card->y = i * Size;
            const bool shown =
                card->type != CardType::Gap && (card->type != CardType::Placeholder || b.settings.showPlaceholders);
            // Kinds from 90 up get rising slots from 0: a caged piece first takes 0 for its cage's
            // back and 1 for itself, then a pack takes 2.
            if (shown && card->type >= CardType::Placeholder) {
                if (card->cageBack) b.order.putAt(card->cageBack, blockers++);
                b.order.putAt(card, blockers++);
            } else if (shown) {
                b.show(card);
            }
            if (card->plusTimerN != 0) b.pieces.addTimer(card, card->plusTimerN);
            if (card->plus) {
                card->plus->x = card->x;
                card->plus->y = card->y;
                if (shown) b.order.put(card->plus, DrawOrder::Place::UnderMarker);
            }
            if (card->cageFront && shown) b.order.put(card->cageFront, DrawOrder::Place::UnderMarker);
            if (card->type == CardType::Placeholder) card->index1 = -1;
        }
}

}  // namespace board
