/*
 * Holds the GL objects and state that drawing shares: index and vertex buffers, reusable offscreen
 * pictures and a stack of frames. build() must succeed before anything is drawn. The top frame
 * decides the framebuffer, viewport, scissor and stencil, and pushing or popping applies those of
 * the new top. Vertices are uploaded once per list and drawQuads() then draws ranges of them,
 * while drawPicture() uses a small buffer of its own. The bound program and the attribute pointers
 * are remembered to save GL calls, so code that changes them elsewhere must keep the records in
 * step.
 */
#include "engine/render/GlContext.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <GLES2/gl2.h>

#include "engine/assets/TextureSource.h"

namespace engine::render {

bool GlContext::build(std::string& error) {
    if (!programs.build(error)) return false;
    std::vector<uint16_t> indices(size_t(maxQuadsPerDraw) * 6);
    for (int q = 0; q < maxQuadsPerDraw; ++q) {
        // The last quad starts at vertex 65532 and ends at 65535, the highest a 16-bit index can
        // hold.
        uint16_t v = uint16_t(q * 4);
        uint16_t* i = &indices[size_t(q) * 6];
        // Two triangles, 0 1 2 and 1 3 2, over corners ordered top left, top right, bottom left,
        // bottom right.
        i[0] = v, i[1] = uint16_t(v + 1), i[2] = uint16_t(v + 2), i[3] = uint16_t(v + 1), i[4] = uint16_t(v + 3),
        i[5] = uint16_t(v + 2);
    }
    glGenBuffers(1, &indexBuffer_);
    // Stays bound from here on: the draw calls below rely on it and do not bind it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * 2), indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &pictureBuffer_);
    // GL answers for the framebuffer bound at this moment, so build() has to run while the
    // window's drawable is bound.
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits_);
    glEnableVertexAttribArray(attribPosition);
    glEnableVertexAttribArray(attribUv);
    glEnableVertexAttribArray(attribColor);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    return true;
}

void GlContext::release() {
    programs.release();
    for (unsigned* b : {&vertexBuffer_, &indexBuffer_, &pictureBuffer_})
        if (*b) glDeleteBuffers(1, b), *b = 0;
    // made_ lists the offscreen pictures in use as well as the free ones, so free_ needs clearing
    // but no deletes of its own.
    for (auto& t : made_) {
        glDeleteFramebuffers(1, &t.framebuffer);
        glDeleteTextures(1, &t.texture);
        glDeleteRenderbuffers(1, &t.stencil);
    }
    made_.clear();
    free_.clear();
}

unsigned GlContext::texture(TextureSource& source) {
    // Asked for by generation, so a name uploaded to an earlier context is not used in this one.
    if (unsigned name = source.glName(generation)) return name;
    // A picture parked while it was not drawn is decoded again now.
    if (!source.hasPixels() && !(source.parked() && source.unpark())) return 0;
    source.releaseFile();
    unsigned name = makeTexture(source.pixelWidth(), source.pixelHeight(), source.smooth(), source.pixels().data());
    source.uploaded(name, generation);
    return name;
}

unsigned GlContext::makeTexture(int width, int height, bool smooth, const void* rgba) {
    unsigned name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // OpenGL ES 2 samples textures whose sides are not powers of two only with clamped edges and
    // no mipmaps, which these settings respect.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return name;
}

int GlContext::pixels(float length, float scale) {
    // The small allowance keeps rounding noise from adding a pixel: 110.0004 gives 110, while
    // 110.2 gives 111. An empty length still gets one pixel, as a picture needs some size.
    return std::max(1, int(std::ceil(length * scale - 0.001f)));
}

GlContext::Target GlContext::acquire(int width, int height) {
    // Only a picture of exactly this size is reused, and it still holds its old contents. A new
    // one is left bound while a reused one is not, so callers go through pushFrame() before
    // drawing.
    auto fits = std::find_if(free_.begin(), free_.end(),
                             [&](const Target& t) { return t.width == width && t.height == height; });
    if (fits != free_.end()) {
        Target t = *fits;
        free_.erase(fits);
        return t;
    }
    Target t;
    t.width = width;
    t.height = height;
    t.texture = makeTexture(width, height, true, nullptr);
    glGenRenderbuffers(1, &t.stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, t.stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.stencil);
    made_.push_back(t);
    return t;
}

void GlContext::recycle(const Target& target) {
    // Framebuffer 0 is the window, which is not ours to pool or delete.
    if (!target.framebuffer) return;
    free_.push_back(target);
    // Pictures of sizes no longer asked for would pile up: keep the latest few.
    constexpr size_t keptFree = 8;
    while (free_.size() > keptFree) {
        Target old = free_.front();
        free_.erase(free_.begin());
        glDeleteFramebuffers(1, &old.framebuffer);
        glDeleteTextures(1, &old.texture);
        glDeleteRenderbuffers(1, &old.stencil);
        // Forgotten here too, or release() would delete the names a second time, when GL may have
        // given them to something else.
        std::erase_if(made_, [&](const Target& m) { return m.framebuffer == old.framebuffer; });
    }
}

void GlContext::pushFrame(Frame frame) {
    frames_.push_back(std::move(frame));
    bindFrame();
}

GlContext::Frame GlContext::popFrame() {
    // There must be a frame to pop. After the last one nothing is bound anew, so the GL state
    // stays that of the popped frame.
    Frame f = std::move(frames_.back());
    frames_.pop_back();
    if (!frames_.empty()) bindFrame();
    return f;
}

void GlContext::bindFrame() {
    // Clips and mask level belong to the frame: a new picture starts with none, and popping it
    // brings back those of the outer one.
    Frame& f = frame();
    glBindFramebuffer(GL_FRAMEBUFFER, f.target.framebuffer);
    glViewport(0, 0, f.target.width, f.target.height);
    applyClip();
    applyMask(false);
}

void GlContext::applyClip() {
    Frame& f = frame();
    if (f.clips.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& c = f.clips.back();
    // Device pixels to the picture's pixels, whose rows count from the bottom.
    int x0 = int(std::floor((c.x - f.area.x) * f.scale)), x1 = int(std::ceil((c.right() - f.area.x) * f.scale));
    // Edges round outwards so that partly covered pixels stay in.
    int y0 = int(std::floor((c.y - f.area.y) * f.scale)), y1 = int(std::ceil((c.bottom() - f.area.y) * f.scale));
    glEnable(GL_SCISSOR_TEST);
    // For a 50-pixel-high picture, a clip over rows 10 to 20 from the top becomes y 30, height 10.
    // Sizes are held at 0 because GL rejects negative ones.
    glScissor(x0, f.target.height - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

void GlContext::applyMask(bool writing, bool removing) {
    int level = frame().maskLevel;
    if (level == 0 && !writing) {
        glDisable(GL_STENCIL_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    if (writing) {
        // Adding a mask raises the pixels inside the one before; taking it away lowers them again.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        // The caller has already raised maskLevel. The first mask turns 0 into 1 and one nested in
        // it turns 1 into 2. A changed pixel no longer passes the test, so overlapping quads of
        // one mask count once.
        glStencilFunc(GL_EQUAL, removing ? level : level - 1, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, removing ? GL_DECR : GL_INCR);
    } else {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilFunc(GL_EQUAL, level, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
}

void GlContext::clear(uint32_t rgb, float alpha) {
    // glClear obeys the scissor and the colour mask, so both are opened to reach the whole
    // picture; the clip is put back at the end.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(float((rgb >> 16) & 0xff) / 255 * alpha, float((rgb >> 8) & 0xff) / 255 * alpha,
                 float(rgb & 0xff) / 255 * alpha, alpha);
    glClearStencil(0);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    applyClip();
}

void GlContext::uploadVertices(const std::vector<Vertex>& vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
    // Forces the attribute pointers to be set again before the next draw.
    boundChunk_ = -1;
}

void GlContext::bindQuadBuffer(int chunk) {
    if (boundChunk_ == chunk) return;
    glBindBuffer(GL_ARRAY_BUFFER, chunk == -2 ? pictureBuffer_ : vertexBuffer_);
    // Indices restart at 0 in each chunk, so the pointers move instead: chunk 1 begins at vertex
    // 65536.
    size_t base = chunk < 0 ? 0 : size_t(chunk) * maxQuadsPerDraw * 4 * sizeof(Vertex);
    auto at = [&](size_t offset) { return reinterpret_cast<const void*>(base + offset); };
    glVertexAttribPointer(attribPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, x)));
    glVertexAttribPointer(attribUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, u)));
    glVertexAttribPointer(attribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, rgba)));
    boundChunk_ = chunk;
}

void GlContext::useProgram(const GlProgram& program) {
    if (program_ != program.id) glUseProgram(program.id);
    program_ = program.id;
    Frame& f = frame();
    // Sent even when the program is unchanged, because the frame may have changed since. The
    // factors stretch the frame's area over the 2 units of clip space.
    glUniform4f(program.view, f.area.x, f.area.y, 2 / f.area.width, 2 / f.area.height);
}

void GlContext::setBlend(BlendMode blend) {
    if (blend == BlendMode::None) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Colours are premultiplied.
    glBlendFunc(GL_ONE, blend == BlendMode::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

int GlContext::drawQuads(int first, int count, unsigned texture, BlendMode blend, bool maskPass) {
    useProgram(programs.quads);
    // A mask pass writes no colour, so transparency has to shape it through this threshold; -1
    // lies below every alpha.
    glUniform1f(programs.quads.alphaTest, maskPass ? 0.5f : -1.0f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    setBlend(blend);
    int draws = 0;
    while (count > 0) {
        int chunk = first / maxQuadsPerDraw, within = first % maxQuadsPerDraw;
        // A range crossing a chunk border is split: 10 quads from 16380 become 4 in chunk 0 and 6
        // in chunk 1, two draws. An index offset is 12 bytes per quad, six indices of two bytes.
        int n = std::min(count, maxQuadsPerDraw - within);
        bindQuadBuffer(chunk);
        glDrawElements(GL_TRIANGLES, n * 6, GL_UNSIGNED_SHORT, reinterpret_cast<const void*>(size_t(within) * 12));
        first += n;
        count -= n;
        ++draws;
    }
    return draws;
}

void GlContext::drawPicture(unsigned texture, const Rect& area, BlendMode blend) {
    // v is 1 along the top edge because GL stores an offscreen picture's rows from the bottom up.
    Vertex v[4] = {{area.x, area.y, 1, 0, 1, 0xffffffff},
                   {area.right(), area.y, 1, 1, 1, 0xffffffff},
                   {area.x, area.bottom(), 1, 0, 0, 0xffffffff},
                   {area.right(), area.bottom(), 1, 1, 0, 0xffffffff}};
    glBindBuffer(GL_ARRAY_BUFFER, pictureBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof v, v, GL_STREAM_DRAW);
    boundChunk_ = -1;
    // Marks the picture buffer as current, so the next drawQuads() points the attributes back at
    // the uploaded vertices.
    bindQuadBuffer(-2);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    setBlend(blend);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace engine::render
