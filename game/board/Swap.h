// Touches on the board: drags and two-tap swaps, the swap and its outcome, and the boosters' targets.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "game/board/Card.h"

namespace board {

class Board;

enum class TouchPhase { Began, Moved, Ended, Hover, Cancelled };

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    double x = 0, y = 0;          // board units
    double moveX = 0, moveY = 0;  // on a computer: the movement of this event in the piece's own units
    bool stillOnPiece = true;     // the platform still reports the touch over the piece
};

class Swap {
public:
    explicit Swap(Board& board) : b(board) {}

    // A touch on `card`; cards not resting in their cells are ignored.
    void onTouch(const CardPtr& card, const Touch& touch);
    // By value: the callers often pass the grid's own cells, which the swap rewrites.
    void swapItems(CardPtr card1, CardPtr card2, int dx, int dy);
    // Booster targets: the destroy booster on a piece, 0.4 s after the choice.
    void boosterDestroyEnd(const CardPtr& card);
    void armBooster(bool destroy);
    // A touch that was cancelled or the pointer left the window: every held piece is let go.
    void releaseAll();
    CardPtr selection() const { return current_; }

private:
    void began(const CardPtr& card, const Touch& touch);
    void moved(const CardPtr& card, const Touch& touch);
    void ended(const CardPtr& card, const Touch& touch);
    void swapEnd(const CardPtr& card1, const CardPtr& card2, int dx, int dy, bool booster);
    bool dispatch(const CardPtr& card1, const CardPtr& card2, bool booster);
    void undo(const CardPtr& card1, const CardPtr& card2, int dx, int dy);
    void goodSwap(const CardPtr& card1, const CardPtr& card2, bool booster);
    void animate(const CardPtr& card1, const CardPtr& card2, int dx, int dy, bool back, std::function<void()> done);
    void chargeMove();
    Board& b;
    void hover(const CardPtr& card);
    CardPtr current_, overed_;
    double beganX_ = 0, beganY_ = 0;
    const Card* cancelled_ = nullptr;
    std::array<const Card*, 2> pair_{};  // the pieces of the swap running, if one is
    std::string swapCurrent_;
    bool orderSwapped_ = false;  // the swap put the moved piece over the other
};

}  // namespace board
