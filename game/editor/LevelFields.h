// The header of the level being edited as the editor holds it: type, version, colours, moves, the three
// goals and the star scores, read when the editor opens and stored by the save; the rules by which keys,
// taps and painting change them; and the flags that tell the panels which number to redraw.
#pragma once

#include <array>

#include "game/levels/LevelArray.h"
#include "game/levels/LevelHeader.h"

namespace editor {

struct Redraw {
    std::array<bool, 3> goals{};
    bool moves = false, types = false;
};

class LevelFields {
public:
    static constexpr int fewestColours = 3, mostColours = 6;
    static constexpr int scoreStep = 100;  // goal 1 counts by this from 100 on

    // Reads slots 0 to 13 as they stand (older fish codes renamed) and the size from 14 and 15; a score
    // level shows goal 1 as the score goal.
    void read(const levels::LevelArray& level);
    // Reads the header of the working array and brings an array of the older form to the current one in
    // place (its 9 x 9 size inserted after the 14th value).
    void open(levels::LevelArray& level);

    // The arrow keys and taps.
    void changeMoves(int d);
    void changeColours(int d);
    void changeGoalType(size_t goal, int d);
    void changeGoalAmount(size_t goal, int d);
    // Painting recounts the first goal of a type; false when no goal has it.
    bool recount(int type, int amount);

    levels::LevelHeader header;  // the level type as read; goal 1 of type 20 on a score level
    int openedVersion = 1;
    bool hasGoal1 = true;  // false when the level opened without goal 1: it stays unset
    Redraw redraw;
};

}  // namespace editor
