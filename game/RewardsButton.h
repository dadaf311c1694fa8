// The loyalty-rewards button at the bottom left: made when play starts where a loyalty service can be had,
// hidden until the online services slide it in, and laid out on every resize.
#pragma once

#include <functional>

#include "engine/animation/Group.h"
#include "engine/assets/Atlas.h"
#include "engine/display/Button.h"

namespace game {

class RewardsButton {
public:
    static constexpr float pressedScale = 0.9f;
    // The slide in from the left edge: it starts two button widths out, waits, then springs back.
    static constexpr float slideWidths = 2;
    static constexpr double slideDelay = 0.5, slideSeconds = 1.6;

    explicit RewardsButton(engine::animation::Clock& clock) : animations_(clock) {}

    // Makes the button from the menu atlas in `parent`; a tap runs `pressed`.
    void make(engine::Container& parent, const engine::AtlasPtr& menu, std::function<void()> pressed);
    bool exists() const { return button_ != nullptr; }
    void show();
    void hide();
    bool visible() const { return button_ && button_->visible(); }
    void layout(float stageWidth, float stageHeight);
    const engine::ButtonPtr& button() const { return button_; }

private:
    engine::animation::Group animations_;
    engine::ButtonPtr button_;
};

}  // namespace game
