// The one sort of the board: a stable merge sort whose order of comparisons is fixed here, so that a sort
// with a random comparator takes the same random values in every build and on every library.
#pragma once

#include <cstddef>
#include <vector>

namespace board {

// Sorts `items` by `compare(a, b)` returning a negative number when a goes first, 0 when equal, positive
// when b goes first. Equal items keep their order. `compare` may contradict itself.
template <typename T, typename Compare>
void stableSort(std::vector<T>& items, Compare compare) {
    const size_t n = items.size();
    if (n < 2) return;
    std::vector<T> buffer(items);
    // Bottom-up: runs of width 1, 2, 4 ... merged left to right, the left item winning ties.
    for (size_t width = 1; width < n; width *= 2) {
        for (size_t left = 0; left < n; left += 2 * width) {
            const size_t middle = std::min(left + width, n), right = std::min(left + 2 * width, n);
            size_t i = left, j = middle, out = left;
            while (i < middle && j < right) buffer[out++] = compare(items[j], items[i]) < 0 ? items[j++] : items[i++];
            while (i < middle) buffer[out++] = items[i++];
            while (j < right) buffer[out++] = items[j++];
        }
        items.swap(buffer);
    }
}

}  // namespace board
