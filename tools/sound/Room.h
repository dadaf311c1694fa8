// A small stereo room for the effects, so that synthesised layers sit in the same space as the instruments.
#pragma once

#include "tools/sound/Signal.h"

namespace sound {

// Adds `wet` of the room to the sound and lengthens it by the room's ring.
void addRoom(Signal& signal, double wet);

}  // namespace sound
