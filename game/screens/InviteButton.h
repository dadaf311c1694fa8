// The invite control of a friend in the landscape ranking: a stretched blue plate that presses, follows the
// touch like a button and sends Triggered, and keeps every touch to itself.
#pragma once

#include <memory>
#include <string>

#include "engine/display/ColorMatrixFilter.h"
#include "engine/display/Container.h"
#include "engine/display/NineSlice.h"

namespace screens {

class InviteButton : public engine::Container {
public:
    enum class State { Up, Over, Down };
    static constexpr float downScale = 0.9f, triggerMargin = 8;

    InviteButton(engine::Texture texture, std::string id, float width,
                 std::shared_ptr<engine::ColorMatrixFilter> hoverFilter);

    const std::string& id() const { return id_; }
    State state() const { return state_; }
    void setState(State state);
    // Tells the pointer's look while a touch concerns the button.
    std::function<void(bool hand)> onCursor;

private:
    void handleTouch(engine::Event& event);

    std::string id_;
    std::shared_ptr<engine::ColorMatrixFilter> hoverFilter_;
    engine::NineSlicePtr back_;
    State state_ = State::Up;
    engine::Rect triggerBounds_;
};

}  // namespace screens
