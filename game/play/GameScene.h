// The scene of one level being played, made anew for every play: it sets the board up in one of three start
// modes, runs it frame by frame, and owns the small parts around it (HUD and numbers, score bar, floating
// scores, level timer, frame-rate probe, boosters, continue offer, hint banner, tutorial, keys). It hears the
// board through BoardListener and asks the application for everything else through the Shell.
#pragma once

#include <memory>
#include <random>

#include "engine/animation/Group.h"
#include "game/board/Board.h"
#include "game/board/BoardView.h"
#include "game/core/GameContext.h"
#include "game/play/BoosterBanner.h"
#include "game/play/Boosters.h"
#include "game/play/ContinueOffer.h"
#include "game/play/FloatingDigits.h"
#include "game/play/FrameRateProbe.h"
#include "game/play/Hud.h"
#include "game/play/HudLayout.h"
#include "game/play/HudNumbers.h"
#include "game/play/LevelKeys.h"
#include "game/play/LevelStart.h"
#include "game/play/LevelTimer.h"
#include "game/play/Pictures.h"
#include "game/play/ScoreBar.h"
#include "game/play/Services.h"
#include "game/play/Tutorial.h"
#include "game/screens/EndScreen.h"
#include "game/screens/LevelHooks.h"
#include "game/screens/TopBar.h"

namespace play {

class GameScene : public core::Scene, public screens::LevelHooks, private board::BoardListener {
public:
    GameScene(core::GameContext& context, Services services = {});
    ~GameScene() override;

    bool isLevel() const override { return true; }
    void onResize() override;
    void setWaitShop(bool waiting) override { waitShop = waiting; }
    void dispose() override;

    // Ends the level: the win, the stars, the result and the end screen. Once over, leaves for the map.
    void createGameOver();
    // Leaves for a map page with the player's picture on it; -1 is the page the application takes as current.
    void showMapScene(int page);

    // What the top bar and the end screen ask of the level.
    void setWaitHelp(bool waiting) override { waitHelp = waiting; }
    void exitLevel() override { createGameOver(); }
    std::string historyCurrent() const override { return board_.historyCurrent; }
    std::vector<std::vector<int>> historyPositions() const override { return board_.historyPositions; }
    int prizeCounter() const override { return board_.level.prizeCounter; }
    void showMapScene() override { showMapScene(-1); }
    float topPanelsBottom() const override;
    // Plays the level again (the life was taken by the caller).
    void recreateGame() override;

    // The overlays of the level, when this build has them.
    screens::EndScreen* endScreen() const { return dynamic_cast<screens::EndScreen*>(ctx_.overlays.endScreen.get()); }
    screens::TopBar* topBar() const { return dynamic_cast<screens::TopBar*>(ctx_.overlays.topBar.get()); }
    // Redraws the booster counts that changed.
    void updateBoosters() { boosters_.update(); }

    // The help panel or the shop lies over the level: the level timer stands still.
    bool waitShop = false, waitHelp = false;
    bool paused = false;  // the developer pause: the frame loop stands still

    board::Board& board() { return board_; }
    const board::Board& board() const { return board_; }
    StartMode startMode() const { return startMode_; }
    const HudPlan& plan() const { return plan_; }
    Hud& hud() { return hud_; }
    HudNumbers& numbers() { return numbers_; }
    Boosters& boosters() { return boosters_; }
    ContinueOffer& offer() { return offer_; }
    BoosterBanner& banner() { return banner_; }
    Tutorial& tutorial() { return tutorial_; }
    FloatingDigits& floats() { return floats_; }
    board::BoardView& view() { return view_; }
    const engine::ContainerPtr& all() const { return all_; }
    double drawN() const { return drawN_; }
    int fps() const { return fps_; }
    bool over() const { return board_.waitExit; }
    // The board's piece under a point of the stage, or null.
    board::CardPtr pieceAt(engine::Point stagePoint) const;

private:
    friend class LevelKeys;

    void setUp();
    void refuse(const std::string& message, const std::string& why);
    void updateGame(double scaledSeconds);
    void runTimer();
    void timeUp();
    void onBoardTouch(engine::Event& event);
    void playNamed(const std::string& name);
    void setFrameRate(const FrameRateProbe::Decision& decision);
    void resetFps();
    void showTopBar(bool slide);
    HudCounts counts() const;
    void finish(bool noMoves);
    void layOut();
    void tellWhenAwaitingMove();

    // BoardListener.
    void onScoreChanged(int score) override;
    void onFloat(double x, double y, int points, int colour) override;
    void onHintNumber(double x, double y, int number) override;
    void onGoalsChanged() override;
    void onMovesChanged(bool pulse) override;
    void onExtraMoves(int added) override;
    void onTeaPhase() override {}
    void onMoveSettled() override {}
    void onLevelOver(bool noMoves) override;
    void onOutOfMoves() override;
    void onMoveRecorded(const std::string&) override {}
    void onGoodSwap() override;
    void playSound(const std::string& name) override;
    void onShuffleAnnounced() override;
    void onBoosterBanner() override;
    void onBoosterTargetChosen() override;
    void onPrizeChanged(int prizes) override;
    void onReplayEnded() override;

    core::GameContext& ctx_;
    Services services_;
    Pictures pictures_;
    std::mt19937 random_;
    board::BoardView view_;
    board::Board board_;
    StartMode startMode_ = StartMode::Normal;
    engine::ContainerPtr all_;
    Hud hud_;
    HudNumbers numbers_;
    HudPlan plan_;
    ScoreBar scoreBar_;
    FloatingDigits floats_;
    LevelTimer timer_;
    FrameRateProbe probe_;
    Boosters boosters_;
    ContinueOffer offer_;
    BoosterBanner banner_;
    Tutorial tutorial_;
    LevelKeys keys_;
    std::array<int, 3> drawnGoals_{};
    double drawN_ = 1;
    int fps_ = FrameRateProbe::fullRate;
    bool setUp_ = false, finished_ = false, awaitingMove_ = false;
    std::map<int, board::CardPtr> touched_;  // the piece each touch began on
    platform::Handle frame_, keyDown_, added_;
};

}  // namespace play
