// The GL state of one context as the device draws with it: programs, buffers, textures of sources, offscreen
// pictures, and the stack of pictures being drawn into with their clips and mask levels.
#pragma once

#include <string>
#include <vector>

#include "engine/display/BlendMode.h"
#include "engine/display/Geometry.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlPrograms.h"

namespace engine {
class TextureSource;
}

namespace engine::render {

class GlContext {
public:
    struct Target {
        unsigned framebuffer = 0, texture = 0, stencil = 0;  // 0: the window's drawable
        int width = 0, height = 0;                           // pixels
    };
    // A picture being drawn into: its place in device pixels and its pixels per device pixel.
    struct Frame {
        Target target;
        Rect area;
        float scale = 1;
        int maskLevel = 0;
        std::vector<Rect> clips;  // device pixels, innermost last
    };

    GlContext() = default;
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    bool build(std::string& error);
    // Deletes what the context made (while it still exists).
    void release();
    bool drawableHasStencil() const { return stencilBits_ > 0; }
    int generation = 0;

    // The GL texture of a source, uploaded when needed; 0 when it has no pixels to upload.
    unsigned texture(TextureSource& source);
    // A texture of RGBA rows as given (or undefined pixels for null), clamped at its edges.
    static unsigned makeTexture(int width, int height, bool smooth, const void* rgba);
    // An offscreen picture of at least this size, cleared by the caller.
    Target acquire(int width, int height);
    void recycle(const Target& target);
    // Pixels of a picture covering `area` at `scale`.
    static int pixels(float length, float scale);

    void pushFrame(Frame frame);
    Frame popFrame();
    Frame& frame() { return frames_.back(); }
    // Makes the top frame the one drawn into: framebuffer, viewport, clip and mask.
    void bindFrame();
    void applyClip();
    void applyMask(bool writing, bool removing = false);
    void clear(uint32_t rgb, float alpha);

    void uploadVertices(const std::vector<Vertex>& vertices);
    // Quads [first, first + count) of the uploaded vertices; returns the GL draws made.
    int drawQuads(int first, int count, unsigned texture, BlendMode blend, bool maskPass);
    // A picture over `area` (device pixels), read upside down as pictures drawn offscreen are, with the
    // program in use (its own uniforms set).
    void drawPicture(unsigned texture, const Rect& area, BlendMode blend);
    void useProgram(const GlProgram& program);
    void setBlend(BlendMode blend);

    GlPrograms programs;

private:
    void bindQuadBuffer(int chunk);

    unsigned vertexBuffer_ = 0, indexBuffer_ = 0, pictureBuffer_ = 0;
    int boundChunk_ = -1;  // which part of the vertices the attributes point at; -2 the picture buffer
    unsigned program_ = 0;
    int stencilBits_ = 0;
    std::vector<Target> free_, made_;
    std::vector<Frame> frames_;
};

// Quads per draw: 16-bit indices reach 65536 vertices.
constexpr int maxQuadsPerDraw = 16384;

}  // namespace engine::render
