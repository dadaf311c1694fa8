/*
 * Turns a filter command and the picture of its object into GL draws on the current frame.
 * applyFilter runs the filter straight into that frame or, when the command keeps its result, into
 * a texture held by the filter's state, which is then copied across. A blur is a chain of
 * one-direction passes, each reading what the one before wrote, so its temporaries return to the
 * context after the last draw that needs them. The draws are counted along the way and returned.
 */
#include "engine/render/GlFilters.h"

#include <array>
#include <cmath>
#include <vector>

#include <GLES2/gl2.h>

#include "engine/display/BlurFilter.h"
#include "engine/display/ColorMatrixFilter.h"
#include "engine/display/DropShadowFilter.h"
#include "engine/render/FilterOutput.h"

namespace engine::render {

namespace {

struct Kernel {
    // Distances in texels from the centre; the direction uniform set by blurPass turns them into
    // texture coordinates.
    std::array<float, blurPairs> offsets{};
    std::array<float, blurPairs + 1> weights{};
};

// A Gaussian of deviation `sigma` texels: the centre, then neighbouring texels in pairs, each pair read at
// the point between them that the linear filter weighs as the two would be.
Kernel kernel(float sigma) {
    // `sigma` must be above zero, or the centre weight becomes 0 / 0.
    constexpr int radius = blurPairs * 2;
    float g[radius + 1];
    float total = 0;
    for (int k = 0; k <= radius; ++k) {
        g[k] = std::exp(-float(k * k) / (2 * sigma * sigma));
        // Texels off the centre count twice, once for each side, so that all taps together weigh
        // one and a flat area keeps its brightness.
        total += k == 0 ? g[k] : 2 * g[k];
    }
    Kernel out;
    out.weights[0] = g[0] / total;
    for (int i = 0; i < blurPairs; ++i) {
        int a = 2 * i + 1, b = a + 1;
        float w = g[a] + g[b];
        out.weights[size_t(i) + 1] = w / total;
        // With sigma 2, texels 1 and 2 weigh about 0.88 and 0.61, so the pair is read at about
        // 1.41. For a small sigma the outer weights underflow to zero, and the fallback avoids
        // dividing by that.
        out.offsets[size_t(i)] = w > 0 ? (float(a) * g[a] + float(b) * g[b]) / w : float(a);
    }
    return out;
}

// The acquired target must be recycled once nothing reads it any more; blurInPasses lists it in
// `used` and runFilter hands it back.
GlContext::Frame temporary(GlContext& gl, const GlContext::Frame& like) {
    GlContext::Frame f;
    f.area = like.area;
    f.scale = like.scale;
    f.target = gl.acquire(like.target.width, like.target.height);
    return f;
}

void blurPass(GlContext& gl, unsigned texture, const GlContext::Frame& source, bool horizontal, float sigma,
              const Rect& area, float alpha, BlendMode blend) {
    const GlProgram& p = gl.programs.blur;
    gl.useProgram(p);
    Kernel k = kernel(sigma);
    // One texel along the blur's axis and nothing across it: a source 256 wide gives a step of
    // 1/256.
    glUniform2f(p.direction, horizontal ? 1.0f / float(source.target.width) : 0,
                horizontal ? 0 : 1.0f / float(source.target.height));
    glUniform1fv(p.offsets, blurPairs, k.offsets.data());
    glUniform1fv(p.weights, blurPairs + 1, k.weights.data());
    glUniform1f(p.alpha, alpha);
    gl.drawPicture(texture, area, blend);
}

// Runs the passes of a blur; the last draws into the current frame unless `intoFrame` is false, in which case
// the result stays in `left` (returned). Returns the texture that holds the blurred picture.
struct Blurred {
    // The source's own texture when no pass wrote a temporary, otherwise a temporary listed in
    // `used`.
    unsigned texture;
    int draws;
};
Blurred blurInPasses(GlContext& gl, const GlContext::Frame& source, BlurPlan h, BlurPlan v, bool intoFrame,
                     const Rect& area, float alpha, BlendMode blend, std::vector<GlContext::Frame>& used) {
    struct Step {
        bool horizontal;
        float sigma;
    };
    std::vector<Step> steps;
    for (int i = 0; i < h.passes; ++i) steps.push_back({true, h.sigma});
    for (int i = 0; i < v.passes; ++i) steps.push_back({false, v.sigma});
    unsigned current = source.target.texture;
    int draws = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (intoFrame && i + 1 == steps.size()) {
            blurPass(gl, current, source, steps[i].horizontal, steps[i].sigma, area, alpha, blend);
        } else {
            // A pass cannot read the texture it draws into, so it gets a target of its own. With
            // two passes across and one down, two temporaries are filled and the third draw lands
            // in the frame.
            GlContext::Frame t = temporary(gl, source);
            gl.pushFrame(t);
            gl.clear(0, 0);
            // Opacity and blend wait for the final draw; applied here as well, they would take
            // effect once per pass.
            blurPass(gl, current, source, steps[i].horizontal, steps[i].sigma, t.area, 1, BlendMode::None);
            gl.popFrame();
            used.push_back(t);
            current = t.target.texture;
        }
        ++draws;
    }
    return {current, draws};
}

void setColorMatrix(GlContext& gl, const ColorMatrixFilter& filter, float alpha) {
    const GlProgram& p = gl.programs.colorMatrix;
    gl.useProgram(p);
    const auto& m = filter.matrix();
    float columns[16], offset[4];
    for (int row = 0; row < 4; ++row) {
        // The filter stores four rows of five, GL takes columns, and ES 2 cannot transpose on
        // upload: m[1], the share of green in red, lands in columns[4].
        for (int col = 0; col < 4; ++col) columns[col * 4 + row] = m[size_t(row * 5 + col)];
        // The fifth column is on a 0 to 255 scale while the shader works from 0 to 1, so 51
        // becomes 0.2.
        offset[row] = m[size_t(row * 5 + 4)] / 255;
    }
    glUniformMatrix4fv(p.matrix, 1, GL_FALSE, columns);
    glUniform4fv(p.offset, 1, offset);
    glUniform1f(p.alpha, alpha);
}

// The filter's result into the current frame at `area`.
int runFilter(GlContext& gl, const Command& c, const GlContext::Frame& source, float alpha, BlendMode blend) {
    float ppu = c.pixelRatio * c.scale;
    std::vector<GlContext::Frame> used;
    int draws = 0;
    switch (c.filter->kind()) {
        case Filter::Kind::ColorMatrix:
            setColorMatrix(gl, static_cast<const ColorMatrixFilter&>(*c.filter), alpha);
            gl.drawPicture(source.target.texture, c.area, blend);
            draws = 1;
            break;
        case Filter::Kind::Blur: {
            auto& blur = static_cast<const BlurFilter&>(*c.filter);
            BlurPlan h = planBlur(blur.blurX(), ppu), v = planBlur(blur.blurY(), ppu);
            // With no steps blurInPasses would draw nothing and the object would vanish, so the
            // picture is copied instead.
            if (h.passes + v.passes == 0) {
                drawCopy(gl, source.target.texture, c.area, alpha, blend);
                draws = 1;
            } else {
                draws = blurInPasses(gl, source, h, v, true, c.area, alpha, blend, used).draws;
            }
            break;
        }
        case Filter::Kind::DropShadow: {
            auto& shadow = static_cast<const DropShadowFilter&>(*c.filter);
            BlurPlan plan = planBlur(shadow.blur(), ppu);
            // The blurred picture stays out of the frame at full opacity, because tint, offset and
            // fading are applied in the draw that follows.
            Blurred b = blurInPasses(gl, source, plan, plan, false, c.area, 1, BlendMode::None, used);
            // Areas are in device pixels whatever the target's resolution, so c.scale stays out of
            // this: distance 4 at ratio 2 and angle 0 moves the shadow 8 pixels along x.
            float distance = shadow.distance() * c.pixelRatio;
            Rect at{c.area.x + std::cos(shadow.angle()) * distance, c.area.y + std::sin(shadow.angle()) * distance,
                    c.area.width, c.area.height};
            const GlProgram& p = gl.programs.copy;
            gl.useProgram(p);
            uint32_t rgb = shadow.color();
            glUniform3f(p.tint, float((rgb >> 16) & 0xff) / 255, float((rgb >> 8) & 0xff) / 255,
                        float(rgb & 0xff) / 255);
            glUniform1f(p.tinted, 1);
            glUniform1f(p.alpha, alpha * shadow.alpha());
            gl.drawPicture(b.texture, at, blend);
            // Drawn after the shadow so that the object covers it.
            drawCopy(gl, source.target.texture, c.area, alpha, blend);
            draws = b.draws + 2;
            break;
        }
    }
    for (auto& f : used) gl.recycle(f.target);
    return draws;
}

// A texture for the kept picture, of the source's size, in this context.
void prepareKept(FilterOutput& kept, const GlContext& gl, int width, int height) {
    bool usable =
        kept.texture && kept.textureGeneration == gl.generation && kept.width == width && kept.height == height;
    if (usable) return;
    // A name from a lost context may belong to another texture in the new one, so it is dropped
    // without deleting.
    if (kept.texture && kept.textureGeneration == gl.generation) glDeleteTextures(1, &kept.texture);
    kept.texture = GlContext::makeTexture(width, height, true, nullptr);
    kept.width = width;
    kept.height = height;
    kept.textureGeneration = gl.generation;
}

}  // namespace

void drawCopy(GlContext& gl, unsigned texture, const Rect& area, float alpha, BlendMode blend) {
    const GlProgram& p = gl.programs.copy;
    gl.useProgram(p);
    // Uniforms stay with the program, so a shadow drawn earlier would otherwise leave its tint
    // switched on.
    glUniform1f(p.tinted, 0);
    glUniform1f(p.alpha, alpha);
    gl.drawPicture(texture, area, blend);
}

int applyFilter(GlContext& gl, const Command& c, const GlContext::Frame& source) {
    // The cast relies on Painter::paintFiltered, which puts a FilterOutput there before it records
    // a command.
    auto* kept = c.keep ? static_cast<FilterOutput*>(c.filter->renderState().get()) : nullptr;
    if (!kept) return runFilter(gl, c, source, c.alpha, c.blend);
    // The result goes into the kept picture first, then from there into the frame.
    prepareKept(*kept, gl, source.target.width, source.target.height);
    GlContext::Frame into;
    into.area = c.area;
    into.scale = c.scale;
    into.target.texture = kept->texture;
    into.target.width = kept->width;
    into.target.height = kept->height;
    glGenFramebuffers(1, &into.target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, into.target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, kept->texture, 0);
    gl.pushFrame(into);
    gl.clear(0, 0);
    // Kept without the command's opacity and blend, which the copy below applies, so the same
    // picture can be drawn again later with others.
    int draws = runFilter(gl, c, source, 1, BlendMode::Normal);
    gl.popFrame();
    glDeleteFramebuffers(1, &into.target.framebuffer);
    drawCopy(gl, kept->texture, c.area, c.alpha, c.blend);
    // The extra draw is the copy; Painter::end adds the same one for a kept filter.
    return draws + 1;
}

}  // namespace engine::render
