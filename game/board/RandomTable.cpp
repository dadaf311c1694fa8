/*
 * Steps the seeded generator and hands out the stored numbers in turn; draw has to run before
 * take.
 */
#include "game/board/RandomTable.h"

#include <cmath>

namespace board {

namespace {
constexpr double modulus = 2147483647.0;
constexpr double multiplier = 1220703125.0;
constexpr double addend = 7.0;
}  // namespace

double Random::next() {
    const double product = multiplier * static_cast<double>(val_);
    const double sum = product + addend;
    // The addend keeps seed 0 from sticking at zero: its first state is 7.
    val_ = static_cast<uint32_t>(std::fmod(sum, modulus));
    return val_ / modulus;
}

void RandomTable::draw(int32_t seed) {
    if (drawn()) return;
    Random random(seed);
    values_.resize(size);
    for (double& value : values_) value = random.next();
}

double RandomTable::take() {
    if (index_ < 0 || index_ >= size) index_ = 0;
    return values_[index_++];
}

// Values below 0.25 give -1, those from 0.75 give 1, and the half between gives 0.
int RandomTable::comparison() {
    // r × 2 rounded with halves up, minus 1.
    return static_cast<int>(std::floor(take() * 2 + 0.5)) - 1;
}

}  // namespace board
