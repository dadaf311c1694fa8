// When the frames of a window fall due: on a steady grid at the set rate, so that the rate holds on average
// whatever the jitter of waking up, but after a stall the grid starts afresh rather than catching up in a burst.
#pragma once

namespace platform {

class FramePacer {
public:
    // A frame begins at `now` with the rate `fps`; returns when the next one is due.
    double frameBegins(double now, double fps);
    double due() const { return due_; }

private:
    double due_ = 0, fps_ = 0;
};

}  // namespace platform
