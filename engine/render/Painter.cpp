/*
 * Walks the display tree and records it as a draw list for the GL device to carry out later. An
 * object that shows pushes a copy of the state above it (matrix, opacity, blend, view), paints and
 * pops it again, while its quads gather in pending draws that merge by texture and blend. Commands
 * for masks, filters and clips go through addCommand, which flushes those draws first, so the list
 * keeps the painting order. Painting has to happen between begin and end, since the list is held
 * only then.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Filter.h"
#include "engine/render/FilterOutput.h"

namespace engine {

using render::Command;

namespace {
uint32_t premultiplied(uint32_t rgb, float alpha) {
    float a = std::clamp(alpha, 0.0f, 1.0f);
    auto channel = [&](int shift) { return uint32_t(float((rgb >> shift) & 0xff) * a + 0.5f); };
    return channel(16) | channel(8) << 8 | channel(0) << 16 | uint32_t(a * 255 + 0.5f) << 24;
}

// How far back a quad looks for a draw to join, and how many quads it may test on the way.
constexpr size_t drawsLookedBack = 16;
constexpr int mostOverlapTests = 256;

// Whole device pixels that cover `r`.
Rect pixelCover(const Rect& r) {
    // The far edge is rounded by itself, not the width: x 10.4 with width 5.2 ends at 15.6 and so
    // covers pixels 10 to 16.
    float l = std::floor(r.x), t = std::floor(r.y);
    return {l, t, std::ceil(r.right()) - l, std::ceil(r.bottom()) - t};
}

// Offscreen pictures come in sizes on a grid, an eighth of the picture's side (from 8 to 64 pixels), so that an
// object whose bounds change a little every frame (a layer of falling petals under a filter) draws into a picture
// of the same size again, which the GPU keeps, rather than into a new one each frame.
constexpr float smallestGrid = 8, largestGrid = 64, gridsASide = 8;
Rect sizedOnGrid(const Rect& r) {
    float grid = smallestGrid;
    while (grid < largestGrid && grid * gridsASide < std::max(r.width, r.height)) grid *= 2;
    // For 200 by 90 the grid grows from 8 to 32, which gives 224 by 96. The longer side sets the
    // grid for both.
    return {r.x, r.y, std::ceil(r.width / grid) * grid, std::ceil(r.height / grid) * grid};
}

// `r` moved back within `limit` where it fits, so that its size stays; cut to the limit where it does not.
Rect movedWithin(Rect r, const Rect& limit) {
    // A rectangle 32 wide at x 90 within a limit of 0 to 100 moves to 68. One wider than the limit
    // starts at the limit's left edge and is cut by the intersection.
    r.x = std::max(limit.x, std::min(r.x, limit.right() - r.width));
    r.y = std::max(limit.y, std::min(r.y, limit.bottom() - r.height));
    return r.intersected(limit);
}
}  // namespace

void Painter::begin(render::DrawList& list, float width, float height, float pixelRatio, uint32_t clearColor) {
    list_ = &list;
    list.clear();
    ratio_ = pixelRatio;
    list.width = int(std::lround(width * pixelRatio));
    list.height = int(std::lround(height * pixelRatio));
    list.clearColor = clearColor;
    stats_ = {};
    State root;
    // Scaling by the pixel ratio at the root puts everything below it in device pixels, the unit
    // of views, areas and vertices.
    root.matrix = {pixelRatio, 0, 0, pixelRatio, 0, 0};
    root.view = {0, 0, float(list.width), float(list.height)};
    states_.assign(1, root);
    clipViews_.clear();
    inMask_ = false;
    pendingCount_ = 0;
}

void Painter::paintRoot(const DisplayObject& root) {
    paintChild(root);
}

Painter::Stats Painter::end() {
    // Draws still pending are not in the list yet and would be missing from both the counts and
    // the picture.
    flushDraws();
    for (const Command& c : list_->commands) {
        switch (c.kind) {
            case Command::Kind::Draw:
            case Command::Kind::DrawKept: stats_.drawCalls += 1; break;
            case Command::Kind::ApplyFilter:
                stats_.drawCalls += render::filterDraws(*c.filter, c.pixelRatio) + (c.keep ? 1 : 0);
                break;
            // The commands that shaped the mask count a second time here, on top of their own
            // entries in the list.
            case Command::Kind::PopMask: stats_.drawCalls += c.count; break;
            default: break;
        }
    }
    stats_.quads = list_->quads();
    list_ = nullptr;
    return stats_;
}

void Painter::paintChild(const DisplayObject& child) {
    // A zero scale flattens the object to nothing, so its whole subtree is skipped.
    if (!child.visible() || child.alpha() <= 0 || child.scaleX() == 0 || child.scaleY() == 0) return;
    // Inside a mask, masks and filters of the objects drawn are ignored. A mask goes before a
    // filter, as paintMasked runs the filter itself.
    if (!inMask_ && child.mask()) {
        paintMasked(child);
    } else if (!inMask_ && child.filter()) {
        paintFiltered(child);
    } else {
        paintPlain(child);
    }
}

void Painter::push(const DisplayObject& child) {
    State s = state();
    if (s.projector) {
        // Within a 3D container everything is flat in its plane, a nested 3D container too.
        s.toSprite = s.toSprite.after(child.transformationMatrix());
    } else if (child.is3D()) {
        // From here down, points go through toSprite, the projector and then afterSprite, the
        // matrix from outside the container. toSprite starts afresh because it gathers only the
        // transforms of objects inside.
        s.projector.emplace(static_cast<const Sprite3D&>(child));
        s.toSprite = {};
        s.afterSprite = s.matrix;
    } else {
        s.matrix = s.matrix.after(child.transformationMatrix());
    }
    s.alpha *= child.alpha();
    // Auto leaves the blend inherited from the parent in place.
    if (child.blendMode() != BlendMode::Auto) s.blend = child.blendMode();
    states_.push_back(s);
}

void Painter::paintPlain(const DisplayObject& child) {
    push(child);
    child.paint(*this);
    states_.pop_back();
}

void Painter::paintMasked(const DisplayObject& child) {
    // The mask shapes the stencil in the parent's space; its pixels themselves never show.
    flushDraws();
    // Read after the flush; otherwise addCommand would put pending draws in first and the index
    // would point at one of them.
    int pushAt = int(list_->commands.size());
    addCommand(Command::Kind::PushMask);
    inMask_ = true;
    // Painted before the child's own state is pushed, so the mask follows the parent's matrix and
    // not the child's.
    paintChild(*child.mask());
    inMask_ = false;
    flushDraws();
    int contentAt = int(list_->commands.size());
    addCommand(Command::Kind::MaskContent);
    if (child.filter()) {
        paintFiltered(child);
    } else {
        paintPlain(child);
    }
    Command& pop = addCommand(Command::Kind::PopMask);
    // The range of commands between PushMask and MaskContent: with PushMask at 5 and the content
    // mark at 8, first is 6 and count is 2.
    pop.first = pushAt + 1;
    pop.count = contentAt - pushAt - 1;
}

void Painter::paintFiltered(const DisplayObject& child) {
    Filter& filter = *child.filter();
    const State outer = state();
    float pad = filter.padding() * ratio_;
    // Grown by the padding so that a blur or shadow reaching past the object has room.
    Rect bounds = deviceBounds(child).grown(pad);
    Matrix placed = deviceMatrix(child);
    if (!filter.renderState()) filter.renderState() = std::make_shared<render::FilterOutput>();
    auto& kept = *static_cast<render::FilterOutput*>(filter.renderState().get());
    float alpha = outer.alpha * child.alpha();
    BlendMode blend = child.blendMode() == BlendMode::Auto ? outer.blend : child.blendMode();

    // A picture that still fits is drawn again without painting the object; only its place,
    // opacity and blend are taken anew.
    if (filter.cached() && kept.fits(filter.version(), generation_, placed)) {
        Command& c = addCommand(Command::Kind::DrawKept);
        c.filter = &filter;
        // Moved by as much as the object has moved since: kept at x 90 with tx 100, it is drawn at
        // 120 once tx is 130.
        c.area = {kept.area.x + placed.tx - kept.matrix.tx, kept.area.y + placed.ty - kept.matrix.ty, kept.area.width,
                  kept.area.height};
        c.alpha = alpha;
        c.blend = blend;
        // Takes back the command just added when the picture lies outside the view; `c` must not
        // be used after this.
        if (!c.area.intersects(outer.view)) list_->commands.pop_back();
        return;
    }
    // A kept picture holds the whole object, so that it can move; otherwise only what shows is drawn.
    Rect limit = filter.cached() ? outer.view.grown(maxTargetSide / 2) : outer.view.grown(pad);
    Rect area = movedWithin(sizedOnGrid(pixelCover(bounds.intersected(limit))), pixelCover(limit));
    area.width = std::min(area.width, maxTargetSide);
    area.height = std::min(area.height, maxTargetSide);
    if (area.empty()) return;

    Command& target = addCommand(Command::Kind::PushTarget);
    target.area = area;
    target.scale = filter.resolution();
    // The object draws opaque and in its own blending; its opacity and blend apply to the result.
    push(child);
    // The outer opacity and blend are already in `alpha` and `blend`; left in the state they would
    // apply twice.
    states_.back().alpha = 1;
    states_.back().blend = BlendMode::Normal;
    // Culling now goes by the offscreen area, which may reach past the outer view.
    states_.back().view = area;
    child.paint(*this);
    states_.pop_back();
    addCommand(Command::Kind::PopTarget);

    Command& apply = addCommand(Command::Kind::ApplyFilter);
    apply.filter = &filter;
    apply.area = area;
    apply.scale = filter.resolution();
    apply.alpha = alpha;
    apply.blend = blend;
    apply.pixelRatio = ratio_;
    apply.keep = filter.cached();
    if (apply.keep) {
        // Noted while recording, before the device has drawn the picture; later frames compare
        // against these values.
        kept.version = filter.version();
        kept.generation = generation_;
        kept.matrix = placed;
        kept.area = area;
    }
}

// The third value is the perspective weight that quad stores in the vertex, 1 for anything flat.
Painter::Device Painter::toDevice(Point local) const {
    const State& s = state();
    if (!s.projector) {
        Point p = s.matrix.apply(local);
        return {p.x, p.y, 1};
    }
    auto p = (*s.projector)(s.toSprite.apply(local));
    Point d = s.afterSprite.apply({p.x, p.y});
    return {d.x, d.y, p.w};
}

// The upright box around all four corners, since rotation or projection can put any of them
// outermost.
Rect Painter::deviceRect(const Rect& local) const {
    Device c[4] = {toDevice({local.x, local.y}), toDevice({local.right(), local.y}),
                   toDevice({local.x, local.bottom()}), toDevice({local.right(), local.bottom()})};
    float l = c[0].x, t = c[0].y, r = l, b = t;
    for (auto& d : c) l = std::min(l, d.x), t = std::min(t, d.y), r = std::max(r, d.x), b = std::max(b, d.y);
    return {l, t, r - l, b - t};
}

Matrix Painter::deviceMatrix(const DisplayObject& child) const {
    const State& s = state();
    return s.projector ? s.afterSprite : s.matrix.after(child.transformationMatrix());
}

Rect Painter::deviceBounds(const DisplayObject& child) const {
    if (state().projector) return deviceRect(child.bounds());
    return child.boundsIn(deviceMatrix(child));
}

// The reference points into the command vector, so it holds only until the next command is added.
Command& Painter::addCommand(Command::Kind kind) {
    flushDraws();
    list_->commands.push_back({kind});
    return list_->commands.back();
}

void Painter::quad(const Texture& texture, const std::array<Point, 4>& corners, const std::array<Point, 4>& uv,
                   const std::array<uint32_t, 4>& rgb, float alpha) {
    // `alpha` is used as given; the state's opacity is not multiplied in here.
    if (!texture || alpha <= 0) return;
    render::Vertex v[4];
    float l = 1e30f, t = 1e30f, r = -1e30f, b = -1e30f;
    for (int i = 0; i < 4; ++i) {
        Device d = toDevice(corners[i]);
        v[i] = {d.x, d.y, d.q, uv[i].x, uv[i].y, premultiplied(rgb[i], alpha)};
        l = std::min(l, d.x), t = std::min(t, d.y), r = std::max(r, d.x), b = std::max(b, d.y);
    }
    // Goes by the box around the quad, so a rotated quad whose box touches the view is kept even
    // if no pixel shows.
    if (!Rect{l, t, r - l, b - t}.intersects(state().view)) {
        ++stats_.culled;
        return;
    }
    // Replacing what lies beneath is for an opaque picture drawn whole; faded, it blends.
    BlendMode blend = state().blend;
    if (blend == BlendMode::None && alpha < 1) blend = BlendMode::Normal;
    emit(v, texture.source().get(), blend, Rect{l, t, r - l, b - t});
}

void Painter::rect(const Texture& texture, const Rect& r, const Rect& uv, uint32_t rgb, float alpha) {
    // Corners run top left, top right, bottom left, bottom right, and the texture coordinates must
    // follow the same order.
    quad(texture, {Point{r.x, r.y}, {r.right(), r.y}, {r.x, r.bottom()}, {r.right(), r.bottom()}},
         {Point{uv.x, uv.y}, {uv.right(), uv.y}, {uv.x, uv.bottom()}, {uv.right(), uv.bottom()}}, {rgb, rgb, rgb, rgb},
         alpha);
}

// Searches from the newest pending draw backwards for one with the same texture and blend, passing
// over draws the quad does not touch. With A then B pending, another A quad clear of B joins A and
// saves a draw; if it overlaps B it starts a new one.
void Painter::emit(const render::Vertex (&v)[4], TextureSource* source, BlendMode blend, const Rect& bounds) {
    auto joins = [&](PendingDraw& draw) {
        draw.vertices.insert(draw.vertices.end(), v, v + 4);
        draw.quads.push_back(bounds);
        draw.bounds = draw.bounds.united(bounds);
    };
    int tests = 0;
    const size_t oldest = pendingCount_ > drawsLookedBack ? pendingCount_ - drawsLookedBack : 0;
    for (size_t i = pendingCount_; i-- > oldest;) {
        PendingDraw& draw = pending_[i];
        if (draw.source == source && draw.blend == blend) return joins(draw);
        // Drawn before this one, the quad must not change what shows of that draw.
        if (!draw.bounds.intersects(bounds)) continue;
        const bool covered = std::any_of(draw.quads.begin(), draw.quads.end(), [&](const Rect& quad) {
            // The count runs across all draws looked at; once it is used up the quad counts as
            // covered, which costs an extra draw but keeps the order.
            return ++tests > mostOverlapTests || quad.intersects(bounds);
        });
        if (covered) break;
    }
    // Entries past pendingCount_ are left from earlier flushes and are reused, so their vectors
    // keep their memory.
    if (pendingCount_ == pending_.size()) pending_.emplace_back();
    PendingDraw& draw = pending_[pendingCount_++];
    draw.source = source;
    draw.blend = blend;
    draw.vertices.clear();
    draw.quads.clear();
    draw.bounds = {};
    joins(draw);
}

void Painter::flushDraws() {
    for (size_t i = 0; i < pendingCount_; ++i) {
        const PendingDraw& draw = pending_[i];
        list_->commands.push_back({Command::Kind::Draw});
        Command& c = list_->commands.back();
        // Must be read before the vertices are added, as it is the index of this draw's first
        // quad.
        c.first = list_->quads();
        c.count = int(draw.quads.size());
        c.source = draw.source;
        c.blend = draw.blend;
        list_->vertices.insert(list_->vertices.end(), draw.vertices.begin(), draw.vertices.end());
    }
    pendingCount_ = 0;
}

void Painter::pushClip(const Rect& local) {
    clipViews_.push_back(state().view);
    Rect area = pixelCover(deviceRect(local)).intersected(state().view);
    // Narrows the current state only; children pushed from here on copy it. popClip writes back
    // into the top state, so it must run at the same depth as its pushClip.
    states_.back().view = area;
    addCommand(Command::Kind::PushClip).area = area;
}

void Painter::popClip() {
    // A pop without a matching push records nothing, which keeps the clip commands paired.
    if (clipViews_.empty()) return;
    states_.back().view = clipViews_.back();
    clipViews_.pop_back();
    addCommand(Command::Kind::PopClip);
}

}  // namespace engine
