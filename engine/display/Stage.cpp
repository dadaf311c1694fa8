/*
 * Handles the stage's side of resizing, the frame event and hit testing. enterFrame first gathers
 * the listeners in a depth-first walk and dispatches only afterwards, so a handler that adds or
 * removes children cannot upset the walk. The list owns its objects, which keeps one removed by an
 * earlier handler alive until the loop has passed it.
 */
#include "engine/display/Stage.h"

namespace engine {

Stage::Stage(float width, float height, uint32_t color)
    : width_(width), height_(height), color_(color), touches_(*this) {}

void Stage::setSize(float width, float height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    changed_ = true;
    Event e(EventType::Resize, false);
    e.target = this;
    dispatchHere(e);
}

void Stage::enterFrame(double passedTime) {
    frameListeners_.clear();
    collectFrameListeners(std::static_pointer_cast<DisplayObject>(shared_from_this()));
    for (size_t i = 0; i < frameListeners_.size(); ++i) {
        auto& o = frameListeners_[i];
        if (o.get() != this && o->stage() != this) continue;  // taken off by an earlier handler
        Event e(EventType::EnterFrame, false);
        e.target = o.get();
        e.passedTime = passedTime;
        o->dispatchHere(e);
    }
    // Releases the shared pointers now, so a removed object need not live on until the next frame.
    frameListeners_.clear();
}

void Stage::collectFrameListeners(const DisplayPtr& object) {
    if (object->hasListener(EventType::EnterFrame)) frameListeners_.push_back(object);
    if (auto* c = dynamic_cast<Container*>(object.get()))
        for (auto& child : c->children()) collectFrameListeners(child);
}

DisplayPtr Stage::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (auto hit = Container::hitTest(local)) return hit;
    return shared_from_this();
}

}  // namespace engine
