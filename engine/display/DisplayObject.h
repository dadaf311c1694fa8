// The base of everything drawn: place, turn, scale, pivot, opacity, blending, filter, mask, touches and listeners.
//
// Objects are shared (std::make_shared); a parent holds its children, anything else holds what it needs.
// Every setter marks the stage as changed, so that a frame in which nothing changed is not drawn.
// Listeners belong to the object they are registered on and die with it; `listen` instead gives a Handle
// that removes the listener when it is dropped, for owners that outlive or predate the object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/BlendMode.h"
#include "engine/display/Event.h"
#include "engine/display/Geometry.h"
#include "platform/Handle.h"

namespace engine {

class Container;
class Stage;
class Filter;
class Painter;

// What tweens animate. Sprite3D adds the 3D ones; other objects ignore those.
enum class Property {
    X,
    Y,
    PivotX,
    PivotY,
    ScaleX,
    ScaleY,
    Scale,
    Rotation,
    Alpha,
    Width,
    Height,
    RotationX,
    RotationY,
    Z
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    // Place in the parent.
    float x() const { return x_; }
    float y() const { return y_; }
    void setX(float x);
    void setY(float y);
    void setPosition(float x, float y);
    // The point of the object's own space that sits at (x, y) and that it turns and scales about.
    float pivotX() const { return pivotX_; }
    float pivotY() const { return pivotY_; }
    void setPivotX(float v);
    void setPivotY(float v);
    void setPivot(float x, float y);
    // Puts the pivot at the centre of the object's own bounds.
    void centrePivot();
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScaleX(float v);
    void setScaleY(float v);
    void setScale(float v);
    // Radians, clockwise (y points down).
    float rotation() const { return rotation_; }
    void setRotation(float radians);
    // 0 transparent to 1 opaque; multiplies down the tree. Values above 1 are kept (a tween may pass them).
    float alpha() const { return alpha_; }
    void setAlpha(float v);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    // An untouchable object and everything below it is passed over by hit tests.
    bool touchable() const { return touchable_; }
    void setTouchable(bool v);
    BlendMode blendMode() const { return blend_; }
    void setBlendMode(BlendMode mode);
    // The pointer shows a hand over this object or anything below it (buttons, pieces).
    bool useHandCursor() const { return handCursor_; }
    void setUseHandCursor(bool on) { handCursor_ = on; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Size in the parent's coordinates. Setting it scales the object (NineSlice and Quad resize instead).
    float width() const;
    float height() const;
    virtual void setWidth(float w);
    virtual void setHeight(float h);

    // Drawn through this filter; null for none. A filter serves one object at a time (it keeps its output).
    const std::shared_ptr<Filter>& filter() const { return filter_; }
    void setFilter(std::shared_ptr<Filter> filter);
    // Only the parts of this object covered by the mask's opaque pixels show. The mask is drawn in this
    // object's parent's coordinates and need not be on the display list.
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> mask);

    // For tweens: reads and writes a property by name.
    virtual float property(Property p) const;
    virtual void setProperty(Property p, float value);

    // The matrix from this object's space to its parent's.
    Matrix transformationMatrix() const;
    // From this object's space to `space`'s (null: the stage's, or the root's off stage).
    Matrix matrixTo(const DisplayObject* space) const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    // Bounds in the space of `space` (null: the stage's, or the root's off stage).
    Rect bounds(const DisplayObject* space) const;
    // Bounds in the parent's space (its own transform applied even without a parent).
    Rect bounds() const { return boundsIn(transformationMatrix()); }
    // The topmost visible, touchable object at `local` (this object's space), or null.
    virtual std::shared_ptr<DisplayObject> hitTest(Point local);

    Container* parent() const { return parent_; }
    DisplayObject* parentObject() const;
    // The stage this object is on, or null; the topmost ancestor.
    Stage* stage() const;
    void removeFromParent();
    // Drops listeners, filter, mask and (for containers) the children's; call when an object is done for.
    virtual void dispose();

    // Listeners owned by this object.
    void on(EventType type, Listener listener);
    void off(EventType type);
    // A listener that lives until the handle is dropped (or the object dies).
    platform::Handle listen(EventType type, Listener listener);
    bool hasListener(EventType type) const;
    // Runs the listeners for `event`, then (when it bubbles) those of the parents, unless stopped.
    void dispatch(Event& event);
    // Runs only this object's listeners.
    void dispatchHere(Event& event);

    // Marks the stage above (if any) as changed.
    void changed() const;

    // Drawing, for the painter; the base draws nothing.
    virtual void paint(Painter& painter) const;
    // Bounds in the object's own space.
    virtual Rect localBounds() const { return {}; }

protected:
    // Sprite3D turns its children in depth; the painter asks before composing matrices.
    virtual bool is3D() const { return false; }
    // Bounds after `toSpace`, the matrix from this object's space to the space asked for.
    virtual Rect boundsIn(const Matrix& toSpace) const;
    // Hit test of a point given in the parent's space.
    virtual std::shared_ptr<DisplayObject> hitTestParent(Point inParent);
    // A point of this object's space as it shows in the parent's, and back; a container turned in depth maps
    // through its perspective. False when no point of this object shows there (a plane seen edge-on).
    virtual Point toParent(Point local) const;
    virtual bool fromParent(Point inParent, Point& local) const;
    // The outermost container turned in depth that holds this object, or is it: the one perspective between it
    // and the stage, since within such a container everything is drawn flat in its plane. Null when none.
    const DisplayObject* outermostInDepth() const;
    // Told of a change below, on the root of the tree (the stage marks itself).
    virtual void noteChange() const {}
    friend class Container;
    friend class Painter;
    virtual void setParent(Container* parent);
    // Sends AddedToStage or RemovedFromStage through this subtree.
    virtual void broadcast(EventType type);

private:
    struct Entry {
        EventType type;
        int id;
        std::shared_ptr<Listener> listener;  // null once removed
    };
    void removeListener(int id);

    float x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true, touchable_ = true, handCursor_ = false;
    BlendMode blend_ = BlendMode::Auto;
    std::string name_;
    std::shared_ptr<Filter> filter_;
    std::shared_ptr<DisplayObject> mask_;
    Container* parent_ = nullptr;
    std::vector<Entry> listeners_;
    int nextListener_ = 1;
    int dispatching_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

using DisplayPtr = std::shared_ptr<DisplayObject>;

}  // namespace engine
