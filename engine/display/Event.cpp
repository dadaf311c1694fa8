/*
 * Finds a touch in an event's list by scanning it in order and returning the first match.
 */
#include "engine/display/Event.h"

#include "engine/display/Touch.h"

namespace engine {

namespace {
template <typename Match>
const Touch* first(const std::vector<Touch>* touches, Match match) {
    // Events without touches leave the list null, which counts as no match.
    if (!touches) return nullptr;
    // By reference, since the returned pointer must point into the event's vector, not at a loop
    // copy.
    for (auto& t : *touches)
        if (match(t)) return &t;
    return nullptr;
}
}  // namespace

const Touch* Event::touch(const DisplayObject* within) const {
    return first(touches, [&](const Touch& t) { return t.isOn(within); });
}
const Touch* Event::touch(const DisplayObject* within, TouchPhase phase) const {
    return first(touches, [&](const Touch& t) { return t.phase == phase && t.isOn(within); });
}

}  // namespace engine
