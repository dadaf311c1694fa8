// A frame-animated image: a list of textures shown one after another at a frame rate, once or looping.
// It moves only while it is on an animation clock (clock.add(clip)) and playing.
#pragma once

#include <vector>

#include "engine/animation/Animatable.h"
#include "engine/display/Image.h"

namespace engine {

class Clip : public Image, public animation::Animatable {
public:
    // All frames last 1 / fps seconds. At least one frame is needed; an empty list shows nothing.
    Clip(std::vector<Texture> frames, double fps);

    int numFrames() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return current_; }
    void setCurrentFrame(int frame);
    double fps() const { return fps_; }
    // A frame of its own length (the first portal frame lasts longer).
    void setFrameDuration(int frame, double seconds);
    double totalTime() const;

    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    void play() { playing_ = true; }
    void pause() { playing_ = false; }
    // Pauses and goes back to the first frame.
    void stop();
    bool playing() const { return playing_; }
    // A clip that does not loop is complete once it has shown its last frame for its duration; it then
    // dispatches Complete once (remove it in the listener if it is done for).
    bool complete() const { return complete_; }

    void advance(double seconds) override;
    bool finished() const override { return false; }

private:
    void show(int frame);

    std::vector<Texture> frames_;
    std::vector<double> durations_;
    double fps_, time_ = 0;
    int current_ = 0;
    bool loop_ = true, playing_ = true, complete_ = false;
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace engine
