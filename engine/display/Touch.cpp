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
    // Through the inverse matrix without its translation: a movement does not depend on where it happens.
    Matrix m = space.matrixTo(nullptr).inverted();
    m.tx = m.ty = 0;
    return m.apply(global - previousGlobal);
}

bool Touch::isOn(const DisplayObject* object) const {
    auto t = target.lock();
    for (const DisplayObject* o = t.get(); o; o = o->parentObject())
        if (o == object) return true;
    return false;
}

}  // namespace engine
