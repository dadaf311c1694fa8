// The goals of a level as both saves store them (the editor's, and the level scene's developer save): the
// level type they give, empty goals cleared, and the rest moved up so that no goal follows a gap.
#pragma once

#include "game/levels/LevelHeader.h"

namespace levels {

// Normalises `header.goals` and sets `header.levelType` for storing. A goal of type 20 (reach a score) in
// slot 1 makes a score level whose goal 1 is colour 1 with the score as its amount; a score goal in slot 2
// or 3 gets the amount 1. The type read (`header.levelType` on entry) keeps a timed level timed. Returns
// false when no goal is left, and then the level is not to be stored with these goals.
bool normaliseGoals(LevelHeader& header);

// The same for a level as the level scene holds it: a score level there has goal 1 of colour 1 whose
// amount is the score to reach, and it stays a score level.
bool normalisePlayedGoals(LevelHeader& header);

}  // namespace levels
