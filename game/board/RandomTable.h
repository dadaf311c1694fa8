// The board's one source of chance: 5000 numbers drawn once per scene from a seeded generator, read in turn,
// so that a seed and a list of moves reproduce a play exactly.
#pragma once

#include <cstdint>
#include <vector>

namespace board {

// The seeded generator. Its step is computed in 64-bit reals exactly as the game always has: the rounding
// of the large product is part of the sequence, so integer arithmetic would give other numbers.
class Random {
public:
    explicit Random(int32_t seed) : val_(static_cast<uint32_t>(seed)) {}
    double next();
    uint32_t state() const { return val_; }

private:
    uint32_t val_;
};

class RandomTable {
public:
    static constexpr int size = 5000;
    // The read index is kept below this by the rules of the resolve loop and the random sorts.
    static constexpr int limit = 4000;

    // A table is drawn once; drawing again keeps the first table (as a scene does on a developer undo).
    void draw(int32_t seed);
    bool drawn() const { return !values_.empty(); }

    // The next value in [0, 1). Reading past the end wraps round to the start.
    double take();
    // Conversions of one value, as the readers apply them.
    int colour(int typesCounter) { return static_cast<int>(take() * typesCounter) + 1; }
    bool coin() { return take() > 0.5; }
    bool fishDrop() { return take() > 0.96; }
    int choice(int count) { return static_cast<int>(take() * count); }
    // -1, 0 or +1 for a random sort's comparator.
    int comparison();

    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }
    // At a locked sub-step: an index past the limit starts over.
    void wrapAtStep() {
        if (index_ > limit) index_ = 0;
    }
    // After a random sort: an index past the limit steps back by the limit.
    void wrapAfterSort() {
        if (index_ > limit) index_ -= limit;
    }

private:
    std::vector<double> values_;
    int index_ = 0;
};

}  // namespace board
