// One frame's drawing as plain data: the vertices of every quad and the commands that draw them.
// The painter fills it; the GL device carries it out; without GL it is only counted.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/BlendMode.h"
#include "engine/display/Geometry.h"

namespace engine {

class TextureSource;
class Filter;

namespace render {

// x, y in device pixels; q the perspective divisor (1 when flat); u, v in the source; premultiplied colour.
struct Vertex {
    float x, y, q, u, v;
    uint32_t rgba;  // r in the lowest byte
};

struct Command {
    enum class Kind {
        Draw,         // quads [first, first + count) with `source` (null: untextured) and `blend`
        PushTarget,   // draw into a new offscreen picture of `area` (device pixels) at `scale`
        PopTarget,    // back to the previous picture
        ApplyFilter,  // draw the picture just popped through `filter` into the current one, `area` and `alpha`
        DrawKept,     // draw the kept output of `filter` at `area` with `alpha`
        PushMask,     // the quads that follow, up to MaskContent, shape the stencil (level `level`)
        MaskContent,  // what follows shows only inside the mask
        PopMask,      // commands [first, first + count) draw the mask again, to take it away
        PushClip,     // scissor to `area` (device pixels), within any outer clip
        PopClip,
    };
    Kind kind;
    int first = 0, count = 0;
    TextureSource* source = nullptr;
    BlendMode blend = BlendMode::Normal;
    Rect area;
    float scale = 1, alpha = 1;
    float pixelRatio = 1;  // device pixels per stage unit, for filter distances
    Filter* filter = nullptr;
    int level = 0;
    bool keep = false;  // ApplyFilter: also keep the output for DrawKept
};

struct DrawList {
    std::vector<Vertex> vertices;  // four per quad: top left, top right, bottom left, bottom right
    std::vector<Command> commands;
    int width = 0, height = 0;  // device pixels
    // The drawable's pixels: smaller than width × height when the frame is drawn larger to smooth edges.
    int outputWidth = 0, outputHeight = 0;
    uint32_t clearColor = 0;

    void clear() {
        vertices.clear();
        commands.clear();
    }
    int quads() const { return static_cast<int>(vertices.size() / 4); }
};

}  // namespace render
}  // namespace engine
