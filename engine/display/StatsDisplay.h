// The statistics overlay: frames per second and draw calls of the last frame, in a small box of its own
// built-in digits (it needs no font file).
#pragma once

#include "engine/display/Container.h"

namespace engine {

class StatsDisplay : public Container {
public:
    StatsDisplay();
    // Called once a second or so by the engine.
    void update(double fps, int drawCalls);
    double fps() const { return fps_; }
    int drawCalls() const { return drawCalls_; }

private:
    void write(int row, const char* label, int value);
    double fps_ = 0;
    int drawCalls_ = 0;
};

}  // namespace engine
