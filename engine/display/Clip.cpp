/*
 * Plays a list of textures by letting elapsed time use up the frames' durations. time_ counts only
 * the time spent in the current frame; setCurrentFrame and stop clear it together with complete_,
 * without which a finished clip would not run again.
 */
#include "engine/display/Clip.h"

#include <algorithm>
#include <numeric>

namespace engine {

Clip::Clip(std::vector<Texture> frames, double fps)
    : Image(frames.empty() ? Texture() : frames.front()),
      frames_(std::move(frames)),
      durations_(frames_.size(), fps > 0 ? 1 / fps : 0),
      fps_(fps) {}

void Clip::setCurrentFrame(int frame) {
    if (frames_.empty()) return;
    time_ = 0;
    complete_ = false;
    show(std::clamp(frame, 0, numFrames() - 1));
}

void Clip::setFrameDuration(int frame, double seconds) {
    if (frame >= 0 && frame < numFrames()) durations_[frame] = std::max(0.0, seconds);
}

double Clip::totalTime() const {
    return std::accumulate(durations_.begin(), durations_.end(), 0.0);
}

void Clip::stop() {
    playing_ = false;
    complete_ = false;
    time_ = 0;
    if (!frames_.empty()) show(0);
}

void Clip::advance(double seconds) {
    if (!playing_ || complete_ || frames_.empty() || seconds <= 0) return;
    time_ += seconds;
    int frame = current_;
    // A loop of frames without length would never end.
    if (totalTime() <= 0) return;
    // One call may pass several frames: with 0.1 s frames, 0.25 s from the start of frame 0 ends
    // on frame 2 with about 0.05 s carried over.
    while (time_ >= durations_[frame]) {
        time_ -= durations_[frame];
        if (frame + 1 < numFrames()) {
            ++frame;
        } else if (loop_) {
            frame = 0;
        } else {
            time_ = 0;
            complete_ = true;
            break;
        }
    }
    show(frame);
    if (complete_) {
        // Sent last, so a listener may restart the clip without being overridden here.
        Event e(EventType::Complete, false);
        dispatch(e);
    }
}

void Clip::show(int frame) {
    current_ = frame;
    setTexture(frames_[frame]);
}

}  // namespace engine
