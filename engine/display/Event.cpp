#include "engine/display/Event.h"

#include "engine/display/Touch.h"

namespace engine {

namespace {
template <typename Match>
const Touch* first(const std::vector<Touch>* touches, Match match) {
    if (!touches) return nullptr;
    for (auto& t : *touches)
        if (match(t)) return &t;
    return nullptr;
}
template <typename Match>
int count(const std::vector<Touch>* touches, Match match) {
    int n = 0;
    if (touches)
        for (auto& t : *touches) n += match(t) ? 1 : 0;
    return n;
}
}  // namespace

const Touch* Event::touch(const DisplayObject* within) const {
    return first(touches, [&](const Touch& t) { return t.isOn(within); });
}
const Touch* Event::touch(const DisplayObject* within, TouchPhase phase) const {
    return first(touches, [&](const Touch& t) { return t.phase == phase && t.isOn(within); });
}
int Event::touchCount(const DisplayObject* within) const {
    return count(touches, [&](const Touch& t) { return t.isOn(within); });
}
int Event::touchCount(const DisplayObject* within, TouchPhase phase) const {
    return count(touches, [&](const Touch& t) { return t.phase == phase && t.isOn(within); });
}

}  // namespace engine
