// Carries out a draw list with GL ES 2 (also WebGL 1): the only place above the platform that calls GL.
// Needs the window's GL context to be current; made again after a lost context.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine::render {

class GlDevice {
public:
    GlDevice();
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    // False (with the reason in `error`) when the shaders do not build.
    bool ready(std::string& error);
    // Draws `list` into the window's drawable. Returns the GL draw calls made.
    int execute(const DrawList& list);
    // Reads back the drawable's pixels (RGBA, top row first) for tests.
    std::vector<uint8_t> readPixels(int x, int y, int width, int height) const;
    // The context was lost: forgets every GL name without deleting it.
    void forget();
    int contextGeneration() const { return generation_; }
    void setAntiAliasing(int samples) { samples_ = samples; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int generation_ = 0;
    int samples_ = 0;
};

}  // namespace engine::render
