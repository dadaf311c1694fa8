/*
 * Carries out a draw list on the GL context and returns the number of draws made. execute() builds
 * the GL objects on first use, uploads the vertices, pushes a frame for the whole picture and
 * passes the commands in order to run(), which keeps targets, clips and masks on the context's
 * frame stack. When the list's size differs from the output's, or the window has no stencil, that
 * frame is an offscreen picture copied to the window at the end. Each device carries a generation
 * number that ties GL names to the context they were made in.
 */
#include "engine/render/GlDevice.h"

#include <algorithm>

#include <GLES2/gl2.h>

#include "engine/assets/TextureSource.h"
#include "engine/render/FilterOutput.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlFilters.h"
#include "platform/Log.h"

namespace engine::render {

namespace {
// Unique across devices, so that a name of one context is never taken for one of another.
int nextGeneration() {
    static int generation = 0;
    return ++generation;
}
}  // namespace

struct GlDevice::Impl {
    GlContext gl;
    bool built = false, failed = false;
    GlContext::Frame popped;  // the picture of the last PopTarget, for the filter that follows
    bool hasPopped = false, writingMask = false;
    int draws = 0, outputHeight = 0;

    void run(const DrawList& list, const Command& c);
    void replayMask(const DrawList& list, const Command& pop);
    void deleteDead();
};

GlDevice::GlDevice() : impl_(std::make_unique<Impl>()), generation_(nextGeneration()) {
    impl_->gl.generation = generation_;
}

GlDevice::~GlDevice() {
    // Deletes GL objects, so the context has to be current when a built device is destroyed.
    if (impl_->built) impl_->gl.release();
}

bool GlDevice::ready(std::string& error) {
    if (impl_->built) return true;
    // A failed build is remembered, so it is not tried again on every frame; forget() clears the
    // mark.
    if (impl_->failed) {
        error = "the GL shaders failed before";
        return false;
    }
    if (!impl_->gl.build(error)) {
        impl_->failed = true;
        return false;
    }
    if (!impl_->gl.drawableHasStencil()) platform::logInfo("the drawable has no stencil: frames go through a picture");
    impl_->built = true;
    return true;
}

void GlDevice::forget() {
    // Drops the old names without calling release(), then takes a new generation, so textures and
    // kept pictures recorded under the old one no longer match.
    impl_ = std::make_unique<Impl>();
    generation_ = nextGeneration();
    impl_->gl.generation = generation_;
}

void GlDevice::Impl::deleteDead() {
    for (auto& d : TextureSource::takeDead())
        if (d.generation == gl.generation) glDeleteTextures(1, &d.glName);
    for (auto& d : FilterOutput::takeDead())
        if (d.generation == gl.generation) glDeleteTextures(1, &d.texture);
}

int GlDevice::execute(const DrawList& list) {
    std::string error;
    if (list.width <= 0 || list.height <= 0 || !ready(error)) return 0;
    Impl& d = *impl_;
    GlContext& gl = d.gl;
    d.deleteDead();
    d.draws = 0;
    d.writingMask = false;
    gl.uploadVertices(list.vertices);
    int outW = list.outputWidth > 0 ? list.outputWidth : list.width;
    int outH = list.outputHeight > 0 ? list.outputHeight : list.height;
    // Kept for readPixels(), which needs it to turn rows counted from the top into GL's.
    d.outputHeight = outH;
    // Drawn larger to smooth edges, or through a picture when the drawable cannot hold masks.
    bool offscreen = outW != list.width || outH != list.height || !gl.drawableHasStencil();
    GlContext::Frame screen;
    screen.area = {0, 0, float(list.width), float(list.height)};
    screen.target =
        offscreen ? gl.acquire(list.width, list.height) : GlContext::Target{0, 0, 0, list.width, list.height};
    gl.pushFrame(screen);
    gl.clear(list.clearColor, 1);
    for (const Command& c : list.commands) d.run(list, c);
    // This is the screen's frame only if each PushTarget in the list had its PopTarget.
    GlContext::Frame drawn = gl.popFrame();
    if (offscreen) {
        GlContext::Frame window;
        // The area stays in the list's pixels while the target has the output's, so the copy is
        // scaled: a 1600 by 1200 list fills an 800 by 600 window.
        window.area = screen.area;
        window.target = {0, 0, 0, outW, outH};
        gl.pushFrame(window);
        // Without blending, the copy replaces whatever the window held.
        drawCopy(gl, drawn.target.texture, window.area, 1, BlendMode::None);
        gl.popFrame();
        gl.recycle(drawn.target);
        ++d.draws;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    return d.draws;
}

void GlDevice::Impl::run(const DrawList& list, const Command& c) {
    using Kind = Command::Kind;
    switch (c.kind) {
        case Kind::Draw:
            if (unsigned t = c.source ? gl.texture(*c.source) : 0)
                draws += gl.drawQuads(c.first, c.count, t, c.blend, writingMask);
            break;
        case Kind::PushTarget: {
            GlContext::Frame f;
            f.area = c.area;
            f.scale = c.scale;
            f.target = gl.acquire(GlContext::pixels(c.area.width, c.scale), GlContext::pixels(c.area.height, c.scale));
            gl.pushFrame(std::move(f));
            // Needed because a reused picture still shows its last contents, in the stencil as
            // well.
            gl.clear(0, 0);
            break;
        }
        case Kind::PopTarget:
            // Only one popped picture is held, so one that no filter took goes back to the pool
            // here.
            if (hasPopped) gl.recycle(popped.target);
            // Popping has already bound the outer frame again, so the filter that follows draws
            // into that one.
            popped = gl.popFrame();
            hasPopped = true;
            break;
        case Kind::ApplyFilter:
            if (hasPopped && c.filter) draws += applyFilter(gl, c, popped);
            if (hasPopped) gl.recycle(popped.target);
            hasPopped = false;
            break;
        case Kind::DrawKept: {
            auto* kept = c.filter ? static_cast<FilterOutput*>(c.filter->renderState().get()) : nullptr;
            // A picture kept under an earlier context has another generation and is skipped.
            if (kept && kept->texture && kept->textureGeneration == gl.generation) {
                drawCopy(gl, kept->texture, c.area, c.alpha, c.blend);
                ++draws;
            }
            break;
        }
        case Kind::PushMask:
            // Raised before applyMask(), which looks for pixels at the level below the new one.
            ++gl.frame().maskLevel;
            writingMask = true;
            gl.applyMask(true);
            break;
        case Kind::MaskContent:
            writingMask = false;
            gl.applyMask(false);
            break;
        case Kind::PopMask: replayMask(list, c); break;
        case Kind::PushClip: {
            auto& clips = gl.frame().clips;
            // Stored already cut to the outer clip, so the innermost entry alone is enough for the
            // scissor: 50 to 150 inside 0 to 100 becomes 50 to 100.
            clips.push_back(clips.empty() ? c.area : c.area.intersected(clips.back()));
            gl.applyClip();
            break;
        }
        case Kind::PopClip:
            if (!gl.frame().clips.empty()) gl.frame().clips.pop_back();
            gl.applyClip();
            break;
    }
}

// The mask's own draws once more, lowering the stencil where they raised it.
void GlDevice::Impl::replayMask(const DrawList& list, const Command& pop) {
    gl.applyMask(true, true);
    // Makes the draws use the mask's alpha threshold again, so that they cover the same pixels as
    // when the mask was put up.
    writingMask = true;
    int end = std::min(pop.first + pop.count, int(list.commands.size()));
    for (int i = std::max(pop.first, 0); i < end; ++i) {
        const Command& c = list.commands[size_t(i)];
        // Clips are replayed along with the quads because they limited which pixels were raised.
        if (c.kind == Command::Kind::Draw || c.kind == Command::Kind::PushClip || c.kind == Command::Kind::PopClip) {
            run(list, c);
        }
    }
    writingMask = false;
    auto& level = gl.frame().maskLevel;
    // Lowered only after the replay, whose stencil test looks for the level being removed.
    level = std::max(level - 1, 0);
    gl.applyMask(false);
}

std::vector<uint8_t> GlDevice::readPixels(int x, int y, int width, int height) const {
    std::vector<uint8_t> rows(size_t(std::max(width, 0)) * size_t(std::max(height, 0)) * 4);
    // A zero or negative size, or a device not yet built, gives an empty result.
    if (rows.empty() || !impl_->built) return {};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // With an output 600 high, 20 rows from y 10 start at GL row 570.
    glReadPixels(x, impl_->outputHeight - y - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL counts rows from the bottom.
    size_t stride = size_t(width) * 4;
    // Swaps rows from the outside in, turning the picture the right way up; the middle row of an
    // odd height stays put.
    for (int r = 0; r < height / 2; ++r)
        std::swap_ranges(rows.begin() + long(r * stride), rows.begin() + long((r + 1) * stride),
                         rows.begin() + long((height - 1 - r) * stride));
    return rows;
}

}  // namespace engine::render
