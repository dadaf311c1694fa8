/*
 * Launches cutters, flies them over the board step by step and applies what they do to the cells
 * they enter. runSaw turns a piece into a flying saw listed in b.saws, and moveSaw advances it by
 * one step as a shuriken or a knife. Both flights keep the last cell entered in index1 and call
 * hit when a new one is reached; hit answers through index2 when the saw must stop there, or
 * returns false once it has removed the saw. A flight that is over has index1 set to Finished,
 * after which it only moves and fades until fadeFinished removes it.
 */
#include "game/board/Cutters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/board/Board.h"
#include "game/board/CardType.h"

namespace board {

namespace {

constexpr double LaunchSoundMs = 500, PrizeSoundMs = 100;
constexpr double MaxShurikenSpeed = 13;
// Stored in index1 to mark a flight that is over, so it has to stay outside the rows and columns a
// saw can pass through.
constexpr int Finished = -100;
constexpr int PieceCut = 25, PackCut = 150;
constexpr double Pi = std::numbers::pi;
constexpr double HeartScale = 0.4, HeartGrownScale = 0.5, HeartRiseSeconds = 1.5, HeartGrowSeconds = 0.4;

enum class Hit { Go, Stop, Removed };

}  // namespace

// The bounds test comes first because items.at does not check its indices.
bool Cutters::checkFree(int ty, int tx) const {
    if (!b.inside(ty, tx)) return false;
    const Card& card = *b.items.at(ty, tx);
    return !card.hold && swapMoves(card.type, b.flagSwap);
}

// dx alone picks the kind: non-zero makes a shuriken, zero a knife, whose given dy is replaced by
// a launch speed worked out below. The vx stored here is also what moveSaw later tells the two
// apart by.
void Cutters::runSaw(const CardPtr& card, int dx, int dy) {
    const bool shuriken = dx != 0;
    if (shuriken)
        b.sound("horizontal line destroyed with a shuriken - sound 8", &shurikenSound_, LaunchSoundMs);
    else
        b.sound("vertical line cut with a knife - sound 9", &knifeSound_, LaunchSoundMs);
    Card* raw = card.get();
    // Comes before the new tweens are added, since they belong to the same card and would be
    // stopped along with the old ones.
    b.timeline.stopOf(raw);
    card->setScale(card->scale0);
    b.order.put(card, DrawOrder::Place::OverMarker);
    card->saved = true;
    card->vx = dx;
    card->vy = dy;
    if (shuriken) {
        // index1 is the column last entered and index2 the home column that ends the flight. They
        // start equal, so the launch cell is not hit until the shuriken comes round to it again.
        card->index1 = card->index2 = cellOf(card->x);
        card->ty = cellOf(card->y);
        Timeline::Tween spin;
        spin.owner = card;
        spin.seconds = 0.4;
        spin.update = [raw](double p) { raw->angle = 2 * Pi * p; };
        spin.repeat = 0;
        b.timeline.add(std::move(spin));
    } else {
        card->index1 = card->index2 = cellOf(card->y);
        card->ty = card->index1;
        // Each step adds dt to vy, so a rise of h needs a speed of about sqrt(2h). The peak lies
        // 102 above the top border: a card 348 below the border gets sqrt(2 * 450) = 30 upwards.
        // The max keeps the root defined for a card already above that peak.
        card->vy = -std::sqrt(std::max(0.0, 2 * (card->y - b.bounds.topBorder + 102)));
        const double a0 = card->angle;
        b.timeline.tween(card, 0.7, Ease::Out, [raw, a0](double p) { raw->angle = a0 + (-Pi - a0) * p; });
    }
    b.saws.push_back(card);
    b.goals.countFamily(shuriken ? 2 : 3);
}

void Cutters::moveSaw(const CardPtr& saw, double dt) {
    if (saw->vx != 0)
        moveShuriken(saw, dt);
    else
        moveKnife(saw, dt);
}

void Cutters::fadeFinished(const CardPtr& saw) {
    // The fade counts calls, not time: 0.8 falls to about 0.097 after twenty calls and the next
    // one removes the saw. An alpha of 0 is removed at the first call.
    if (saw->alpha > 0.1) {
        saw->alpha *= 0.9;
        return;
    }
    // b.saws shrinks inside this call, so a loop over it must not rely on its earlier length or
    // positions.
    std::erase(b.saws, saw);
    // Removed as a piece: a plus mark it still carries (a fish bit it off the board) is let go.
    b.pieces.remove(saw);
}

void Cutters::finish(const CardPtr& saw) {
    saw->index1 = Finished;
}

// One step to the right, with a wrap at the border. Launched in column 3 of a board nine wide, it
// hits columns 4 to 8, leaves, comes back on the left and hits 0 to 3, where the flight ends.
void Cutters::moveShuriken(const CardPtr& saw, double dt) {
    const bool wasFinished = saw->index1 == Finished;
    // The limit is tested before the gain, so the speed can end slightly over it: with dt 1, 12.8
    // becomes 13.3.
    if (saw->vx < MaxShurikenSpeed) saw->vx += 0.5 * dt;
    saw->x += saw->vx * dt;
    // Held at 8 beyond the right edge, so index1 stays put and no new cell is entered until the
    // wrap.
    const int column = std::min(cellOf(saw->x), 8);
    if (wasFinished) {
        fadeFinished(saw);
        return;
    }
    if (column != saw->index1) {
        saw->index1 = column;
        if (b.inside(saw->ty, column)) {
            const Hit hit = static_cast<Hit>(this->hit(saw, saw->ty, column, true) ? 0 : 2);
            if (hit == Hit::Removed) return;
        }
        // True in the home column, and also when hit has just set index2 to this column to stop
        // the shuriken, so the test has to follow the hit.
        if (column == saw->index2) {
            finish(saw);
            saw->alpha = b.settings.software ? 0 : 0.8;
        }
    }
    const double right = b.bounds.rightBorder, left = b.bounds.leftBorder;
    if (saw->x > right + 68) {
        saw->alpha -= 0.1 * dt;
        // The overshoot survives the wrap: right + 140 becomes left - 132. At speed 13 about five
        // steps lie between right + 68 and right + 136, so the picture fades to roughly half
        // before the jump and brightens again left of the board.
        if (saw->x > right + 136) saw->x -= right - left + 272;
    } else if (saw->x < left && saw->alpha < 1) {
        saw->alpha += 0.1 * dt;
    }
    saw->alpha = std::clamp(saw->alpha, 0.0, 1.0);
}

// The knife cuts nothing while it rises; rows are hit on the way down, when vy is positive. Its
// column is tx for the whole flight.
void Cutters::moveKnife(const CardPtr& saw, double dt) {
    saw->vy += dt;
    saw->y += saw->vy * dt;
    const int row = cellOf(saw->y);
    if (saw->index1 == Finished) {
        fadeFinished(saw);
        return;
    }
    if (row >= b.bounds.topItem && saw->vy > 0 && row != saw->index1) {
        saw->index1 = row;
        bool stopped = false;
        if (b.inside(row, saw->tx)) {
            const int before = saw->index2;
            // index2 otherwise holds the last row seen above the board, so it is only lent to hit:
            // a value no row has goes in, finding the row there afterwards means stop, and the old
            // value is put back.
            saw->index2 = 0x7fff;  // a stopping hit sets it to the hit row
            if (!hit(saw, row, saw->tx, false)) return;
            stopped = saw->index2 == row;
            saw->index2 = before;
        }
        if (row > b.bounds.bottomItem || stopped) {
            finish(saw);
            if (b.settings.software) saw->alpha = 0;
        }
    } else if (row < b.bounds.topItem && row != saw->index2) {
        // index1 is set one row off the present one, so the top row counts as new on the way down
        // even if the knife was launched from it. index2 keeps the turn from restarting at every
        // step spent in the same row.
        saw->index1 = row - 1;
        saw->index2 = row;
        Card* raw = saw.get();
        b.timeline.stopOf(raw);
        const double a0 = saw->angle;
        b.timeline.tween(saw, 1.25, Ease::Out, [raw, a0](double p) { raw->angle = a0 + (-2.1 * Pi - a0) * p; });
    }
}

// Copies the saw's place and scale, so it is called while the saw is still in play. Negative vy is
// upwards: a shuriken at v = 13 stopped by iron throws its fragment at (-5.6, -18).
void Cutters::sawFragment(const CardPtr& saw, bool horizontal, double v, bool blowfish, bool ownKind) {
    auto half = std::make_shared<Half>(saw->texture);
    half->x = saw->x;
    half->y = saw->y;
    half->scaleX = saw->scaleX;
    half->scaleY = saw->scaleY;
    double angleTo = 0;
    if (horizontal) {
        if (ownKind) {
            half->angle = saw->angle;
            half->vx = -3 - 0.1 * v, half->vy = -6 - v, angleTo = -9;
        } else {
            half->vx = -3 - 0.2 * v, half->vy = -5 - v, angleTo = -15;
        }
    } else {
        half->angle = saw->angle;
        if (ownKind)
            half->vx = -3 - 0.1 * v, half->vy = -3 - 0.3 * v, angleTo = -4;
        else
            half->vx = -3 - 0.1 * v, half->vy = -6 - 0.3 * v, angleTo = -7;
    }
    Half* raw = half.get();
    const double a0 = half->angle;
    b.timeline.tween(half, 2, Ease::Out, [raw, a0, angleTo](double p) { raw->angle = a0 + (angleTo - a0) * p; });
    // Off an iron block it falls behind the saw, off a blowfish in front; off its own kind under every piece.
    if (ownKind)
        b.addHalf(half, DrawOrder::Place::UnderMarker);
    else
        b.addHalf(half, saw, blowfish);
}

// Pictures go by type0, directions by the cutter. At v = 10 a shuriken sends the lower half off at
// (6, -1) and the upper at (4, -5), both onwards; a knife parts them to the sides at (4, -3) and
// (-4, -3).
void Cutters::halves(const CardPtr& saw, const CardPtr& piece, bool horizontal, double v) {
    const int own = piece->type0;
    std::string lower, upper;
    double lowerPivot = 0.4, upperPivot = 0.6, lowerScale = 1.2;
    bool lowerOver = false;  // the lower half falls behind the saw, the upper one in front of it
    if (own < 10) {
        const char letter = colourLetter(own % 10);
        lower = std::string(1, letter) + "_2";
        upper = std::string(1, letter) + "_1";
        lowerOver = own == CardType::Green || own == CardType::Red;  // these two the other way round
        if (own == 5 && b.settings.valentine) lowerScale = 0.9;
    } else if (own == CardType::Fish) {
        lower = "fish-half2", upper = "fish-half1";
        upperPivot = 0.5;
        lowerScale = 1;
    } else {
        lower = "pack_1_half1", upper = "pack_1_half2";
    }
    auto make = [&](const std::string& texture, double pivot, double scale, double vx, double vy, bool over) {
        auto half = std::make_shared<Half>(texture);
        half->x = piece->x;
        half->y = piece->y;
        half->pivotFX = pivot;
        half->scaleX = half->scaleY = scale;
        half->vx = vx;
        half->vy = vy;
        b.addHalf(half, saw, over);
    };
    const double s = piece->scaleX;
    if (horizontal) {
        make(lower, lowerPivot, s * lowerScale, 5 + 0.1 * v, -0.1 * v, lowerOver);
        make(upper, upperPivot, s, 3 + 0.1 * v, -0.5 * v, !lowerOver);
    } else {
        make(lower, lowerPivot, s * lowerScale, 3 + 0.1 * v, -0.3 * v, lowerOver);
        make(upper, upperPivot, s, -3 - 0.1 * v, -0.3 * v, !lowerOver);
    }
}

void Cutters::heart(const CardPtr& saw, const CardPtr& piece) {
    auto half = std::make_shared<Half>("val_heart");
    half->x = piece->x;
    half->y = piece->y;
    half->scaleX = half->scaleY = HeartScale;
    // The heart rises and fades on its own, between the lower half and the saw; it is no falling fragment.
    // It keeps its own pace when the play runs faster.
    b.order.putUnder(half, saw);
    Half* raw = half.get();
    // A timeScale of 2 stretches the rise from 1.5 to 3 timeline seconds; scales below 1 leave it
    // at 1.5.
    const double y0 = half->y, pace = std::max(1.0, b.timeScale);
    // Clearing onDisplay at the end is what lets DrawOrder::sweep drop the heart.
    b.timeline.tween(
        half, HeartRiseSeconds * pace, Ease::In,
        [raw, y0](double p) {
            raw->y = y0 - 100 * p;
            raw->alpha = 1 - p;
        },
        [raw] { raw->onDisplay = false; });
    Timeline::Tween grow;
    grow.owner = half;
    grow.seconds = HeartGrowSeconds * pace;
    grow.curve = Ease::OutElastic;
    grow.repeat = 3;
    grow.update = [raw](double p) { raw->scaleX = raw->scaleY = HeartScale + (HeartGrownScale - HeartScale) * p; };
    b.timeline.add(std::move(grow));
    b.sound("prize", &prizeSound_, PrizeSoundMs);
    ++b.level.prizeCounter;
    b.listener.onPrizeChanged(b.level.prizeCounter);
}

bool Cutters::hit(const CardPtr& saw, int row, int column, bool horizontal) {
    // Held by a copied pointer, because the cell may hold another card once the piece is
    // destroyed; the blowfish branch reads the cell again for that reason.
    CardPtr piece = b.items.at(row, column);
    const double v = horizontal ? saw->vx : saw->vy;
    const int kind = piece->type;
    int total = 0;
    // Sauce is dealt with before the piece, so it is struck even when the piece itself is then
    // left alone as falling or saved.
    if (kind < 91 && kind != CardType::Blowfish) total += b.matches.checkSous(column, row);
    if (kind == CardType::Iron) {
        b.sound("knivesHit2");
        sawFragment(saw, horizontal, v, false, false);
        // Returning false tells the flight to leave the saw alone from here on, as it is already
        // out of both lists.
        std::erase(b.saws, saw);
        b.pieces.remove(saw);
        b.obstacles.ironStrike(piece, horizontal ? 1 : 0);
        return false;
    }
    // Only the cage is destroyed; the piece in it is not cut and the saw flies on.
    if (kind == CardType::Caged) {
        if (horizontal)
            b.obstacles.destroyCage(piece, 3 + v / 10, 5 + v / 10, -v / 2, -v / 2);
        else
            b.obstacles.destroyCage(piece, -3 - v / 10, 3 + v / 10, -0.3 * v, -0.3 * v);
        return true;
    }
    if (kind == 91) {
        b.matches.destroyOne(piece, true, PackCut);
        halves(saw, piece, horizontal, v);
        b.pieces.remove(piece);
        return true;
    }
    if (kind >= 92 && kind <= 97) {
        b.matches.destroyOne(piece, true, PackCut);
        return true;
    }
    // Passed over unharmed: codes outside 1 to 89, a piece not exactly at rest in its row, and one
    // marked saved, as runSaw marks a launched cutter.
    if (kind < 1 || kind > 89 || piece->y != row * Size || piece->saved) return true;
    total += b.matches.destroyOne(piece, true, PieceCut);
    b.float_(piece->x, piece->y, total, piece->type0);
    const int own = piece->type0;
    const bool ownKind = horizontal ? isShuriken(own) : isKnife(own);
    if (own < 10) {
        halves(saw, piece, horizontal, v);
        b.pieces.remove(piece);
        if (own == CardType::White && b.settings.valentine) heart(saw, piece);
    } else if (own == CardType::Blowfish) {
        b.sound("knivesHit2");
        auto part = std::make_shared<Half>("BlowFish_03");
        part->x = piece->x;
        part->y = piece->y;
        part->scaleX = part->scaleY = piece->scaleX;
        if (!horizontal) part->pivotFX = 0.4;
        part->vx = horizontal ? 5 + 0.2 * v : 3 + 0.1 * v;
        part->vy = horizontal ? -0.2 * v : -0.3 * v;
        b.addHalf(part, saw, false);
        sawFragment(saw, horizontal, v, true, false);
        if (CardPtr slot = b.items.at(row, column); slot->type == CardType::Placeholder) slot->wait = 0;
        b.obstacles.ironStrike(piece, horizontal ? 1 : 0);
        b.pieces.remove(piece);
        // The saw is hidden but stays in b.saws. With index2 set to this cell the flight ends
        // itself in the same step, which is why the result is still true.
        saw->visible = false;
        saw->index2 = horizontal ? column : row;
    } else if (own == CardType::Fish) {
        b.waitFish = false;
        halves(saw, piece, horizontal, v);
        // A cutter is stopped only by its own kind; a shuriken that meets a knife, or the reverse,
        // matches no branch here and flies on.
        b.pieces.remove(piece);
    } else if (ownKind) {
        b.sound("knivesHit6");
        sawFragment(saw, horizontal, v, false, true);
        saw->visible = false;
        saw->index2 = horizontal ? column : row;
        if (!horizontal) b.obstacles.ironStrike(piece, 0);
    }
    return true;
}

}  // namespace board
