/*
 * Keeps an ordered list of children that serves as drawing order and, read backwards, as hit
 * order. Adding and removing keep the list and the child's parent pointer in step, send the events
 * and mark the stage as changed. Those events run listeners that may alter the same list, so the
 * methods hold their own references and look positions up again afterwards.
 */
#include "engine/display/Container.h"

#include <algorithm>

#include "engine/render/Painter.h"
#include "platform/Log.h"

namespace engine {

// The children are let go before they are freed: a child's destructor may remove another object from this
// container, which must not meet a list that is being torn down.
Container::~Container() {
    std::vector<DisplayPtr> children = std::move(children_);
    children_.clear();
    for (auto& child : children) {
        // A child that is also held elsewhere lives on, and its plain parent pointer would dangle.
        if (child->parent() == this) child->setParent(nullptr);
    }
}

DisplayPtr Container::addChild(DisplayPtr child) {
    return addChildAt(std::move(child), numChildren());
}

DisplayPtr Container::addChildAt(DisplayPtr child, int index) {
    if (!child) return child;
    // A loop in the tree would make the walks up the parents endless.
    if (auto* c = dynamic_cast<Container*>(child.get()); c && c->contains(this)) {
        platform::logWarning("a container cannot hold itself or an ancestor");
        return child;
    }
    // Within the same parent this is only a reorder, without Added or Removed events. addChild
    // passes the count as index, one past the last place, hence the min.
    if (child->parent() == this) {
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return child;
    }
    child->removeFromParent();
    // Clamped only now, because listeners told of the removal from the old parent may have changed
    // this list.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->setParent(this);
    Event added(EventType::Added, false);
    added.target = child.get();
    child->dispatchHere(added);
    // An Added listener may have taken the child away again, in which case it is not told of the
    // stage.
    if (stage() && child->parent() == this) child->broadcast(EventType::AddedToStage);
    changed();
    return child;
}

DisplayPtr Container::removeChild(const DisplayObject* child) {
    int i = childIndex(child);
    return i < 0 ? nullptr : removeChildAt(i);
}

DisplayPtr Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    DisplayPtr child = children_[index];
    // Both events go out while the child is still in place, so listeners can still reach its
    // parent and stage.
    Event removed(EventType::Removed, false);
    removed.target = child.get();
    child->dispatchHere(removed);
    if (stage()) child->broadcast(EventType::RemovedFromStage);
    // The listeners may have moved it already.
    int now = childIndex(child.get());
    if (now >= 0) {
        children_.erase(children_.begin() + now);
        child->setParent(nullptr);
        changed();
    }
    return child;
}

void Container::removeChildren() {
    while (!children_.empty()) removeChildAt(numChildren() - 1);
}

DisplayPtr Container::childAt(int index) const {
    return index >= 0 && index < numChildren() ? children_[index] : nullptr;
}

int Container::childIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == child) return i;
    return -1;
}

// The index is the place the child ends up at: moving A to 2 in A B C gives B C A.
void Container::setChildIndex(const DisplayObject* child, int index) {
    int from = childIndex(child);
    if (from < 0) return;
    index = std::clamp(index, 0, numChildren() - 1);
    if (from == index) return;
    DisplayPtr keep = children_[from];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, keep);
    changed();
}

bool Container::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parentObject())
        if (o == this) return true;
    return false;
}

void Container::setClipRect(std::optional<Rect> rect) {
    clip_ = rect;
    changed();
}

Rect Container::boundsIn(const Matrix& toSpace) const {
    if (children_.empty()) {
        // An empty container is a point where it stands.
        Point p = toSpace.apply({0, 0});
        return {p.x, p.y, 0, 0};
    }
    Rect r;
    // Children are measured directly in the target space. Boxing them here first and turning that
    // box afterwards would give a larger rectangle.
    for (auto& c : children_) r = r.united(c->boundsIn(toSpace.after(c->transformationMatrix())));
    if (clip_) r = r.intersected(toSpace.applyBounds(*clip_));
    return r;
}

Rect Container::localBounds() const {
    return boundsIn({});
}

DisplayPtr Container::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (clip_ && !clip_->contains(local)) return nullptr;
    // The clip is in this container's coordinates, but the mask is in the parent's, so the point
    // is taken up one level.
    if (mask() && !mask()->hitTestParent(transformationMatrix().apply(local))) return nullptr;
    for (int i = numChildren() - 1; i >= 0; --i) {
        // A child's hit test may shorten the list during the pass.
        if (i >= numChildren()) continue;
        DisplayPtr child = children_[i];
        if (!child->visible() || !child->touchable()) continue;
        if (auto hit = child->hitTestParent(local)) return hit;
    }
    // A spot without a child is no hit: the container never returns itself.
    return nullptr;
}

void Container::dispose() {
    auto copy = children_;
    // Children are disposed before they are removed, so the listeners they had no longer hear the
    // Removed events.
    for (auto& c : copy) c->dispose();
    removeChildren();
    DisplayObject::dispose();
}

void Container::paint(Painter& painter) const {
    if (clip_) painter.pushClip(*clip_);
    for (auto& c : children_) painter.paintChild(*c);
    if (clip_) painter.popClip();
}

void Container::broadcast(EventType type) {
    DisplayObject::broadcast(type);
    // A child that a listener moves elsewhere during the pass fails the parent check and is left
    // out.
    auto copy = children_;
    for (auto& c : copy)
        if (c->parent() == this) c->broadcast(type);
}

}  // namespace engine
