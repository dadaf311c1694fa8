// The seconds of a timed level: sub-steps counted frame by frame into game seconds, so that a second lasts
// one real second at every frame rate the frame-rate probe sets.
#pragma once

namespace play {

class LevelTimer {
public:
    // Seconds left below which each passing second flashes and ticks.
    static constexpr int warningBelow = 12;

    struct Tick {
        bool second = false;   // a game second passed: the counter is one lower
        bool warning = false;  // it was one of the last eleven
        bool timeUp = false;   // it was the last one
    };

    // One frame: `drawN` sub-steps of `fps` per second; `seconds` is the counter it lowers.
    Tick frame(int& seconds, double drawN, int fps);
    void reset() { counter_ = 0; }
    int counter() const { return counter_; }

private:
    int counter_ = 0;
};

}  // namespace play
