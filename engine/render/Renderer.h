// Draws the stage and the layer above it: builds the frame's draw list with the painter and, when the
// window has GL, hands it to the GL device. Without GL the lists are still built and counted.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"

namespace engine {

class Stage;

namespace render {

class GlDevice;

class Renderer {
public:
    // `gl`: whether the window has a GL context to draw with.
    explicit Renderer(bool gl);
    ~Renderer();

    // Builds and (with GL) draws one frame of `stage` and then `above` (may be null).
    void render(const Stage& stage, const DisplayObject* above, float pixelRatio);
    // The last frame's counts.
    const Painter::Stats& stats() const { return stats_; }
    const DrawList& lastFrame() const { return list_; }
    bool hasGl() const { return device_ != nullptr; }
    // GL draw calls made in the last frame (0 without GL).
    int glDrawCalls() const { return glCalls_; }

    // 0 or 1 off; 2 or 4 smooths edges by drawing larger and scaling down.
    void setAntiAliasing(int samples);
    void contextLost();
    void contextRestored();
    // The drawable's pixels after the last frame (tests; empty without GL).
    std::vector<uint8_t> readPixels(int x, int y, int width, int height) const;
    // Why GL is off, when it was asked for and failed.
    const std::string& error() const { return error_; }

private:
    std::unique_ptr<GlDevice> device_;
    Painter painter_;
    DrawList list_;
    Painter::Stats stats_;
    int glCalls_ = 0, samples_ = 0;
    std::string error_;
};

}  // namespace render
}  // namespace engine
