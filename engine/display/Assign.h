// Setting a value only when it differs, so that a still scene draws no frame and a filter keeps its picture.
#pragma once

namespace engine {

// True when `member` took a new value.
template <typename T, typename U>
bool assign(T& member, const U& value) {
    if (member == value) return false;
    member = value;
    return true;
}

}  // namespace engine
