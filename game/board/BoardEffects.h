// What the board shows that is not the state of a piece or a fragment: frame clips, portal plays and
// the hint's floating number. The display side implements it; the rules run without one.
#pragma once

#include <string>

namespace board {

struct Portal;

struct ClipEvent {
    std::string frames;  // the prefix of the clip's frame names
    double x = 0, y = 0, scaleX = 1, scaleY = 1;
    double fps = 20;
    int firstFrame = 0;
    int lastFrame = -1;  // the last frame of the prefix that the clip has; -1 for all of them
    int heldFrame = -1;  // a frame shown for `heldSeconds` instead
    double heldSeconds = 0;
    bool additive = false;
    double rotation = 0;
    // A clip that slides while it plays (the eating fish): where to, and how long (ease-out).
    double toX = 0, toY = 0, toRotation = 0, slideSeconds = 0;
    // A clip that grows while it plays (a fish growing back): to what scale, after what, how long (elastic).
    double growToX = 0, growToY = 0, growDelay = 0, growSeconds = 0;
};

inline ClipEvent clipAt(std::string frames, double x, double y, double scale, double fps, int firstFrame = 0) {
    ClipEvent clip;
    clip.frames = std::move(frames);
    clip.x = x;
    clip.y = y;
    clip.scaleX = clip.scaleY = scale;
    clip.fps = fps;
    clip.firstFrame = firstFrame;
    return clip;
}

class BoardEffects {
public:
    virtual ~BoardEffects() = default;
    virtual void onClip(const ClipEvent&) {}
    virtual void onPortalPlay(const Portal&, int /*fromFrame*/) {}
    // Width of a picture in its own units, for effects placed relative to a piece's edge.
    virtual double pictureWidth(const std::string& /*texture*/) const { return 90; }
};

}  // namespace board
