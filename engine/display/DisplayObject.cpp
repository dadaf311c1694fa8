/*
 * Holds the placement, look, parent link and listeners that drawn objects share. Most setters
 * write through assign and, on a real difference, call changed(), which climbs to the root and
 * notifies it. Matrices are not stored: transformationMatrix builds one from the fields on
 * request, and bounds, hit tests and point conversions combine those along the parents. Listeners
 * sit in one list that may be altered while it is being run, so removal only empties an entry and
 * the list is swept when no dispatch is under way.
 */
#include "engine/display/DisplayObject.h"

#include <cmath>
#include <exception>

#include "engine/display/Assign.h"
#include "engine/display/Container.h"
#include "engine/display/Filter.h"
#include "engine/display/Stage.h"
#include "platform/Log.h"

namespace engine {

// Handles from listen check this flag, so one dropped from here on does not reach into a dying
// object.
DisplayObject::~DisplayObject() {
    *alive_ = false;
    if (filter_ && filter_->owner() == this) filter_->setOwner(nullptr);
}

void DisplayObject::setX(float v) {
    if (assign(x_, v)) changed();
}
void DisplayObject::setY(float v) {
    if (assign(y_, v)) changed();
}
void DisplayObject::setPivotX(float v) {
    if (assign(pivotX_, v)) changed();
}
void DisplayObject::setPivotY(float v) {
    if (assign(pivotY_, v)) changed();
}
void DisplayObject::setScaleX(float v) {
    if (assign(scaleX_, v)) changed();
}
void DisplayObject::setScaleY(float v) {
    if (assign(scaleY_, v)) changed();
}
void DisplayObject::setRotation(float v) {
    if (assign(rotation_, v)) changed();
}
void DisplayObject::setAlpha(float v) {
    if (assign(alpha_, v)) changed();
}
void DisplayObject::setVisible(bool v) {
    if (assign(visible_, v)) changed();
}
void DisplayObject::setBlendMode(BlendMode v) {
    if (assign(blend_, v)) changed();
}

// Being touchable does not alter the picture, so no new frame is asked for.
void DisplayObject::setTouchable(bool v) {
    touchable_ = v;
}
void DisplayObject::setPosition(float x, float y) {
    setX(x);
    setY(y);
}
void DisplayObject::setPivot(float x, float y) {
    setPivotX(x);
    setPivotY(y);
}
void DisplayObject::setScale(float v) {
    setScaleX(v);
    setScaleY(v);
}
// x and y stay as they are, so the object shifts in its parent unless the pivot was already at the
// centre.
void DisplayObject::centrePivot() {
    Rect b = boundsIn({});
    setPivot(b.x + b.width / 2, b.y + b.height / 2);
}

float DisplayObject::width() const {
    return bounds().width;
}
float DisplayObject::height() const {
    return bounds().height;
}

void DisplayObject::setWidth(float w) {
    // At scale 0 the width measures 0 whatever the content, so 1 is used for measuring.
    if (scaleX_ == 0) scaleX_ = 1;
    float actual = width();
    // Scales by the ratio: at scale 2 and 100 wide, asking for 50 gives scale 1. An object without
    // width has no ratio and is left alone.
    if (actual != 0) setScaleX(scaleX_ * w / actual);
}

void DisplayObject::setHeight(float h) {
    if (scaleY_ == 0) scaleY_ = 1;
    float actual = height();
    if (actual != 0) setScaleY(scaleY_ * h / actual);
}

void DisplayObject::setFilter(std::shared_ptr<Filter> filter) {
    if (filter_ == filter) return;
    // A filter since given to another object names that one as owner, and this object must not
    // clear it.
    if (filter_ && filter_->owner() == this) filter_->setOwner(nullptr);
    filter_ = std::move(filter);
    if (filter_) filter_->setOwner(this);
    changed();
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    if (mask_ == mask) return;
    mask_ = std::move(mask);
    changed();
}

float DisplayObject::property(Property p) const {
    switch (p) {
        case Property::X: return x_;
        case Property::Y: return y_;
        case Property::PivotX: return pivotX_;
        case Property::PivotY: return pivotY_;
        case Property::ScaleX:
        // Scale reads the horizontal scale only, while writing it sets both.
        case Property::Scale: return scaleX_;
        case Property::ScaleY: return scaleY_;
        case Property::Rotation: return rotation_;
        case Property::Alpha: return alpha_;
        case Property::Width: return width();
        case Property::Height: return height();
        default: return 0;
    }
}

void DisplayObject::setProperty(Property p, float v) {
    switch (p) {
        case Property::X: setX(v); break;
        case Property::Y: setY(v); break;
        case Property::PivotX: setPivotX(v); break;
        case Property::PivotY: setPivotY(v); break;
        case Property::ScaleX: setScaleX(v); break;
        case Property::ScaleY: setScaleY(v); break;
        case Property::Scale: setScale(v); break;
        case Property::Rotation: setRotation(v); break;
        case Property::Alpha: setAlpha(v); break;
        case Property::Width: setWidth(v); break;
        case Property::Height: setHeight(v); break;
        default: break;
    }
}

Matrix DisplayObject::transformationMatrix() const {
    Matrix m;
    if (rotation_ == 0) {
        m = {scaleX_, 0, 0, scaleY_, 0, 0};
    } else {
        float c = std::cos(rotation_), s = std::sin(rotation_);
        m = {c * scaleX_, s * scaleX_, -s * scaleY_, c * scaleY_, 0, 0};
    }
    // The translation is chosen so that the pivot lands on (x, y): with x 100, pivot 20, scale 2
    // and no rotation, tx is 100 - 40 = 60, and 20 * 2 + 60 is 100 again.
    m.tx = x_ - (m.a * pivotX_ + m.c * pivotY_);
    m.ty = y_ - (m.b * pivotX_ + m.d * pivotY_);
    return m;
}

// Climbs towards the root, gathering matrices, and stops early when `space` is this object or an
// ancestor. For any other space it goes up to the root and back down through the inverse of that
// space's own matrix.
Matrix DisplayObject::matrixTo(const DisplayObject* space) const {
    Matrix toRoot;
    for (const DisplayObject* o = this; o; o = o->parentObject()) {
        if (o == space) return toRoot;
        toRoot = o->transformationMatrix().after(toRoot);
    }
    if (!space) return toRoot;
    return space->matrixTo(nullptr).inverted().after(toRoot);
}

const DisplayObject* DisplayObject::outermostInDepth() const {
    const DisplayObject* found = nullptr;
    for (const DisplayObject* o = this; o; o = o->parentObject())
        if (o->is3D()) found = o;
    return found;
}

Point DisplayObject::toParent(Point local) const {
    return transformationMatrix().apply(local);
}
bool DisplayObject::fromParent(Point inParent, Point& local) const {
    local = transformationMatrix().inverted().apply(inParent);
    return true;
}

// A perspective cannot be put into the flat matrices, so the way is split: flat up to the turned
// container, through its toParent, then on from its parent. As that container is the outermost
// one, the recursion takes the flat branch at once.
Point DisplayObject::localToGlobal(Point local) const {
    const DisplayObject* turned = outermostInDepth();
    if (!turned) return matrixTo(nullptr).apply(local);
    const Point inPlane = turned == this ? local : matrixTo(turned).apply(local);
    const Point inParent = turned->toParent(inPlane);
    const DisplayObject* parent = turned->parentObject();
    return parent ? parent->localToGlobal(inParent) : inParent;
}

Point DisplayObject::globalToLocal(Point global) const {
    const DisplayObject* turned = outermostInDepth();
    if (!turned) return matrixTo(nullptr).inverted().apply(global);
    // The same steps as localToGlobal in reverse: down to the turned container's parent, through
    // the perspective into its plane, then flat to this object.
    const DisplayObject* parent = turned->parentObject();
    Point inPlane;
    // Seen edge-on, the plane shows no point: the flat placement is the best answer left.
    if (!turned->fromParent(parent ? parent->globalToLocal(global) : global, inPlane))
        return matrixTo(nullptr).inverted().apply(global);
    return turned == this ? inPlane : matrixTo(turned).inverted().apply(inPlane);
}

Rect DisplayObject::bounds(const DisplayObject* space) const {
    return boundsIn(matrixTo(space));
}
Rect DisplayObject::boundsIn(const Matrix& toSpace) const {
    return toSpace.applyBounds(localBounds());
}

DisplayPtr DisplayObject::hitTest(Point local) {
    if (!visible_ || !touchable_) return nullptr;
    if (!localBounds().contains(local)) return nullptr;
    if (mask_ && !mask_->hitTestParent(transformationMatrix().apply(local))) return nullptr;
    return shared_from_this();
}

DisplayPtr DisplayObject::hitTestParent(Point inParent) {
    return hitTest(transformationMatrix().inverted().apply(inParent));
}

DisplayObject* DisplayObject::parentObject() const {
    return parent_;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    // Gives null when the topmost ancestor is not a Stage, which is how an object off stage is
    // told apart.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(o));
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

void DisplayObject::dispose() {
    // Entries are emptied rather than erased because dispose may be called from a listener, while
    // dispatchHere is still stepping through the list by index.
    for (auto& e : listeners_) e.listener = nullptr;
    if (!dispatching_) listeners_.clear();
    setFilter(nullptr);
    mask_ = nullptr;
}

void DisplayObject::on(EventType type, Listener listener) {
    // The function sits behind a shared pointer so that dispatchHere can keep it alive during its
    // own call.
    listeners_.push_back({type, nextListener_++, std::make_shared<Listener>(std::move(listener))});
}

void DisplayObject::off(EventType type) {
    for (auto& e : listeners_)
        if (e.type == type) e.listener = nullptr;
    if (!dispatching_) std::erase_if(listeners_, [](const Entry& e) { return !e.listener; });
}

platform::Handle DisplayObject::listen(EventType type, Listener listener) {
    // Read before on() uses up the number, so the handle removes exactly this listener and not
    // others of the same type.
    int id = nextListener_;
    on(type, std::move(listener));
    return platform::Handle([alive = std::weak_ptr<bool>(alive_), this, id] {
        auto a = alive.lock();
        if (a && *a) removeListener(id);
    });
}

void DisplayObject::removeListener(int id) {
    for (auto& e : listeners_)
        if (e.id == id) e.listener = nullptr;
    if (!dispatching_) std::erase_if(listeners_, [](const Entry& e) { return !e.listener; });
}

bool DisplayObject::hasListener(EventType type) const {
    for (auto& e : listeners_)
        if (e.type == type && e.listener) return true;
    return false;
}

void DisplayObject::dispatchHere(Event& event) {
    if (listeners_.empty()) return;
    auto keep = weak_from_this().lock();  // a listener may drop the last other reference
    event.currentTarget = this;
    ++dispatching_;
    // The count is taken once, so listeners added during this run first hear the next event.
    size_t count = listeners_.size();
    for (size_t i = 0; i < count && i < listeners_.size(); ++i) {
        if (listeners_[i].type != event.type || !listeners_[i].listener) continue;
        // This copy keeps the function alive when the listener removes itself; otherwise it would
        // be destroyed while running.
        auto listener = listeners_[i].listener;
        try {
            (*listener)(event);
        } catch (const std::exception& e) {
            platform::logError("event handler failed: {}", e.what());
            // A listener that throws does not bring down the caller, but it ends the event for the
            // listeners after it.
            event.stopImmediatePropagation();
        } catch (...) {
            platform::logError("event handler failed");
            event.stopImmediatePropagation();
        }
        if (event.stoppedNow()) break;
    }
    // Only the outermost of nested dispatches erases emptied entries. An inner one would shift the
    // indexes under the loop outside it.
    if (--dispatching_ == 0) std::erase_if(listeners_, [](const Entry& e) { return !e.listener; });
}

void DisplayObject::dispatch(Event& event) {
    event.target = this;
    if (!event.bubbles) {
        dispatchHere(event);
        return;
    }
    // The path is fixed before the first listener runs, so an object moved or removed by a
    // listener still passes the event to its former parents. The strong references keep them alive
    // meanwhile; an object not held by a shared pointer yields null and is skipped.
    std::vector<DisplayPtr> chain;
    for (DisplayObject* o = this; o; o = o->parentObject()) chain.push_back(o->weak_from_this().lock());
    for (auto& o : chain) {
        if (!o) continue;
        o->dispatchHere(event);
        if (event.stopped()) break;
    }
}

void DisplayObject::changed() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    o->noteChange();
}

void DisplayObject::paint(Painter&) const {}

void DisplayObject::setParent(Container* parent) {
    parent_ = parent;
}

// Reaches this object alone; Container extends it to the children. The event does not bubble,
// since each object in the subtree is sent its own.
void DisplayObject::broadcast(EventType type) {
    Event e(type, false);
    e.target = this;
    dispatchHere(e);
}

}  // namespace engine
