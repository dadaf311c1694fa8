// A display object that holds others, drawn in order: the last child lies on top.
//
// Children may be added and removed from any handler, also while the container is being drawn, hit-tested
// or dispatched to: the current pass goes on over the children it started with.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

class Container : public DisplayObject {
public:
    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container() override;
    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<DisplayPtr>& children() const { return children_; }
    // Adds on top; a child that has a parent is taken from it first. Returns the child.
    DisplayPtr addChild(DisplayPtr child);
    DisplayPtr addChildAt(DisplayPtr child, int index);
    template <typename T>
    std::shared_ptr<T> add(std::shared_ptr<T> child) {
        addChild(child);
        return child;
    }
    // Null when `child` is not a child.
    DisplayPtr removeChild(const DisplayObject* child);
    DisplayPtr removeChildAt(int index);
    void removeChildren();
    // Null outside the range.
    DisplayPtr childAt(int index) const;
    // -1 when `child` is not a child.
    int childIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    // Whether `object` is this container or lies anywhere below it.
    bool contains(const DisplayObject* object) const;

    // Only the part inside this rectangle (the container's own coordinates) is drawn and touched.
    void setClipRect(std::optional<Rect> rect);

    Rect localBounds() const override;
    DisplayPtr hitTest(Point local) override;
    void dispose() override;
    void paint(Painter& painter) const override;

protected:
    void broadcast(EventType type) override;
    Rect boundsIn(const Matrix& toSpace) const override;

private:
    std::vector<DisplayPtr> children_;
    std::optional<Rect> clip_;
};

using ContainerPtr = std::shared_ptr<Container>;

}  // namespace engine
