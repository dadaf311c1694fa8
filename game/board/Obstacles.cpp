/*
 * Carries out hits on overlays, cages, fish, blowfish and iron, keeping the board's counters,
 * goals and effects in step. The fish and blowfish methods have two forms: with a card they deal
 * with the hit itself, and without one they lower the count and check the goals. Matches uses both
 * in turn for one obstacle, so counting in the first form would count it twice.
 */
#include "game/board/Obstacles.h"

#include "game/board/Board.h"
#include "game/board/CardType.h"

namespace board {

namespace {
constexpr int PlusMoves = 5, CagePoints = 110;
constexpr double BlowfishSoundMs = 500;
}  // namespace

void Obstacles::destroyPlus(const std::shared_ptr<Overlay>& plus, bool timeBomb) {
    // Moves are granted only outside the waitChance and tea phases and never for a time bomb, yet
    // the listener hears of a change in each case.
    if (!b.waitChance && !b.waitTea && !timeBomb) {
        b.level.movesCounter += PlusMoves;
        b.listener.onExtraMoves(PlusMoves);
    }
    b.listener.onMovesChanged(true);
    if (!plus->texture.empty()) {
        auto half = std::make_shared<Half>(plus->texture);
        half->x = plus->x;
        half->y = plus->y;
        half->vx = 5;
        half->vy = -9;
        b.addHalf(half, DrawOrder::Place::OverMarker);
    }
    if (timeBomb) --b.n.timebombN;
}

void Obstacles::destroyCage(const CardPtr& card, double vx1, double vx2, double vy1, double vy2) {
    if (!card) return;
    HalfPtr front = b.cageFronts.contains(card->ty, card->tx) ? b.cageFronts.at(card->ty, card->tx) : nullptr;
    HalfPtr back = b.cageBacks.contains(card->ty, card->tx) ? b.cageBacks.at(card->ty, card->tx) : nullptr;
    // Pictures kept in the board's grids come first; the card's own are used where the grids have
    // none.
    if (!front) front = card->cageFront;
    if (!back) back = card->cageBack;
    // The front flies off over everything; the back keeps its place just under the piece.
    if (front) {
        front->vx = vx1, front->vy = vy1;
        b.addHalf(front, DrawOrder::Place::Top);
    }
    if (back) {
        back->vx = vx2, back->vy = vy2;
        b.addHalf(back, card, false);
    }
    if (!b.waitExit) b.goals.changeScore(CagePoints);
    b.float_(card->x, card->y, CagePoints, card->type0 % 10);
    if (b.cageFronts.contains(card->ty, card->tx)) {
        b.cageFronts.at(card->ty, card->tx) = nullptr;
        b.cageBacks.at(card->ty, card->tx) = nullptr;
    }
    // The real kind returns before the area flag, the caged fish count and the links are worked
    // out, since the first two are read from it.
    card->type = card->type0;
    card->isArea = isAreaKind(card->type);
    if (card->type == CardType::Fish) --b.n.fishCaged;
    card->cageFront = card->cageBack = nullptr;
    b.createLinks();
    --b.n.cageN;
    Card* raw = card.get();
    const double rest = card->scale0;
    card->setScale(1.1 * rest);
    // Eases from 1.1 times the resting scale (p = 0) back to exactly that scale (p = 1).
    b.timeline.tween(card, 0.9, Ease::OutElastic,
                     [raw, rest](double p) { raw->setScale(1.1 * rest - 0.1 * rest * p); });
}

void Obstacles::destroyFish(const CardPtr& card) {
    b.waitFish = false;
    if (card) return;
    --b.n.fishN;
    b.goals.countEvent(CardType::Fish);
    // Tested after this fish has been counted, so a last fish that meets the goal asks for no
    // further drop.
    if (b.n.fishN == 0 && std::any_of(b.level.goals.begin(), b.level.goals.end(),
                                      [](const Goal& g) { return g.type == CardType::Fish && g.counter > 0; }))
        b.n.fishDrop = true;
    b.goals.checkTea();
}

void Obstacles::destroyBlowFish(const CardPtr& card) {
    if (card) {
        b.sound("hedgehog1", &blowfishSound_, BlowfishSoundMs);
        b.effects.onClip(clipAt("BlowFish_", card->x, card->y, card->scaleX, 40));
        b.pieces.remove(card);
        return;
    }
    --b.n.blowFishN;
    b.goals.countEvent(CardType::Blowfish);
    b.goals.checkTea();
}

void Obstacles::ironStrike(const CardPtr& card, int dx) {
    const double width = b.effects.pictureWidth(card->texture) * card->scaleX;
    ClipEvent clip;
    clip.frames = "Comp 3";
    clip.fps = 40;
    clip.scaleX = card->scaleX;
    clip.scaleY = card->scaleY;
    clip.additive = !b.settings.software;
    // The sparks sit a quarter of the width against dx: at width 40 and dx 1 they are 10 units to
    // the left. With dx 0 they are 10 units above.
    clip.x = card->x - dx * width / 4;
    clip.y = dx == 0 ? card->y - width / 4 : card->y;
    b.effects.onClip(clip);
    if (card->type != CardType::Iron) return;
    Card* raw = card.get();
    // An earlier shake still running would write the same pivot as the new one.
    b.timeline.stopOf(raw);
    // A picture moved by its pivot: 4 units below rest shifts the block the other way.
    if (dx != 0) {
        raw->pivotDX = -4;
        b.timeline.tween(card, 0.7, Ease::OutElastic, [raw](double p) { raw->pivotDX = -4 * (1 - p); });
    } else {
        // A sideways shake stopped midway leaves its offset behind, so it is cleared here.
        raw->pivotDX = 0;
        raw->pivotDY = -4;
        b.timeline.tween(card, 0.7, Ease::OutElastic, [raw](double p) { raw->pivotDY = -4 * (1 - p); });
    }
}

}  // namespace board
