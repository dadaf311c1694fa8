// The score bar's fill: where the score puts it between the three star scores, and the easing toward that
// point frame by frame, which opens a flower at each star as the fill passes it.
#pragma once

#include <array>

namespace play {

class ScoreFill {
public:
    // Shares of the bar at stars 1, 2 and 3.
    static constexpr double star1 = 0.44, star2 = 0.74, full = 1;

    explicit ScoreFill(std::array<int, 3> stars = {}) : stars_(stars) {}

    // The point of the bar for a score: continuous at every star, 1 from star 3 on.
    double targetOf(int score) const;
    void setScore(int score) { target_ = targetOf(score); }
    void setStars(std::array<int, 3> stars) { stars_ = stars; }

    // One frame of easing. Returns the star (1 to 3) whose flower opens in this frame, or 0.
    int step();

    double fill() const { return fill_; }
    double target() const { return target_; }
    int state() const { return state_; }
    static int stateOf(double fill);

private:
    std::array<int, 3> stars_;
    double target_ = 0, fill_ = 0;
    int state_ = 0;
};

}  // namespace play
