// The filters as GL passes: a colour matrix, a blur in passes each way, and a blurred, tinted, offset shadow.
#pragma once

#include "engine/display/BlendMode.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlContext.h"

namespace engine::render {

// Draws `source` (the popped picture of the filtered object) through the filter of `command` into the current
// frame, keeping the result when the command asks; returns the GL draws made.
int applyFilter(GlContext& gl, const Command& command, const GlContext::Frame& source);
// A picture drawn over `area` of the current frame.
void drawCopy(GlContext& gl, unsigned texture, const Rect& area, float alpha, BlendMode blend);

}  // namespace engine::render
