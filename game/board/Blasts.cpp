/*
 * Carries out what bombs, plates and pairs of specials do to the board, and moves the fragments
 * thrown off. The bomb, the colour-clearing plate and the bomb pair first gather the cards they
 * hit and only then change them, so one removal cannot alter the choice. Effects that must wait go
 * into the board's shared queues: bombs into b.armed, switched-on specials into b.activated.
 * Board::subStep feeds both back once the board is still, and so a queued bomb blasts twice, first
 * through firstBlast and later directly through runBomb.
 */
#include "game/board/Blasts.h"

#include <algorithm>
#include <cmath>

#include "game/board/Board.h"
#include "game/board/CardType.h"

namespace board {

namespace {

// Board::sound drops a request that comes no more than this long after the last one played: after
// a blast at 1000 ms, one at 1150 is silent and one at 1151 sounds.
constexpr double BombSoundMs = 150;
constexpr int BlastPiece = 45, BlastPack = 195, PlatePiece = 5;

}  // namespace

void Blasts::bombSound() {
    b.sound("bomb effect - sound 7", &bombSound_, BombSoundMs);
}

// The speed grows before the place changes: from rest with dt 1 the fragment falls 1, then 2, then
// 3. This erases from b.halfs, so callers loop over a copy of that list, which also keeps the
// fragment alive during the call.
void Blasts::moveHalf(const HalfPtr& half, double dt) {
    half->vy += dt;
    half->y += half->vy * dt;
    half->x += half->vx * dt;
    if (half->y > b.settings.allBottom + 50) {
        std::erase(b.halfs, half);
        b.timeline.stopOf(half.get());
        half->onDisplay = false;
    }
}

// The halves take the same direction at speeds 9 and 10, so they drift apart. The first is drawn
// under the pack, which must therefore still be in the draw order when this runs.
void Blasts::packHalves(const CardPtr& pack, double ux, double uy) {
    const std::pair<const char*, double> parts[] = {{"pack_1_half1", 0.4}, {"pack_1_half2", 0.6}};
    for (const auto& [texture, pivot] : parts) {
        const bool first = pivot < 0.5;
        auto half = std::make_shared<Half>(texture);
        half->x = pack->x;
        half->y = pack->y;
        half->pivotFX = pivot;
        half->scaleX = half->scaleY = pack->scaleX * (first ? 1.2 : 1);
        half->vx = (first ? 9 : 10) * ux;
        half->vy = (first ? 9 : 10) * uy;
        if (first)
            b.addHalf(half, pack, false);
        else
            b.addHalf(half, DrawOrder::Place::Top);
    }
}

void Blasts::runBomb(const CardPtr& bomb, bool big) {
    bombSound();
    const int cx = cellOf(bomb->x), cy = cellOf(bomb->y);
    // A card in the blast's top row counts only once it is less than 34 above its cell. With the
    // bomb in row 3 the limit is 2 * Size - 34, so a card 40 above its place in row 2 is spared.
    const double top = (cy - 1) * Size - 34, bottom = (cy + 1) * Size + 34;
    std::vector<CardPtr> taken;
    auto passes = [](const Card& c) {
        return c.type > 0 && c.type < 100 && c.type != CardType::Placeholder && !c.saved;
    };
    for (int r = cy - 1; r <= cy + 1; ++r) {
        if (r < 0 || r >= b.level.height) continue;
        for (int c = cx + 1; c >= cx - 1; --c) {
            if (c < 0 || c >= b.level.width) continue;
            // Runs for each cell of the square that lies on the board, whether or not its card is
            // then taken.
            b.matches.checkSous(c, r);
            const CardPtr& card = b.items.at(r, c);
            if (passes(*card) && card->y > top) {
                taken.push_back(card);
            } else if (r == cy + 1 && passes(*card)) {
                // A piece still falling in from above: the card two rows below the centre instead.
                if (b.inside(cy + 2, c) && b.items.at(cy + 2, c)->y < bottom) taken.push_back(b.items.at(cy + 2, c));
            }
        }
    }
    for (const CardPtr& card : taken) {
        // The 15 tilts the throw to the right: a card straight above, at (0, -60), gives (15, -60)
        // and flies up and slightly right. A card 15 to the left at the same height gives length
        // 0, hence the test before dividing.
        double ux = card->x - bomb->x + 15, uy = card->y - bomb->y;
        const double length = std::hypot(ux, uy);
        if (length > 0) ux /= length, uy /= length;
        // A caged card loses its cage to the blast and is not passed to destroyOne.
        if (card->type == CardType::Caged) {
            b.obstacles.destroyCage(card, 20 * ux, 10 * ux, 20 * uy, 10 * uy);
        } else if (card->type == 91) {
            // The pack is removed last because packHalves still needs its position, its scale and
            // its place in the draw order.
            b.matches.destroyOne(card, true, BlastPack);
            packHalves(card, ux, uy);
            b.pieces.remove(card);
        } else {
            b.matches.destroyOne(card, true, BlastPiece);
        }
    }
    if (!b.settings.software) {
        ClipEvent clip;
        clip.x = bomb->x;
        clip.y = bomb->y;
        clip.fps = 30;
        clip.additive = true;
        clip.frames = "Blast_2_";
        clip.scaleX = clip.scaleY = big ? 1.2 : 1;
        b.effects.onClip(clip);
        clip.frames = "Blast_3_";
        clip.scaleX = clip.scaleY = big ? 1.3 : 0.8;
        b.effects.onClip(clip);
    }
    // firstBlast sets armed only after its call to runBomb, so that blast is not counted here,
    // while the later one from subStep is.
    if (bomb->armed) b.goals.countFamily(4);
}

void Blasts::firstBlast(const CardPtr& bomb) {
    runBomb(bomb);
    // Marks the still period in which the bomb was armed. Armed at 7, it may not fire while
    // currentNoDown is 7; subStep raises that to 8 when it queues the armed bombs again. Meanwhile
    // saved keeps other blasts and plates from taking it.
    bomb->armedDown = b.currentNoDown;
    bomb->armed = bomb->saved = true;
    b.armed.push_back(bomb);
    b.pieces.arm(bomb);
}

// Looks right, below, left, then above, and the first neighbour of type 1 to 59 that has nearly
// landed sets the colour. With none, the plate is its own partner and runMagic works the colour
// out from the plate's type.
void Blasts::destroyMagic(const CardPtr& plate) {
    const int r = plate->ty, c = plate->tx;
    for (const auto& [dr, dc] : {std::pair{0, 1}, {1, 0}, {0, -1}, {-1, 0}}) {
        CardPtr next = b.at(r + dr, c + dc);
        if (next && next->type >= 1 && next->type <= 59 && next->y > Size * (r + dr) - 34) {
            runMagic(plate, next);
            return;
        }
    }
    runMagic(plate, plate);
}

void Blasts::runMagic(const CardPtr& plate, const CardPtr& partner, bool combo) {
    int k = partner->type;
    // Draws a colour counted from 1: with five types, a draw of 0.5 gives 3.5, cut to 3.
    if (k <= 0) k = static_cast<int>(b.random.take() * b.level.typesCounter + 1);
    bombSound();
    if (combo) b.sound("combo_knifePlate");
    const bool pair = k == CardType::Plate && combo;
    int base = 0;
    // Splits a special into kind and colour. Partner 23 gives colour 3; in a combo base becomes 20
    // and the 3s are switched on, otherwise base stays 0 and they are cleared.
    if (!pair && k > 10) {
        base = combo ? k - k % 10 : 0;
        k %= 10;
    }
    int total = 0;
    if (base == 0 || pair) {
        std::vector<CardPtr> taken;
        for (int r = 0; r < b.level.height; ++r)
            for (int c = 0; c < b.level.width; ++c) {
                const CardPtr& card = b.items.at(r, c);
                // Two plates together take the unsaved cards of types 1 to 89, whatever their
                // colour. One plate takes types below 60 whose last digit is the colour, so 3, 23
                // and 43 all go for colour 3.
                if (pair) {
                    if (card->type != CardType::Blowfish) total += b.matches.checkSous(c, r);
                    if (card->type >= 1 && card->type <= 89 && !card->saved) taken.push_back(card);
                } else if (!card->saved && card->type > 0 && card->type < 60 && card->type % 10 == k) {
                    taken.push_back(card);
                    total += b.matches.checkSous(c, r);
                }
            }
        for (const CardPtr& card : taken) total += b.matches.destroyOne(card, true, PlatePiece);
        if (plate->type > 0) {
            b.matches.dropIt(plate);
            b.pieces.destroy(plate);
        }
    } else {
        switchOn(partner, k, base);
    }
    total += b.matches.checkSous(plate->tx, plate->ty);
    b.float_(plate->x, plate->y, total, pair ? CardType::Plate : k);
    b.goals.countFamily(6);
}

// Turns the plain cards of one colour into specials and queues them behind the one that was
// swapped. Board::subStep takes one from b.activated each time the board is still, so they go off
// in turn.
void Blasts::switchOn(const CardPtr& special, int colour, int base) {
    // Bombs are armed already here, so subStep does not send them through firstBlast.
    if (base == CardType::Bomb) {
        special->armed = true;
        b.pieces.arm(special);
    }
    b.activated.push_back(special);
    int converted = 0;
    // Counts as it answers, so it must be called exactly once for each converted card. Every third
    // one becomes the other cutter: colour 3 from a shuriken gives 23, 23, 33 and so on.
    auto variant = [&] {
        ++converted;
        if (base == CardType::Bomb) return CardType::Bomb;
        const bool third = converted % 3 == 0;
        if (base == CardType::Shuriken) return third ? CardType::Knife : CardType::Shuriken;
        return third ? CardType::Shuriken : CardType::Knife;
    };
    for (int r = 0; r < b.level.height; ++r)
        for (int c = 0; c < b.level.width; ++c) {
            const CardPtr& card = b.items.at(r, c);
            if (card->saved) continue;
            if (card->type > 0 && card->type < 10 && card->type == colour) {
                b.pieces.change(card, colour + variant());
                b.activated.push_back(card);
                if (base == CardType::Bomb) {
                    card->armed = true;
                    b.pieces.arm(card);
                }
            } else if (isLineOrBlast(card->type) && card->type % 10 == colour) {
                if (isBomb(card->type) && !card->armed) {
                    card->armed = true;
                    b.pieces.arm(card);
                }
                // The swapped special may be met here too and so be queued twice; subStep passes
                // over entries whose type is no longer positive.
                b.activated.push_back(card);
            } else if (card->type == CardType::Caged && card->type0 < 60 && card->type0 % 10 == colour) {
                // The type is put back to Caged after the change, so the card still counts as
                // caged, and it is not queued.
                b.pieces.change(card, colour + variant());
                card->type = CardType::Caged;
                card->isArea = false;
            }
        }
}

// The upper card goes first: with card1 in row 5 and card2 in row 4, card2 is destroyed before
// card1. In the same row card1 leads.
void Blasts::cutterPair(const CardPtr& card1, const CardPtr& card2) {
    const bool card2First = card1->ty > card2->ty;
    b.matches.destroyOne(card2First ? card2 : card1, true, 150);
    b.matches.destroyOne(card2First ? card1 : card2, true, 150);
}

void Blasts::comboSuriken(const CardPtr& card1, const CardPtr& card2) {
    comboCutters(card1, card2, true);
}

void Blasts::comboKnife(const CardPtr& card1, const CardPtr& card2) {
    comboCutters(card1, card2, false);
}

// Sends up to three saws along neighbouring rows or columns centred on card1's cell, then sets off
// the bomb. The two cards may come in either order. At the edge of the board the outer saw beyond
// it is left out.
void Blasts::comboCutters(const CardPtr& card1, const CardPtr& card2, bool horizontal) {
    const int r = card1->ty, c = card1->tx;
    const CardPtr bomb = isBomb(card1->type) ? card1 : card2;
    const CardPtr cutter = bomb == card1 ? card2 : card1;
    const int kind = cutter->type;
    b.sound(horizontal ? "combo_shurikenPlate" : "combo_knifePlate");
    auto outer = [&](int row, int column) {
        CardPtr saw = b.pieces.make(kind);
        saw->tx = column, saw->ty = row, saw->x = column * Size, saw->y = row * Size;
        b.show(saw);
        b.cutters.runSaw(saw, horizontal ? 1 : 0, horizontal ? 0 : 1);
    };
    if (horizontal ? r - 1 >= b.bounds.topItem : c - 1 >= b.bounds.leftItem)
        horizontal ? outer(r - 1, c) : outer(r, c - 1);
    // The cutter leaves the board while tx and ty still name its own cell; only then is it moved
    // to card1's cell to fly from there.
    b.matches.dropIt(cutter);
    b.pieces.destroy(cutter, false);
    cutter->tx = c, cutter->ty = r, cutter->x = c * Size, cutter->y = r * Size;
    b.cutters.runSaw(cutter, horizontal ? 1 : 0, horizontal ? 0 : 1);
    if (horizontal ? r + 1 <= b.bounds.bottomItem : c + 1 <= b.bounds.rightItem)
        horizontal ? outer(r + 1, c) : outer(r, c + 1);
    // Unlike in firstBlast, the flags come before the blast: saved keeps runBomb from taking this
    // bomb itself.
    bomb->armedDown = b.currentNoDown;
    bomb->armed = bomb->saved = true;
    runBomb(bomb);
    b.armed.push_back(bomb);
    b.pieces.arm(bomb);
}

// Turns up to three cells on each side of card1 into bombs, along the line through both cards,
// which must be neighbours because their distance is the step. With card1 in column 4 and card2 in
// column 5 the columns are 3, 5, 2, 6, 1, 7.
void Blasts::comboBomb(const CardPtr& card1, const CardPtr& card2) {
    const int r = card1->ty, c = card1->tx;
    const int dr = card1->ty - card2->ty, dc = card1->tx - card2->tx;
    std::vector<std::pair<int, int>> cells;
    if (dr == 0) {
        for (int step : {dc, -dc, 2 * dc, -2 * dc, 3 * dc, -3 * dc}) cells.emplace_back(r, c + step);
    } else {
        for (int step : {dr, 2 * dr, 3 * dr, -dr, -2 * dr, -3 * dr}) cells.emplace_back(r + step, c);
    }
    std::vector<CardPtr> line;
    for (const auto& [row, column] : cells)
        if (b.inside(row, column) && b.items.at(row, column)->type >= 1 && b.items.at(row, column)->type <= 98)
            line.push_back(b.items.at(row, column));
    bool rebuild = false;
    for (const CardPtr& card : line) {
        // What an earlier card of the line set off may have cleared this one since it was
        // gathered.
        if (card->type <= 0) continue;
        if (card->type >= CardType::Placeholder) rebuild = true;
        if (card->type == CardType::Caged) b.obstacles.destroyCage(card);
        if (card->type == CardType::Blowfish) b.obstacles.destroyBlowFish();
        if (card->type == CardType::Fish) b.obstacles.destroyFish();
        const int own = card->type0;
        // A special in the line still goes off, through a copy at its place, while the card itself
        // becomes a bomb.
        auto copyOf = [&](int kind) {
            CardPtr copy = b.pieces.make(kind);
            copy->tx = card->tx, copy->ty = card->ty, copy->x = card->x, copy->y = card->y;
            b.show(copy);
            b.pieces.destroy(copy, false);
            return copy;
        };
        if (isShuriken(own)) {
            b.cutters.runSaw(copyOf(own), 1, 0);
        } else if (isKnife(own)) {
            b.cutters.runSaw(copyOf(own), 0, -1);
        } else if (own == CardType::Plate) {
            CardPtr copy = copyOf(own);
            copy->onDisplay = false;
            destroyMagic(copy);
        }
        if (!isBomb(own)) {
            // Keeps the card's colour if its last digit is 1 to 6 and takes 1 otherwise: 23 gives
            // a bomb of colour 3, 50 one of colour 1.
            const int colour = own % 10 >= 1 && own % 10 <= 6 ? own % 10 : 1;
            b.pieces.change(card, CardType::Bomb + colour, false);
            card->armed = true;
            b.armed.push_back(card);
            b.pieces.arm(card);
        }
    }
    runBomb(card1, true);
    // The links are rebuilt once, after the whole line has changed.
    if (rebuild) b.createLinks();
}

}  // namespace board
