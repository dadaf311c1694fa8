// Turns a recipe into its sound: each layer rendered and mixed at its time, then the room added.
#pragma once

#include "tools/sound/GmSynth.h"
#include "tools/sound/Recipe.h"
#include "tools/sound/Signal.h"

namespace sound {

// `synth` plays the note layers; it may be null for a recipe that has none.
Signal renderEffect(const Recipe& recipe, GmSynth* synth);

bool needsSynth(const Recipe& recipe);

}  // namespace sound
