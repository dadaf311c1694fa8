// The root of a display tree: its size, its background colour, whether anything changed since the last
// drawing, and the touches, keys and frame events that it hands down to the objects on it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/Container.h"
#include "engine/display/TouchProcessor.h"

namespace engine {

class Stage : public Container {
public:
    Stage(float width, float height, uint32_t color = 0x000000);

    float stageWidth() const { return width_; }
    float stageHeight() const { return height_; }
    // Sends Resize to the stage's listeners.
    void setSize(float width, float height);
    uint32_t color() const { return color_; }

    // Set by every change below; the engine draws a frame only when it is set, then clears it.
    bool hasChanged() const { return changed_; }
    void markChanged() const { changed_ = true; }
    void clearChanged() { changed_ = false; }

    TouchProcessor& touches() { return touches_; }
    // Sends EnterFrame to every object on the stage that listens, parents before children.
    void enterFrame(double passedTime);

    // Hit tests in stage coordinates; the stage itself answers when nothing else does.
    DisplayPtr hitTest(Point local) override;

protected:
    void noteChange() const override { changed_ = true; }

private:
    void collectFrameListeners(const DisplayPtr& object);

    float width_, height_;
    uint32_t color_;
    mutable bool changed_ = true;
    TouchProcessor touches_;
    std::vector<DisplayPtr> frameListeners_;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace engine
