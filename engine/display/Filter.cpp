/*
 * Passes each change of resolution or cache through touched(), which raises the version and then
 * notifies the owner, if there is one.
 */
#include "engine/display/Filter.h"

#include <algorithm>

#include "engine/display/DisplayObject.h"

namespace engine {

void Filter::setResolution(float r) {
    r = std::clamp(r, 0.05f, 4.0f);
    // Compared after clamping, so asking for 10 while at 4 changes nothing.
    if (r == resolution_) return;
    resolution_ = r;
    touched();
}

void Filter::cache() {
    cached_ = true;
    touched();
}

void Filter::clearCache() {
    cached_ = false;
    touched();
}

void Filter::touched() {
    ++version_;
    if (owner_) owner_->changed();
}

}  // namespace engine
