// The catalogue's mix counted over all its members (forms, types, goals, cell codes, blocks), each count
// beside the figure the catalogue is designed to stay near, so that a designer sees where the mix drifts.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "game/levels/Levels.h"

namespace levelstool {

struct TallyLine {
    std::string what;
    int count = 0;
    int aim = 0;
};

// Every tally of the catalogue's members, in a fixed order.
std::vector<TallyLine> tallyCatalogue(const levels::Levels& catalogue);

// A header, then one tab-separated row a tally: what, count, aim, and the count as a share of the aim.
void writeTally(std::ostream& out, const std::vector<TallyLine>& lines);

}  // namespace levelstool
