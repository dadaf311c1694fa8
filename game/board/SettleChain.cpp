/*
 * Takes the board through the turns that follow a move, in a fixed order: tea, fish, time bombs,
 * conveyers, then the end of the move. A waiting flag on the board selects the turn, and step
 * handles one turn per call. Fish and conveyers go on in timeline callbacks, while fishState and
 * conveyerState keep further steps from starting them twice; their last callback clears the flag
 * and locks the board again. Choices draw from the board's random table, so the number and order
 * of draws are part of a reproducible play.
 */
#include "game/board/SettleChain.h"

#include <algorithm>

#include "game/board/Board.h"
#include "game/board/CardType.h"
#include "game/board/CardUtil.h"
#include "game/board/StableSort.h"

namespace board {

namespace {

constexpr double FishDelay = 0.7, ConveyerWait = 0.4, ConveyerMove = 0.7, EndDelay = 0.5, ReplayDelay = 0.9;
constexpr double ShuffleDelay = 2, OfflineEndDelay = 0.01;
constexpr double FishSoundMs = 500;
// The bite clip plays frames 5 to 10 at 15 a second with frame 7 held 0.15 s; the fish grow back in
// frames 11 to 14 at 20 a second.
constexpr int BiteFirst = 5, BiteLast = 10, BiteHeld = 7, GrowFirst = 11, GrowLast = 14;
constexpr double BiteFps = 15, BiteHeldSeconds = 0.15, GrowFps = 20;
// Five of the six bite frames last 1/15 second and the held one 0.15, about 0.48 seconds in all.
// The four growing frames take 4 / 20 = 0.2 seconds.
constexpr double BiteSeconds = (BiteLast - BiteFirst) / BiteFps + BiteHeldSeconds,
                 GrowSeconds = (GrowLast - GrowFirst + 1) / GrowFps;
constexpr double FishScale = 0.65, GrowFrom = 0.5, SlideSeconds = 0.5;
constexpr int BannerLevels[] = {10, 11, 14, 15, 20, 22, 24, 27, 30, 33};

}  // namespace

// The order of the tests is the order of the turns: a later turn waits until the earlier flags are
// cleared. The result is false when waitExit is set after the time bombs, or when endOfMove has
// announced a shuffle.
bool SettleChain::step() {
    if (b.waitTea) return tea();
    if (b.waitFish) {
        fishTurn();
        return true;
    }
    if (b.waitTimebomb) {
        timebombs();
        return !b.waitExit;
    }
    if (b.waitConveyer) {
        conveyer();
        return true;
    }
    return endOfMove();
}

// Tea turns leftover moves into cutters, over many calls. With moves left and no rolls, it picks
// the pieces; then it spends one roll at a time; with both used up, it sets off the special pieces
// one by one and at last ends the game.
bool SettleChain::tea() {
    LevelState& level = b.level;
    if (!b.teaRolls.empty()) {
        // teaStep is put 200 steps ahead, so the first roll waits that long on top of the usual
        // gap.
        if (b.teaStep == 0) b.teaStep = b.currentStep + 200;
        if (b.currentStep - b.teaStep > b.teaStepNext) {
            // The gap between rolls shrinks by 5% until it is 30 or less: 50 becomes 47, then 44.
            if (b.teaStepNext > 30) b.teaStepNext = static_cast<int>(b.teaStepNext * 0.95);
            b.teaStep = b.currentStep;
            --level.movesCounter;
            b.listener.onMovesChanged(true);
            CardPtr piece = b.teaRolls.front();
            b.teaRolls.erase(b.teaRolls.begin());
            b.sound("click");
            const ClipEvent clip = clipAt("boom", piece->x, piece->y, 0.65, 20);
            const int points = level.countsMoves() ? 300 : 100;
            b.goals.changeScore(points);
            b.float_(piece->x, piece->y, points, std::max(piece->type, 1));
            // Drawn before the type is tested, so a roll uses up one random number even if the
            // piece is no longer of kinds 1 to 9.
            const bool shuriken = b.random.take() > 0.5;
            if (piece->type >= 1 && piece->type <= 9)
                b.pieces.change(piece, piece->type + (shuriken ? CardType::Shuriken : CardType::Knife), true, &clip);
            // After the last roll, 150 steps pass before the special pieces are set off.
            if (b.teaRolls.empty()) b.teaStep = b.currentStep + 150;
        }
        return true;
    }
    if (level.movesCounter > 0) {
        for (int r = 0; r < level.height; ++r)
            for (int c = 0; c < level.width; ++c)
                if (const CardPtr& card = b.items.at(r, c); card->type >= 1 && card->type <= 9)
                    b.teaRolls.push_back(card);
        // The comparator ignores its arguments and answers by chance, which makes the sort a
        // shuffle. std::sort requires a consistent order and could not take such a comparator.
        // Afterwards an index past the limit steps back, for example from 4300 to 300.
        stableSort(b.teaRolls, [this](const CardPtr&, const CardPtr&) { return b.random.comparison(); });
        b.random.wrapAfterSort();
        // Rolls and moves are made equal so that they run out together: 5 moves and 30 pieces
        // leave 5 rolls, while 12 moves and 8 pieces cut the counter to 8.
        if (static_cast<int>(b.teaRolls.size()) > level.movesCounter) {
            b.teaRolls.resize(static_cast<size_t>(level.movesCounter));
        } else {
            level.movesCounter = static_cast<int>(b.teaRolls.size());
            b.listener.onMovesChanged(false);
        }
        return true;
    }
    // Reached with no rolls and no moves left. One piece at a time goes to destroyed, so its
    // effects can play out before the next is taken.
    if (b.teaStep >= 0 && b.teaStep < b.currentStep) {
        for (int r = 0; r < level.height; ++r)
            for (int c = 0; c < level.width; ++c)
                if (const CardPtr& card = b.items.at(r, c); card->type >= 11 && card->type <= 70)
                    b.activated.push_back(card);
        if (!b.activated.empty()) {
            b.destroyed.clear();
            b.destroyed.push_back(b.activated.front());
            b.activated.pop_front();
            b.noDown = false;
            ++b.currentNoDown;
        } else {
            // A negative teaStep closes this branch, so gameOver is scheduled only once.
            b.teaStep = -1;
            b.timeline.after(EndDelay, [this] { b.gameOver(); });
        }
    }
    return true;
}

// State 1 means a fish has been chosen and its turn is under way, so further calls return at once.
// With no fish found the flag is cleared, though one random number has been used.
void SettleChain::fishTurn() {
    if (b.fishState != 0) return;
    CardPtr fish = CardUtil::searchFish(b.items, b.level.width, b.level.height, b.random.take());
    if (!fish) {
        b.waitFish = false;
        return;
    }
    b.fishState = 1;
    b.timeline.after(FishDelay, [this, fish] { runFish(fish); });
}

namespace {

// Neighbours are listed up, down, left, right. That order is part of the result, since runFish
// picks a meal by random index.
std::vector<CardPtr> edible(const Board& b, const CardPtr& fish) {
    std::vector<CardPtr> food;
    for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        CardPtr next = b.at(fish->ty + dr, fish->tx + dc);
        if (next && next->type >= 1 && next->type <= 89 && next->type != CardType::Fish) food.push_back(next);
    }
    return food;
}

}  // namespace

void SettleChain::runFish(const CardPtr& chosen) {
    CardPtr fish = chosen;
    std::vector<CardPtr> food = edible(b, fish);
    // Ends the turn without a bite. The fish may have changed or lost its neighbours during the
    // delay since it was chosen.
    auto done = [this] {
        b.waitFish = false;
        b.fishState = 0;
        b.locked = true;
    };
    if (food.empty() || fish->type != CardType::Fish) return done();
    CardPtr meal = food[static_cast<size_t>(b.random.choice(static_cast<int>(food.size())))];
    // Looks up to four more times for a meal of kind 10 or lower, each time with a newly drawn
    // fish and meal. The last pick stands even if its kind is higher.
    for (int again = 0; again < 4 && meal->type > 10; ++again) {
        CardPtr other = CardUtil::searchFish(b.items, b.level.width, b.level.height, b.random.take());
        if (!other) break;
        fish = other;
        food = edible(b, fish);
        meal = food[static_cast<size_t>(b.random.choice(static_cast<int>(food.size())))];
    }
    fish->visible = false;
    ClipEvent bite = clipAt("fish_", fish->x, fish->y, FishScale, BiteFps, BiteFirst);
    bite.lastFrame = BiteLast;
    bite.heldFrame = BiteHeld;
    bite.heldSeconds = BiteHeldSeconds;
    // The clip is mirrored for a meal on the left. For one below or above, it is turned a quarter
    // circle instead, clockwise or back.
    if (meal->tx < fish->tx) bite.scaleX = -FishScale;
    bite.toX = fish->x + (meal->tx - fish->tx) * Size;
    bite.toY = fish->y + (meal->ty - fish->ty) * Size;
    bite.toRotation = meal->ty > fish->ty ? 1.5707963 : meal->ty < fish->ty ? -1.5707963 : 0;
    bite.slideSeconds = SlideSeconds;
    b.effects.onClip(bite);
    const bool mirrored = bite.scaleX < 0;
    b.sound("fishEating", &fishSound_, FishSoundMs);
    Card* raw = meal.get();
    const double from = meal->scaleX;
    b.timeline.tween(
        meal, 0.5, Ease::Out, [raw, from](double p) { raw->setScale(from + (0.2 - from) * p); }, {}, 0.1);
    // The new fish takes the meal's cell while the old one keeps its own, so a bite adds a fish to
    // the board. It stays hidden until fishBitten shows it, and the meal, now out of the grid, is
    // kept alive by the captured pointer.
    b.timeline.after(BiteSeconds, [this, fish, meal, mirrored] {
        CardPtr newFish = b.pieces.make(CardType::Fish);
        newFish->visible = false;
        newFish->tx = meal->tx, newFish->ty = meal->ty, newFish->x = meal->x, newFish->y = meal->y;
        b.items.at(meal->ty, meal->tx) = newFish;
        b.order.putUnder(newFish, meal);
        fishBitten(fish, meal, newFish, mirrored);
    });
}

void SettleChain::fishBitten(const CardPtr& fish, const CardPtr& meal, const CardPtr& newFish, bool mirrored) {
    const int kind = meal->type;
    // Both fish grow back, the old one first; not where a bomb or a plate was eaten, which clear them.
    if (!isBomb(kind) && kind != CardType::Plate)
        for (const CardPtr& at : {fish, meal}) {
            ClipEvent grow = clipAt("fish_", at->x, at->y, GrowFrom, GrowFps, GrowFirst);
            grow.lastFrame = GrowLast;
            grow.scaleX = mirrored ? -GrowFrom : GrowFrom;
            grow.growToX = mirrored ? -FishScale : FishScale;
            grow.growToY = FishScale;
            grow.growSeconds = at == fish ? 0.5 : 0.7;
            grow.growDelay = at == fish ? 0 : 0.1;
            b.effects.onClip(grow);
        }
    // The meal is hidden by default; the cutter branch below shows it again at its rest scale,
    // because it still has to fly.
    meal->visible = false;
    if (meal->plus) meal->plus->visible = false;
    if (isShuriken(kind) || isKnife(kind)) {
        meal->visible = true;
        meal->setScale(meal->scale0);
        b.cutters.runSaw(meal, isShuriken(kind) ? 1 : 0, isShuriken(kind) ? 0 : -1);
    } else if (isBomb(kind)) {
        b.blasts.runBomb(meal);
    } else if (kind == CardType::Plate) {
        // The new fish is already in the grid, so this sweep takes it along with the others.
        for (int r = 0; r < b.level.height; ++r)
            for (int c = 0; c < b.level.width; ++c)
                if (b.items.at(r, c)->type == CardType::Fish) b.destroyed.push_back(b.items.at(r, c));
    }
    // A fish goal that equals the number of fish grows with it: 4 and 4 become 5 and 5. A goal
    // that differs stays as it is. The comparison needs the old count, so fishN is raised
    // afterwards.
    for (Goal& goal : b.level.goals)
        if (goal.type == CardType::Fish && goal.counter == b.n.fishN) {
            ++goal.counter;
            b.listener.onGoalsChanged();
            break;
        }
    ++b.n.fishN;
    b.timeline.after(GrowSeconds, [this, fish, meal, newFish, kind] {
        // Everything bitten but a flying cutter leaves the board: a bitten bomb or plate does not linger.
        if (!isShuriken(kind) && !isKnife(kind)) b.pieces.remove(meal);
        // An eaten blowfish leaves the board without counting for a goal; its counter follows the board.
        if (kind == CardType::Blowfish) --b.n.blowFishN;
        fish->visible = true;
        newFish->visible = true;
        b.waitFish = false;
        b.fishState = 0;
        b.locked = true;
    });
}

// Every bomb counts down by one, even after one of them has ended the game.
void SettleChain::timebombs() {
    bool ended = false;
    for (int r = 0; r < b.level.height; ++r)
        for (int c = 0; c < b.level.width; ++c) {
            const CardPtr& card = b.items.at(r, c);
            if (!card->timeBomb || !card->plus) continue;
            // A timer at 1 runs out on this turn. The ended flag keeps several such bombs from
            // calling gameOver more than once.
            if (card->plusTimerN == 1 && !ended) {
                ended = true;
                b.gameOver();
            }
            b.pieces.changeTimer(card, card->plusTimerN - 1);
        }
    b.waitTimebomb = false;
}

// State 0 starts a short wait, 1 is the wait, 2 starts the belts and 3 means they are moving.
// Calls in states 1 and 3 do nothing, and stopConveyer goes back to 0.
void SettleChain::conveyer() {
    if (b.conveyerState == 0) {
        b.conveyerState = 1;
        b.timeline.after(ConveyerWait, [this] { b.conveyerState = 2; });
    } else if (b.conveyerState == 2) {
        runConveyer();
        b.conveyerState = 3;
    }
}

void SettleChain::runConveyer() {
    if (b.conveyers.empty()) {
        b.waitConveyer = false;
        b.conveyerState = 0;
        return;
    }
    for (const ConveyerPtr& belt : b.conveyers) {
        CardPtr card = b.items.at(belt->ty, belt->tx);
        // The belt remembers its piece because the grid is left unchanged until the slide is over;
        // stopConveyer then works from these pointers.
        belt->card = card;
        card->hold = true;
        // The cage layers leave their cell here and travel with the card. stopConveyer enters them
        // at the new cell.
        b.cageFronts.at(belt->ty, belt->tx) = nullptr;
        b.cageBacks.at(belt->ty, belt->tx) = nullptr;
        Card* raw = card.get();
        const double x0 = card->x, y0 = card->y, dx = belt->dx * Size, dy = belt->dy * Size;
        auto slideCage = [card, x0, y0, dx, dy](double p) {
            for (const HalfPtr& layer : {card->cageFront, card->cageBack})
                if (layer) layer->x = x0 + dx * p, layer->y = y0 + dy * p, layer->alpha = card->alpha;
        };
        // At a portal the card slides out and fades while a copy slides in from one cell beside
        // the exit; halfway, both have alpha 0.5. A Placeholder on such a belt gets no animation,
        // only its new cell at the end.
        if (belt->portalEnter && card->type != CardType::Placeholder) {
            const PortalPtr exit = belt->portalEnter->exit;
            CardPtr copy = b.pieces.clone(card);
            const auto out = portalStep(exit->direction);
            const double ex = exit->tx * Size, ey = exit->ty * Size;
            copy->x = ex + out[0] * Size;
            copy->y = ey + out[1] * Size;
            copy->alpha = 0;
            b.order.putOver(copy, card);
            b.pieces.showCage(copy);
            card->copy = copy;
            // The copy has no overlay, so the original's is hidden for the passage and shown again
            // by stopConveyer.
            if (card->plus) card->plus->visible = false;
            Card* copyRaw = copy.get();
            const double cx0 = copy->x, cy0 = copy->y;
            auto pass = [=](double p) {
                raw->x = x0 + dx * p;
                raw->y = y0 + dy * p;
                raw->alpha = 1 - p;
                copyRaw->x = cx0 + (ex - cx0) * p;
                copyRaw->y = cy0 + (ey - cy0) * p;
                copyRaw->alpha = p;
                slideCage(p);
                // The copy's own cage comes out with it.
                for (const HalfPtr& layer : {copyRaw->cageFront, copyRaw->cageBack})
                    if (layer) layer->x = copyRaw->x, layer->y = copyRaw->y, layer->alpha = p;
            };
            // Places the pieces and the copy's new cage layers before the tween's first update.
            pass(0);
            b.timeline.tween(card, ConveyerMove, Ease::In, pass);
            b.effects.onPortalPlay(*belt->portalEnter, 0);
            b.effects.onPortalPlay(*exit, 0);
        } else if (!belt->portalEnter) {
            // Earlier tweens are stopped so that they do not write the position during the slide.
            b.pieces.removeTweens(card);
            const std::shared_ptr<Overlay> plus = card->plus;
            b.timeline.tween(card, ConveyerMove, Ease::In, [=](double p) {
                raw->x = x0 + dx * p;
                raw->y = y0 + dy * p;
                if (plus) plus->x = raw->x, plus->y = raw->y;
                slideCage(p);
            });
        }
    }
    b.timeline.after(ConveyerMove, [this] { stopConveyer(); });
    b.timeline.after(0.08, [this] { animateConveyer(0.08); });
}

// Flips each belt between two frames and books itself again until stopConveyer clears
// waitConveyer. The pause shrinks by a tenth from 0.08 to about 0.047 seconds and then stays
// there.
void SettleChain::animateConveyer(double delay) {
    if (b.conveyers.empty()) return;
    for (const ConveyerPtr& belt : b.conveyers) belt->frame = (belt->frame + 1) % 2;
    if (delay > 0.05) delay *= 0.9;
    if (b.waitConveyer) b.timeline.after(delay, [this, delay] { animateConveyer(delay); });
}

// Works in separate passes: all pieces are first taken from their belts and given new cells, and
// only then written to the grid. One belt's target can be another's source, so mixing the two
// could lose pieces.
void SettleChain::stopConveyer() {
    if (b.conveyers.empty()) return;
    bool rebuild = false;
    std::vector<CardPtr> moved;
    std::vector<ConveyerPtr> carriers;  // the belt that carried each moved piece
    for (const ConveyerPtr& belt : b.conveyers) {
        CardPtr card = belt->card;
        belt->card = nullptr;
        if (!card) continue;
        card->hold = false;
        b.pieces.dropCopy(card);
        // Stopping the slide before setting the position keeps a late update from moving the piece
        // off its cell.
        b.pieces.removeTweens(card);  // the slide; a fish keeps breathing
        // A portal belt delivers to the portal's tx2 and ty2, any other belt one step along its
        // direction.
        if (belt->portalEnter) {
            card->tx = belt->portalEnter->tx2;
            card->ty = belt->portalEnter->ty2;
        } else {
            card->tx = belt->tx + belt->dx;
            card->ty = belt->ty + belt->dy;
        }
        card->alpha = 1;
        card->x = card->tx * Size;
        card->y = card->ty * Size;
        if (card->type >= CardType::Placeholder) rebuild = true;
        moved.push_back(card);
        carriers.push_back(belt);
    }
    for (const CardPtr& card : moved) {
        if (!b.items.contains(card->ty, card->tx)) continue;
        b.items.at(card->ty, card->tx) = card;
        if (card->type == CardType::Caged) {
            for (const HalfPtr& layer : {card->cageFront, card->cageBack})
                if (layer) layer->x = card->x, layer->y = card->y, layer->alpha = 1;
            b.cageFronts.at(card->ty, card->tx) = card->cageFront;
            b.cageBacks.at(card->ty, card->tx) = card->cageBack;
        }
        if (card->plus) {
            card->plus->visible = true;
            card->plus->x = card->x;
            card->plus->y = card->y;
        }
    }
    for (size_t i = 0; i < moved.size(); ++i)
        b.pieces.wave(moved[i], carriers[i]->dx * Size / 20, carriers[i]->dy * Size / 20, 0.12);
    // Links are made anew once the grid is complete, and before matches are looked for.
    if (rebuild) b.createLinks();
    for (const CardPtr& card : moved) {
        const int own = card->type == CardType::Caged ? card->type0 : card->type;
        // An earlier group may already have cleared this piece, so it is tested only if it still
        // stands in its cell. A caged piece matches by the kind inside.
        if (own < 1 || own > 59 || b.at(card->ty, card->tx) != card) continue;
        const auto group = CardUtil::cardSearchRoundSame(card, b.items, b.level.width, b.level.height);
        // Three or more connected pieces of the same kind count as a match.
        if (group.size() > 2) b.matches.destroySeveral(group, card);
    }
    b.waitConveyer = false;
    b.conveyerState = 0;
    b.locked = true;
}

// On timed levels movesCounter holds what is left of the time. The result is true only when
// gameOver has been scheduled but has not run yet; no flag is set in that case, so endOfMove needs
// to be told.
bool SettleChain::outOfMovesOrTime() {
    LevelState& level = b.level;
    bool endScheduled = false;
    if (level.timed() && level.movesCounter == 0) {
        // A timed score level that has reached its score goes into tea instead of ending as out of
        // time.
        if (level.is(levels::LevelTypeCode::ScoreTimed) && level.score >= level.orderScore && !b.waitTea) {
            b.locked = true;
            b.goals.startTea();
        } else {
            b.sound("level_19_timer_10_seconds_2_sfx");
            if (b.settings.offline) {
                endScheduled = true;
                b.timeline.after(OfflineEndDelay, [this] { b.gameOver(); });
            } else {
                // Online play stops here and waits for the answer to onOutOfMoves, with touch
                // switched off.
                b.waitChance = true;
                b.touchable = false;
                b.listener.onOutOfMoves();
            }
        }
    } else if (level.countsMoves() && level.movesCounter == 0 && !b.waitTea) {
        // The tutorial moves on to tea even with no moves left.
        if (level.is(levels::LevelTypeCode::Tutorial)) {
            b.locked = true;
            b.goals.startTea();
        } else if (!b.settings.offline) {
            b.waitChance = true;
            b.touchable = false;
            b.listener.onOutOfMoves();
        } else {
            b.gameOver();
        }
    }
    return endScheduled;
}

// Reached when no turn is waiting. The position is recorded before the replay test, so replayed
// moves are recorded as well.
bool SettleChain::endOfMove() {
    ++b.currentNoDown;
    b.locked = false;
    b.historyPositions.push_back(b.snapshots.getPosition());
    // A replay skips the tests for running out, shuffling and banners, and goes on to its next
    // move after 0.9 seconds.
    if (b.historyPlay) {
        b.timeline.after(ReplayDelay, [this] { b.replayNext(); });
        return true;
    }
    // This has to come first, because the test below reads the waitChance flag it may set.
    const bool endScheduled = outOfMovesOrTime();
    const LevelState& level = b.level;
    // A board that is ending in its tea phase is not shuffled.
    if (!b.waitExit && !endScheduled && !b.waitChance && !b.waitTea) {
        b.touchable = true;
        // With no possible move the board is closed to touch until the shuffle two seconds later,
        // and onMoveSettled is not called for this move.
        if (CardUtil::cardSearchMoves(b.items, level.width, level.height).empty()) {
            b.hintCounter = -100000;
            b.touchable = false;
            b.listener.onShuffleAnnounced();
            b.timeline.after(ShuffleDelay, [this] { b.shuffle.autoShuffle(true); });
            return false;
        }
        // The booster banner shows with exactly three moves left, and only on the listed levels.
        if (level.movesCounter == 3 &&
            std::find(std::begin(BannerLevels), std::end(BannerLevels), level.level) != std::end(BannerLevels))
            b.listener.onBoosterBanner();
    }
    b.listener.onMoveSettled();
    return true;
}

}  // namespace board
