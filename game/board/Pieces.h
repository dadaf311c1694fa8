// What happens to one piece as a whole: it is made, changes kind, gets or loses an overlay, is
// destroyed or removed, and its small animations (selection pulse, landing bounce, armed pulse).
#pragma once

#include <functional>
#include <random>

#include "game/board/Card.h"
#include "game/board/Timeline.h"

namespace board {

class Board;
struct ClipEvent;
struct Portal;

class Pieces {
public:
    explicit Pieces(Board& board) : b(board) {}

    // A new piece of that kind, not on the board and not on display.
    CardPtr make(int kind);
    void change(const CardPtr& card, int kind, bool animate = true, const ClipEvent* clip = nullptr, double delay = 0);
    void destroy(const CardPtr& card, bool fade = true);
    void remove(const CardPtr& card);
    void addPlus(const CardPtr& card);
    void addTimer(const CardPtr& card, int moves);
    void changeTimer(const CardPtr& card, int moves);
    void arm(const CardPtr& card);
    void waveZoom(const CardPtr& card);
    void waveDown(const CardPtr& card);
    void wave(const CardPtr& card, double dx, double dy, double seconds);
    void removeTweens(const CardPtr& card);
    // The copy that shows a piece passing a portal.
    CardPtr clone(const CardPtr& card);
    // Lets go of the overlay: the board is told when it was on display.
    void releaseOverlay(const CardPtr& card);
    // Puts the overlay of a piece on display just over it.
    void showOverlay(const CardPtr& card);
    // A cage's layers just under and over their piece (over its overlay), or off the display.
    void showCage(const CardPtr& card);
    void dropCage(const CardPtr& card);
    // Takes the portal copy of a piece off the display, with its cage.
    void dropCopy(const CardPtr& card);
    // Scale of a piece and of its overlay together.
    void setScale(const CardPtr& card, double scale);

private:
    void startIdle(const CardPtr& card);
    // A wave: there in `seconds` on `curve`, then back in `backSeconds` with an elastic ease.
    void twoWay(const CardPtr& card, double seconds, Ease curve, std::function<void(double)> there, double backSeconds,
                std::function<void(double)> back);
    // Fades to nothing while turning half a circle back, then leaves the display.
    void fadeOut(const CardPtr& card);
    void blink(const std::weak_ptr<Card>& card, double after);
    double cosmetic() { return std::uniform_real_distribution<double>(0, 1)(cosmetic_); }

    Board& b;
    std::minstd_rand cosmetic_{12345};  // idle delays and blinks only, never the board's rules
};

}  // namespace board
