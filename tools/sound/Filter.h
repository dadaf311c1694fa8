// A resonant filter whose cutoff may move on every sample without clicks or blowing up.
#pragma once

#include "tools/sound/Recipe.h"

namespace sound {

class Filter {
public:
    Filter(FilterKind kind, double q) : kind_(kind), damping_(1.0 / q) {}
    float process(float in, double cutoff);

private:
    FilterKind kind_;
    double damping_;
    double low_ = 0, band_ = 0;
};

}  // namespace sound
