// Measures how fast the device really draws for 61 frames after each layout, and on a slow one lowers the
// frame rate while the board does more sub-steps per frame.
#pragma once

#include <optional>

namespace play {

class FrameRateProbe {
public:
    static constexpr int frames = 60;       // the decision comes on the call after these
    static constexpr int settledFrame = 2;  // the measure runs from this call to the decision
    static constexpr int fullRate = 60;

    struct Decision {
        int frameRate = fullRate;
        int drawN = 1;
        bool antiAliasingOff = false;
        bool denseDrawingOff = false;
        double measuredRate = fullRate;  // what the probe saw
        // Sub-steps of a game second: the frame rate times the sub-steps per frame.
        int fps() const { return frameRate * drawN; }
    };

    // Starts over: full rate, one sub-step a frame.
    void reset(double nowMs);
    // Counts a frame; the decision once the probe has seen enough of them.
    std::optional<Decision> frame(double nowMs);
    bool running() const { return running_; }

    // What a measured rate leads to.
    static Decision decide(double measuredRate);

private:
    bool running_ = false;
    int count_ = 0;
    double start_ = 0;
};

}  // namespace play
