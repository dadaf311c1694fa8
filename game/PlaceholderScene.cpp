/*
 * Shows a picture that covers the stage with the title in its middle. The constructor picks the
 * background once; placing waits for the AddedToStage event, since onResize needs the stage's size
 * and returns at once without one. Each layout after that makes the label anew.
 */
#include "game/PlaceholderScene.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"

namespace game {

namespace {

constexpr uint32_t sky = 0x14bff7;
constexpr core::TextBox labelBox{600, 120, 60};

// An empty texture, as for a missing menu atlas, makes the constructor fall back to the plain
// quad.
engine::Texture backgroundOf(const engine::AssetLoader& assets, PlaceholderScene::Kind kind) {
    if (kind == PlaceholderScene::Kind::Map) {
        if (auto menu = assets.atlas("menu")) return menu->texture("map0");
        return {};
    }
    return assets.texture("gameback2");
}

}  // namespace

PlaceholderScene::PlaceholderScene(engine::animation::Clock& clock, const engine::AssetLoader& assets,
                                   const core::TextSprites& sprites, Kind kind, int number, std::string title)
    : Scene(clock), sprites_(sprites), kind_(kind), number_(number), title_(std::move(title)) {
    engine::Texture picture = backgroundOf(assets, kind);
    if (picture) {
        background_ = std::make_shared<engine::Image>(picture);
    } else {
        background_ = std::make_shared<engine::Quad>(1, 1, sky);
    }
    addChild(background_);
    on(engine::EventType::AddedToStage, [this](engine::Event&) { onResize(); });
}

void PlaceholderScene::onResize() {
    const engine::Stage* stage = this->stage();
    if (!stage) return;
    const float w = stage->stageWidth(), h = stage->stageHeight();
    // Cover the stage, keeping the picture's shape.
    const auto bounds = background_->localBounds();
    // The larger ratio wins so that no edge stays bare: a 1000x500 picture on an 800x600 stage
    // gets max(0.8, 1.2) = 1.2, is 1200 wide and starts at x = -200. Empty bounds keep scale 1 and
    // avoid a division by zero.
    const float scale = bounds.width > 0 && bounds.height > 0 ? std::max(w / bounds.width, h / bounds.height) : 1;
    background_->setScale(scale);
    background_->setPosition((w - bounds.width * scale) / 2, (h - bounds.height * scale) / 2);
    if (label_) {
        label_->removeFromParent();
        label_->dispose();
    }
    label_ = sprites_.createLanguageSprite(labelBox, title_);
    label_->setPivot(labelBox.w / 2.0f, labelBox.h / 2.0f);
    label_->setScale(std::min(w, h) / 730);
    label_->setPosition(w / 2, h / 2);
    addChild(label_);
}

}  // namespace game
