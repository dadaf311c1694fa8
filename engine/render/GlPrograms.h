// The shader programs of the GL device: quads, the colour matrix, one direction of a blur, and a tinted or
// plain copy of a picture. Made together; all or none.
#pragma once

#include <string>

namespace engine::render {

// Attribute slots shared by every program.
constexpr unsigned attribPosition = 0, attribUv = 1, attribColor = 2;

struct GlProgram {
    unsigned id = 0;
    int view = -1, texture = -1;   // every program maps device pixels through `view` and samples `texture`
    int alphaTest = -1;            // quads: fragments below this opacity are dropped (masks)
    int matrix = -1, offset = -1;  // colour matrix
    int direction = -1, offsets = -1, weights = -1;  // blur
    int tint = -1, tinted = -1, alpha = -1;          // copy
};

struct GlPrograms {
    GlProgram quads, colorMatrix, blur, copy;

    // False with the compiler's message in `error`.
    bool build(std::string& error);
    // Deletes the programs (a live context only).
    void release();
};

// Taps of one blur pass: the centre weight, then pairs of texels read as one linear sample on each side.
constexpr int blurPairs = 6;

}  // namespace engine::render
