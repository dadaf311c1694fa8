/*
 * Each frame goes through the painter into `list_`, which is executed only after `end()` has
 * closed it. The list, its counts and the GL call count are kept until the next `render`, so they
 * can be read between frames. A null `device_` stands for drawing without GL, and the methods that
 * would use it test for that first.
 */
#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/display/Stage.h"
#include "engine/render/GlDevice.h"
#include "platform/Log.h"

namespace engine::render {

namespace {
// Anti-aliasing draws the frame this much larger each way and scales it down: 2 samples ≈ 1.41, 4 = 2.
float supersampling(int samples) {
    return samples >= 4 ? 2.0f : samples >= 2 ? 1.41421356f : 1.0f;
}
}  // namespace

Renderer::Renderer(bool gl) {
    if (!gl) return;
    device_ = std::make_unique<GlDevice>();
    // A device that is not ready is dropped, so `hasGl()` turns false while `error_` keeps the
    // reason.
    if (!device_->ready(error_)) {
        platform::logError("drawing is off: {}", error_);
        device_.reset();
    }
}

// Defined here, where GlDevice is complete, because the `unique_ptr` must be able to delete it.
Renderer::~Renderer() = default;

void Renderer::render(const Stage& stage, const DisplayObject* above, float pixelRatio) {
    float factor = device_ ? supersampling(samples_) : 1.0f;
    painter_.setGeneration(device_ ? device_->contextGeneration() : 0);
    // Only the painter gets the enlarged ratio: 800 units at ratio 2 with 4 samples are painted
    // 3200 pixels wide for an output of 1600.
    painter_.begin(list_, stage.stageWidth(), stage.stageHeight(), pixelRatio * factor, stage.color());
    list_.outputWidth = int(std::lround(stage.stageWidth() * pixelRatio));
    list_.outputHeight = int(std::lround(stage.stageHeight() * pixelRatio));
    painter_.paintRoot(stage);
    if (above) painter_.paintRoot(*above);
    stats_ = painter_.end();
    glCalls_ = device_ ? device_->execute(list_) : 0;
}

void Renderer::setAntiAliasing(int samples) {
    samples_ = samples;
    if (device_) device_->setAntiAliasing(samples);
}

void Renderer::contextLost() {
    if (device_) device_->forget();
}

void Renderer::contextRestored() {
    if (!device_) return;
    std::string error;
    if (!device_->ready(error)) platform::logError("drawing after the lost context failed: {}", error);
}

std::vector<uint8_t> Renderer::readPixels(int x, int y, int width, int height) const {
    return device_ ? device_->readPixels(x, y, width, height) : std::vector<uint8_t>{};
}

}  // namespace engine::render
