// The spinning wheel in the lower-right corner while a daily prize waits: it turns slowly, turns faster and
// glows under the pointer or a finger, and opens the prize when released on.
#pragma once

#include <array>
#include <functional>

#include "engine/animation/Group.h"
#include "engine/display/Image.h"
#include "game/core/GameContext.h"

namespace map {

class DailyButton : public core::Overlay {
public:
    DailyButton(core::GameContext& context, std::function<void()> pressed);

    // Shown with its slide-in and idle turn; hidden with everything stopped.
    void show();
    void hide();
    void zoomIn();
    void zoomOut();

private:
    void onTouch(engine::Event& event);
    void stopAll();
    void watchVisibility();

    core::GameContext& context_;
    std::function<void()> pressed_;
    engine::animation::Group animations_;
    engine::ContainerPtr stack_;
    std::array<engine::ImagePtr, 5> layers_;
    bool wasVisible_ = false, pressing_ = false;
    platform::Handle frame_;
};

}  // namespace map
