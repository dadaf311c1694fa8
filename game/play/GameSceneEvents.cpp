// What the board tells the level scene: each news raises a flag of the HUD or starts a part of the scene.
#include "game/play/GameScene.h"

namespace play {

namespace {
constexpr int bannerMoves = 3;
constexpr uint32_t hintNumberColor = 0x000000;  // the developer's hint numbers float in black
}  // namespace

void GameScene::onScoreChanged(int score) {
    scoreBar_.fill.setScore(score);
    numbers_.scoreChanged = true;
}

void GameScene::onFloat(double x, double y, int points, int colour) {
    const size_t index =
        colour >= 0 && static_cast<size_t>(colour) < FloatingDigits::colors.size() ? static_cast<size_t>(colour) : 0;
    floats_.show(x, y, points, FloatingDigits::colors[index]);
}

void GameScene::onHintNumber(double x, double y, int number) {
    floats_.show(x, y, number, hintNumberColor);
}

void GameScene::onGoalsChanged() {
    // Only the goals whose count moved are redrawn, so that the others do not pulse.
    for (size_t i = 0; i < 3; ++i) {
        const int now = board_.level.goals[i].counter;
        if (now == drawnGoals_[i]) continue;
        drawnGoals_[i] = now;
        numbers_.targetChanged[i] = hud_.slotOf(static_cast<int>(i)) >= 0;
    }
}

void GameScene::onMovesChanged(bool pulse) {
    numbers_.movesChanged = true;
    numbers_.movesScale = numbers_.movesScale || pulse;
}

void GameScene::onExtraMoves(int /*added*/) {
    numbers_.movesChanged = true;
}

void GameScene::onOutOfMoves() {
    offer_.show();
}

void GameScene::onGoodSwap() {
    if (board_.waitTutorial) tutorial_.next(board_, plan_);
}

void GameScene::playSound(const std::string& name) {
    playNamed(name);
}

void GameScene::onShuffleAnnounced() {
    ctx_.shell.showError(ctx_.language.languageTexts("autoShuffle"));
}

void GameScene::onBoosterBanner() {
    if (board_.level.movesCounter != bannerMoves) return;
    banner_.show(ctx_.view.iScale);
}

void GameScene::onBoosterTargetChosen() {
    boosters_.hidePointer();
}

void GameScene::onPrizeChanged(int /*prizes*/) {
    numbers_.prizeChanged = true;
}

void GameScene::onReplayEnded() {
    ctx_.engine.setTimeScale(1);
}

}  // namespace play
