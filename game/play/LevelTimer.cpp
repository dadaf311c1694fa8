#include "game/play/LevelTimer.h"

namespace play {

LevelTimer::Tick LevelTimer::frame(int& seconds, double drawN, int fps) {
    Tick tick;
    if (seconds <= 0) return tick;
    counter_ += static_cast<int>(drawN);
    if (counter_ < fps) return tick;
    // An excess is dropped: the next second starts afresh.
    counter_ = 0;
    tick.second = true;
    tick.warning = seconds < warningBelow;
    --seconds;
    tick.timeUp = seconds == 0;
    return tick;
}

}  // namespace play
