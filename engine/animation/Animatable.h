// Anything that an animation clock moves on each frame: tweens, delayed calls, clips, particle systems.
#pragma once

namespace engine::animation {

class Animatable {
public:
    virtual ~Animatable() = default;
    // Moves on by `seconds` of clock time (already multiplied by the time scale).
    virtual void advance(double seconds) = 0;
    // A finished animatable is dropped by its clock.
    virtual bool finished() const = 0;
};

}  // namespace engine::animation
