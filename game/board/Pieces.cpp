/*
 * Changes the state of a single piece at once and leaves the visible part to tweens on the board's
 * timeline. Those animations name the card or its overlay as owner, so stopOf can end them, and
 * the tags Idle, Armed and Wave let one sort of animation be replaced while others go on. A fading
 * piece ends in remove, which also lets go of its overlay and portal copy. The overlay is an
 * object of its own, so it has to be scaled, moved and stopped separately from the card.
 */
#include "game/board/Pieces.h"

#include <cmath>
#include <numbers>

#include "game/board/Board.h"
#include "game/board/CardType.h"

namespace board {

namespace {

constexpr double FadeSeconds = 0.35, FlipSeconds = 0.15;
constexpr double TimeBombPivotDX = -4, TimeBombPivotDY = 6;
constexpr double Pi = std::numbers::pi;

double lerp(double a, double b, double p) {
    return a + (b - a) * p;
}

}  // namespace

CardPtr Pieces::make(int kind) {
    auto card = std::make_shared<Card>(kind);
    if (kind == CardType::Blowfish || kind == CardType::Fish) startIdle(card);
    return card;
}

void Pieces::startIdle(const CardPtr& card) {
    const bool fish = card->type == CardType::Fish;
    const double rest = card->scale0, top = rest * (fish ? 1.04 : 1.06), seconds = fish ? 0.8 : 1.0;
    Card* raw = card.get();
    b.timeline.pulse(
        card, seconds, Ease::InOut, [raw, rest, top](double p) { raw->setScale(lerp(rest, top, p)); }, 0,
        Timeline::Idle, {}, cosmetic());
    // The first blink comes 1 to 6 seconds from now: a cosmetic value of 0.4 gives 1 + 5 × 0.4 = 3
    // seconds.
    if (fish) blink(card, 1 + 5 * cosmetic());
}

// Each blink books the next one in its done callback, so the chain lasts until a blink falls due
// on a card that is gone, off the display or no longer a fish. The Idle tag lets removeTweens
// spare the waiting call.
void Pieces::blink(const std::weak_ptr<Card>& weak, double after) {
    Timeline::Tween call;
    call.owner = weak;
    call.delay = after;
    call.tag = Timeline::Idle;
    call.done = [this, weak] {
        CardPtr card = weak.lock();
        if (!card || card->type != CardType::Fish || !card->onDisplay) return;
        card->texture = "fish_blink";
        // This call has no owner, so stopping the card's tweens during the 0.1 second does not
        // leave the blink picture on. The type is tested again because the card may have changed
        // kind meanwhile.
        b.timeline.after(0.1, [weak] {
            if (CardPtr c = weak.lock(); c && c->type == CardType::Fish) c->texture = "fish_0018_08";
        });
        // About one blink in ten is followed by another after 0.2 seconds.
        blink(weak, cosmetic() < 0.1 ? 0.2 : 1 + 5 * cosmetic());
    };
    b.timeline.add(std::move(call));
}

// The new kind is in force on return, while the picture changes only halfway through the turn,
// after the delay. Running tweens are stopped first, idle ones included, so none goes on writing
// to the fields set here. A change to Placeholder fades the piece out and plays no clip.
void Pieces::change(const CardPtr& card, int kind, bool animate, const ClipEvent* clip, double delay) {
    b.timeline.stopOf(card.get());
    if (card->copy) {
        card->setScale(card->scale0);
        card->restPivot();
        dropCopy(card);
    }
    card->type = card->type0 = kind;
    card->isArea = isAreaKind(kind);
    Card* raw = card.get();
    if (kind == CardType::Placeholder) {
        fadeOut(card);
        return;
    }
    if (animate) {
        const double a0 = card->angle;
        b.timeline.tween(
            card, FlipSeconds, Ease::In, [raw, a0](double p) { raw->angle = lerp(a0, Pi, p); },
            [this, card, raw, kind] {
                // The type may have changed again by mid-turn, so the present one is kept across
                // takeLook. A piece caged meanwhile takes the look of type0, the kind inside.
                const int type = raw->type;
                raw->takeLook(type == CardType::Caged ? raw->type0 : kind);
                raw->type = type;
                b.timeline.tween(
                    card, FlipSeconds, Ease::Out, [raw](double p) { raw->angle = lerp(Pi, 2 * Pi, p); },
                    [raw] { raw->angle = 0; });
            },
            delay);
    } else {
        card->takeLook(kind);
    }
    // A fade stopped above may have left the piece partly transparent.
    card->alpha = 1;
    if (clip) b.effects.onClip(*clip);
}

// Starting from the present alpha and angle avoids a jump when a turn was cut off. The final
// callback holds a CardPtr, so the card lives until remove has run.
void Pieces::fadeOut(const CardPtr& card) {
    Card* raw = card.get();
    const double a0 = card->angle, alpha0 = card->alpha;
    b.timeline.tween(
        card, FadeSeconds, Ease::InOut,
        [raw, a0, alpha0](double p) {
            raw->alpha = lerp(alpha0, 0, p);
            raw->angle = a0 - Pi * p;
        },
        [this, card] { remove(card); });
}

// The Destroyed type is set first and makes a second call return at once. Without fade the card
// stays on display and keeps its tweens until something calls remove.
void Pieces::destroy(const CardPtr& card, bool fade) {
    if (!card || card->type == CardType::Destroyed) return;
    card->type = CardType::Destroyed;
    card->touchable = false;
    if (fade) {
        card->restPivot();
        // This must come before fadeOut, or it would stop the fade as well.
        b.timeline.stopOf(card.get());
        fadeOut(card);
    }
    releaseOverlay(card);
    dropCopy(card);
}

void Pieces::remove(const CardPtr& card) {
    if (!card) return;
    b.timeline.stopOf(card.get());
    // The overlay goes before onDisplay is cleared, because releaseOverlay reports to the
    // obstacles only while the card is on display.
    releaseOverlay(card);
    card->onDisplay = false;
    dropCopy(card);
}

void Pieces::releaseOverlay(const CardPtr& card) {
    if (!card->plus) return;
    // The card is detached from its overlay before destroyPlus is called, so code run from there
    // finds nothing left to release. The bomb flag is saved first because it is reset too.
    std::shared_ptr<Overlay> plus = std::move(card->plus);
    const bool timeBomb = card->timeBomb;
    card->plus = nullptr;
    card->timeBomb = false;
    b.timeline.stopOf(plus.get());
    if (card->onDisplay && plus->onDisplay) b.obstacles.destroyPlus(plus, timeBomb);
    plus->onDisplay = false;
}

void Pieces::dropCopy(const CardPtr& card) {
    if (!card->copy) return;
    card->copy->onDisplay = false;
    dropCage(card->copy);
    card->copy = nullptr;
}

void Pieces::showOverlay(const CardPtr& card) {
    if (card->plus && card->onDisplay) b.order.putOver(card->plus, card);
}

void Pieces::dropCage(const CardPtr& card) {
    for (const HalfPtr& layer : {card->cageBack, card->cageFront})
        if (layer) layer->onDisplay = false;
}

// Put the overlay on display before this call; otherwise the front layer goes just over the piece
// instead of over the overlay.
void Pieces::showCage(const CardPtr& card) {
    if (!card->onDisplay) return;
    if (card->cageBack) b.order.putUnder(card->cageBack, card);
    if (card->cageFront)
        b.order.putOver(card->cageFront, card->plus && card->plus->onDisplay ? Drawn(card->plus) : card);
}

void Pieces::addPlus(const CardPtr& card) {
    releaseOverlay(card);
    auto plus = std::make_shared<Overlay>();
    // The last digit modulo 7 picks the letter: types 3 and 13 give index 2, plus_o, and type 8
    // gives index 0, plus_b. A last digit of 0 or 7 gives -1, and no texture is set.
    const int letter = (card->type % 10) % 7 - 1;
    if (letter >= 0) plus->texture = std::string("plus_") + "bgorwy"[letter];
    plus->x = card->x;
    plus->y = card->y;
    card->plus = std::move(plus);
    showOverlay(card);
}

// Kinds 1 to 10 can carry a timer, also inside a cage; others are left alone, and kind 10 uses
// bombpart0. Order matters: releaseOverlay clears timeBomb, so the flag is set after it, and
// changeTimer needs the new overlay and scale0.
void Pieces::addTimer(const CardPtr& card, int moves) {
    const int own = card->type == CardType::Caged ? card->type0 : card->type;
    if (own < 1 || own > 10) return;
    card->texture = "bombpart" + std::to_string(own % 10);
    card->scale0 = restScale(card->type);
    card->setScale(card->scale0);
    // The bomb's round body lies low and left in its picture, under its fuse.
    card->restPivotDX = TimeBombPivotDX;
    card->restPivotDY = TimeBombPivotDY;
    card->restPivot();
    releaseOverlay(card);
    auto plus = std::make_shared<Overlay>();
    plus->timeBomb = true;
    plus->texture = "bombfire";
    plus->scale = card->scale0;
    plus->x = card->x;
    plus->y = card->y;
    card->plus = std::move(plus);
    card->timeBomb = true;
    showOverlay(card);
    changeTimer(card, moves);
}

// A negative count only sets the overlay's counter to -1; plusTimerN keeps its old value.
void Pieces::changeTimer(const CardPtr& card, int moves) {
    if (!card->plus) return;
    const std::shared_ptr<Overlay> plus = card->plus;
    plus->counter = -1;
    if (moves < 0) return;
    plus->counter = moves;
    card->plusTimerN = moves;
    // The counter's rest scale is the inverse of the card's: at scale0 0.8 it is 1.25, and the
    // number swells to 1.5 before it springs back.
    const double rest = 1 / card->scale0;
    b.timeline.stopOf(plus.get());
    const std::shared_ptr<Overlay> overlay = card->plus;
    b.timeline.tween(
        overlay, 0.2, Ease::Linear, [plus, rest](double p) { plus->counterScale = lerp(rest, 1.2 * rest, p); },
        [this, overlay, plus, rest] {
            b.timeline.tween(overlay, 0.9, Ease::OutElastic,
                             [plus, rest](double p) { plus->counterScale = lerp(1.2 * rest, rest, p); });
        });
}

// Going back to the rest scale first makes a second arming pulse from the same size. The other
// end, 0.77, is an absolute scale and not a share of rest.
void Pieces::arm(const CardPtr& card) {
    card->setScale(card->scale0);
    b.timeline.stopTagOf(card.get(), Timeline::Armed);
    Card* raw = card.get();
    const double rest = card->scale0;
    b.timeline.pulse(
        card, 0.21, Ease::InOut, [raw, rest](double p) { raw->setScale(lerp(rest, 0.77, p)); }, 0, Timeline::Armed);
}

void Pieces::setScale(const CardPtr& card, double scale) {
    card->setScale(scale);
    if (card->plus) card->plus->scale = scale;
}

void Pieces::twoWay(const CardPtr& card, double seconds, Ease curve, std::function<void(double)> there,
                    double backSeconds, std::function<void(double)> back) {
    // A new wave replaces a running one, and nothing else of the piece.
    b.timeline.stopTagOf(card.get(), Timeline::Wave);
    Timeline::Tween out;
    out.owner = card;
    out.seconds = seconds;
    out.curve = curve;
    out.update = std::move(there);
    out.tag = Timeline::Wave;
    // The way back is added only once the way there has ended, and under the same tag, so a new
    // wave can stop either. The weak pointer keeps a waiting wave from holding a dropped card
    // alive.
    out.done = [this, weak = std::weak_ptr<Card>(card), backSeconds, back = std::move(back)] {
        Timeline::Tween in;
        in.owner = weak;
        in.seconds = backSeconds;
        in.curve = Ease::OutElastic;
        in.update = back;
        in.tag = Timeline::Wave;
        b.timeline.add(std::move(in));
    };
    b.timeline.add(std::move(out));
}

void Pieces::waveZoom(const CardPtr& card) {
    Card* raw = card.get();
    const std::shared_ptr<Overlay> plus = card->plus;
    // Starting from the present scale lets a new wave take over from a running one without a jump.
    const double rest = card->scale0, from = card->scaleX;
    auto scaleBoth = [raw, plus](double s) {
        raw->setScale(s);
        if (plus) plus->scale = s;
    };
    twoWay(
        card, 0.1, Ease::Linear, [=](double p) { scaleBoth(lerp(from, 1.3 * rest, p)); }, 2.2,
        [=](double p) { scaleBoth(lerp(1.3 * rest, rest, p)); });
}

void Pieces::waveDown(const CardPtr& card) {
    Card* raw = card.get();
    const std::shared_ptr<Overlay> plus = card->plus;
    // The bounce grows with the square root of vy: 4 gives a root of 2, so the pivot moves by 12
    // and the overlay's reaches 6. A negative vy counts as 0, as its root would be NaN.
    const double root = std::sqrt(std::max(0.0, card->vy)), from = card->pivotDY, peak = from + 6 * root;
    twoWay(
        card, 0.16, Ease::Out,
        [=](double p) {
            raw->pivotDY = lerp(from, peak, p);
            if (plus) plus->pivotDY = lerp(0, 3 * root, p);
        },
        0.9,
        [=](double p) {
            // The rest pivot is read at each step, so a piece that becomes a time bomb during the
            // bounce settles on its new one.
            raw->pivotDY = lerp(peak, raw->restPivotDY, p);
            if (plus) plus->pivotDY = lerp(3 * root, 2, p);
        });
}

void Pieces::wave(const CardPtr& card, double dx, double dy, double seconds) {
    Card* raw = card.get();
    const std::shared_ptr<Overlay> plus = card->plus;
    // The pivot moves against the push, so the picture overshoots in its direction.
    auto push = [raw, plus, dx, dy](double amount) {
        // Offsets count from the rest pivot, not the present one, so waves that cut each other off
        // do not add up.
        raw->pivotDX = raw->restPivotDX - dx * amount;
        raw->pivotDY = raw->restPivotDY - dy * amount;
        if (plus) plus->pivotDX = -dx * amount, plus->pivotDY = -dy * amount;
    };
    twoWay(card, seconds, Ease::Out, push, 0.9, [push](double p) { push(1 - p); });
}

// Fish and blowfish keep their Idle tweens because only make starts them.
void Pieces::removeTweens(const CardPtr& card) {
    if (card->type == CardType::Blowfish || card->type == CardType::Fish)
        b.timeline.stopOfExcept(card.get(), Timeline::Idle);
    else
        b.timeline.stopOf(card.get());
}

// A caged piece is copied as the kind inside it, with cage layers of its own that can move apart
// from the original's. The overlay is not copied, and putting the copy on display is left to the
// caller.
CardPtr Pieces::clone(const CardPtr& card) {
    const bool caged = card->type == CardType::Caged;
    CardPtr copy = make(caged ? card->type0 : card->type);
    if (caged) {
        copy->cageBack = std::make_shared<Half>("cage_back");
        copy->cageFront = std::make_shared<Half>("cage_front");
    }
    copy->x = card->x;
    copy->y = card->y;
    copy->vy = card->vy;
    copy->wait = card->wait;
    copy->scale0 = card->scale0;
    copy->setScale(card->scale0);
    return copy;
}

}  // namespace board
