/*
 * Maps a score to a point of the bar, piece by piece between the stars, and moves the shown fill
 * an eighth of the gap nearer with each step.
 */
#include "game/play/ScoreFill.h"

namespace play {

namespace {
constexpr double easing = 8, snap = 0.001;
}

double ScoreFill::targetOf(int score) const {
    const double s = score;
    const auto [one, two, three] = stars_;
    if (score < one) return one > 0 ? s / one * star1 : star1;
    // With stars at 100, 200 and 400, a score of 150 gives 0.44 + 0.5 * 0.30 = 0.59.
    if (score < two) return star1 + (s - one) / (two - one) * (star2 - star1);
    if (score < three) return star2 + (s - two) / (three - two) * (full - star2);
    return full;
}

int ScoreFill::stateOf(double fill) {
    if (fill < star1) return 0;
    if (fill < star2) return 1;
    if (fill < full) return 2;
    return 3;
}

int ScoreFill::step() {
    // Once full the bar stays full for the rest of the level.
    if (fill_ == target_ || state_ == 3) return 0;
    fill_ += (target_ - fill_) / easing;
    // Lands exactly on the target; stateOf gives 3 only at full.
    if (target_ - fill_ < snap) fill_ = target_;
    const int now = stateOf(fill_);
    if (now == state_) return 0;
    state_ = now;
    return now;
}

}  // namespace play
