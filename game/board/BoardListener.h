// What the board tells the level around it. The board knows nothing of the HUD, the app or a window:
// every effect that reaches the score, the goals, the moves or the end of the level goes through here.
#pragma once

#include <string>

namespace board {

class BoardListener {
public:
    virtual ~BoardListener() = default;

    // Points were added to the score (already counted by the board's score keeping); redraw the score bar.
    virtual void onScoreChanged(int score) = 0;
    // A floating number of `points` at a board position (board units), in colour `colour` of the float palette.
    virtual void onFloat(double x, double y, int points, int colour) = 0;
    // A goal's counter or the moves left changed; redraw that part of the HUD.
    virtual void onGoalsChanged() = 0;
    virtual void onMovesChanged(bool pulse) = 0;
    // A plus mark was cleared: five more moves or seconds were added.
    virtual void onExtraMoves(int added) = 0;
    // Every goal is met (or the tutorial's moves ran out): the tea phase begins.
    virtual void onTeaPhase() = 0;
    // A player's move (or a booster) has settled: the board is still and takes touches again.
    virtual void onMoveSettled() = 0;
    // The level is over: out of moves after settling, the tea phase done, or no move could be made.
    // `noMoves` is set when a shuffle gave up, which ends the level as a loss.
    virtual void onLevelOver(bool noMoves) = 0;
    // Out of moves on a still board, goals still open: offer to continue.
    virtual void onOutOfMoves() = 0;
    // A move was recorded (a `MoveCode` of the move history, or one shuffle try "0").
    virtual void onMoveRecorded(const std::string& code) = 0;
    // A good swap was made: the tutorial moves on.
    virtual void onGoodSwap() = 0;
    // Plays a board sound by its asset name; throttling is the board's, the scene's sound switch is the scene's.
    virtual void playSound(const std::string& name) = 0;

    // No move is left: the board says so on the message bar and shuffles two seconds later.
    virtual void onShuffleAnnounced() {}
    // Three moves left on one of the levels that offer the destroy booster then.
    virtual void onBoosterBanner() {}
    // A booster's target was chosen: the scene retracts its pointer (the effect follows 0.4 s later).
    virtual void onBoosterTargetChosen() {}
    // The holiday hearts collected so far.
    virtual void onPrizeChanged(int /*prizes*/) {}
    // A replay ran out of moves or stopped fitting the board: the player has the board now.
    virtual void onReplayEnded() {}
    // The number of the move a developer asked the hint for, floating over its first piece in black.
    virtual void onHintNumber(double /*x*/, double /*y*/, int /*number*/) {}
};

// A listener that ignores everything: for tests, the bot and the benchmark.
class QuietListener : public BoardListener {
public:
    void onScoreChanged(int) override {}
    void onFloat(double, double, int, int) override {}
    void onGoalsChanged() override {}
    void onMovesChanged(bool) override {}
    void onExtraMoves(int) override {}
    void onTeaPhase() override {}
    void onMoveSettled() override {}
    void onLevelOver(bool) override {}
    void onOutOfMoves() override {}
    void onMoveRecorded(const std::string&) override {}
    void onGoodSwap() override {}
    void playSound(const std::string&) override {}
};

}  // namespace board
