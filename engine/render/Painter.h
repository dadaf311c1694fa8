// Walks a display tree and writes a draw list: transforms, opacity, blending, culling of what lies off the
// viewport, batching of quads that share a texture and a blend mode (across others they do not overlap),
// masks, clipping, filters and the perspective of 3D containers. Nothing here calls GL.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Sprite3D.h"
#include "engine/render/DrawList.h"

namespace engine {

namespace render {
struct FilterOutput;
}

class Painter {
public:
    struct Stats {
        int drawCalls = 0;  // commands that draw (a filter counts each of its passes)
        int quads = 0;
        int culled = 0;  // quads left out because they lay off the viewport
    };

    // Starts a frame of `width` × `height` stage units at `pixelRatio` device pixels each.
    void begin(render::DrawList& list, float width, float height, float pixelRatio, uint32_t clearColor);
    // Draws a root (a stage, a layer) and everything on it.
    void paintRoot(const DisplayObject& root);
    Stats end();

    // For paint() of display objects: draws a child with its transform, opacity, blend, filter and mask.
    void paintChild(const DisplayObject& child);
    // A quad with its corners (top left, top right, bottom left, bottom right) in the current object's space,
    // texture coordinates within the texture (0..1), colours 0xRRGGBB and an opacity.
    void quad(const Texture& texture, const std::array<Point, 4>& corners, const std::array<Point, 4>& uv,
              const std::array<uint32_t, 4>& rgb, float alpha);
    // The same with one colour, axis-aligned rectangle `r`, and texture coordinates `uv` (a rectangle).
    void rect(const Texture& texture, const Rect& r, const Rect& uv, uint32_t rgb, float alpha);
    // Only what lies inside `local` (the current object's space) shows until popClip.
    void pushClip(const Rect& local);
    void popClip();
    // The GPU context's generation: kept filter outputs of an older one are drawn again.
    void setGeneration(int generation) { generation_ = generation; }
    // Opacity of the current object, all parents multiplied in.
    float alpha() const { return state().alpha; }
    // The current clip in device pixels: quads wholly outside it are culled.
    const Rect& viewport() const { return state().view; }

    // The largest side of an offscreen picture, in device pixels.
    static constexpr float maxTargetSide = 4096;

private:
    struct State {
        Matrix matrix;                                 // current space to device pixels (when flat)
        std::optional<Sprite3D::Projector> projector;  // the 3D container being drawn through, if any
        Matrix toSprite;                               // current space to that container's plane
        Matrix afterSprite;                            // the container's parent space to device pixels
        float alpha = 1;
        BlendMode blend = BlendMode::Normal;
        Rect view;
    };
    struct Device {
        float x, y, q;
    };
    const State& state() const { return states_.back(); }
    void push(const DisplayObject& child);
    void paintFiltered(const DisplayObject& child);
    void paintMasked(const DisplayObject& child);
    void paintPlain(const DisplayObject& child);
    Device toDevice(Point local) const;
    // Device bounds of a rectangle of the current space, and of a child with its own placement.
    Rect deviceRect(const Rect& local) const;
    Rect deviceBounds(const DisplayObject& child) const;
    Matrix deviceMatrix(const DisplayObject& child) const;
    // A command of any kind but Draw; the draws pending before it go out first.
    render::Command& addCommand(render::Command::Kind kind);
    void emit(const render::Vertex (&v)[4], TextureSource* source, BlendMode blend, const Rect& bounds);
    // The pending draws into the list, in their order.
    void flushDraws();

    // A draw not yet in the list: a later quad of its texture and blend joins it when that quad overlaps
    // nothing drawn after it, so that rows of alternating pictures (a ranking's pictures, names and frames)
    // go out in one draw of each.
    struct PendingDraw {
        TextureSource* source = nullptr;
        BlendMode blend = BlendMode::Normal;
        std::vector<render::Vertex> vertices;
        std::vector<Rect> quads;  // device bounds
        Rect bounds;              // of them all
    };
    std::vector<PendingDraw> pending_;  // the first pendingCount_ are in use; the rest keep their room
    size_t pendingCount_ = 0;

    render::DrawList* list_ = nullptr;
    std::vector<State> states_;
    std::vector<Rect> clipViews_;
    Stats stats_;
    float ratio_ = 1;
    int generation_ = 0;
    bool inMask_ = false;
};

}  // namespace engine
