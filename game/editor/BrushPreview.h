// The small picture of the current brush that follows the pointer over the board.
#pragma once

#include "engine/assets/Atlas.h"
#include "engine/display/Container.h"

namespace editor {

class BrushPreview {
public:
    static constexpr float scale = 0.4f, offset = 30;

    explicit BrushPreview(engine::AtlasPtr items) : items_(std::move(items)) {}

    // Replaces the preview on `scene` by the one of `brush`, at the pointer's place on the stage.
    void show(engine::Container& scene, int brush, engine::Point pointer);
    void moveTo(engine::Point pointer);
    const engine::ContainerPtr& picture() const { return picture_; }

private:
    void add(const std::string& name, float x, float y, float size = 1);
    void fill(int brush);

    engine::AtlasPtr items_;
    engine::ContainerPtr picture_;
};

}  // namespace editor
