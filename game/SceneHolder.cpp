/*
 * Swaps the current scene: the old one waits in a list that one zero-delay timer empties, and the
 * new one enters at index 0.
 */
#include "game/SceneHolder.h"

namespace game {

SceneHolder::~SceneHolder() {
    if (current_) current_->dispose();
}

void SceneHolder::replace(std::shared_ptr<core::Scene> scene) {
    if (current_) {
        current_->removeFromParent();
        current_->dispose();
        retired_.push_back(std::move(current_));
        release_ = timers_.after(0, [this] { retired_.clear(); });
    }
    current_ = std::move(scene);
    if (current_) root_.addChildAt(current_, 0);
}

}  // namespace game
