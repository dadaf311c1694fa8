#include "engine/display/Touch.h"

#include "engine/display/DisplayObject.h"

namespace engine {

Point Touch::location(const DisplayObject& space) const {
    return space.globalToLocal(global);
}
Point Touch::previousLocation(const DisplayObject& space) const {
    return space.globalToLocal(previousGlobal);
}
Point Touch::movement(const DisplayObject& space) const {
    // Both ends mapped: in a plane turned in depth the same movement on screen covers more of it further back.
    return location(space) - previousLocation(space);
}

bool Touch::isOn(const DisplayObject* object) const {
    auto t = target.lock();
    for (const DisplayObject* o = t.get(); o; o = o->parentObject())
        if (o == object) return true;
    return false;
}

}  // namespace engine
