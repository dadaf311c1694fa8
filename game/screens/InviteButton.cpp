/*
 * A plate that acts as a button by handling its own touch events. Each event passes through
 * handleTouch(), which moves state_ between up, over and down, and setState() turns that state
 * into a scale. The rectangle stored at the press decides later whether the touch is still on the
 * button.
 */
#include "game/screens/InviteButton.h"

#include "engine/display/Touch.h"

namespace screens {

namespace {
constexpr engine::Rect plateCentre{21, 0, 200, 51};
}

InviteButton::InviteButton(engine::Texture texture, std::string id, float width,
                           std::shared_ptr<engine::ColorMatrixFilter> hoverFilter)
    : id_(std::move(id)), hoverFilter_(std::move(hoverFilter)) {
    back_ = std::make_shared<engine::NineSlice>(std::move(texture), plateCentre);
    back_->setWidth(width);
    // The pivot in the middle makes the plate shrink towards its centre when pressed. It is set
    // after the width, which it depends on.
    back_->setPivot(width / 2, back_->height() / 2);
    addChild(back_);
    on(engine::EventType::Touch, [this](engine::Event& event) { handleTouch(event); });
}

void InviteButton::setState(State state) {
    state_ = state;
    setScale(state == State::Down ? downScale : 1);
}

void InviteButton::handleTouch(engine::Event& event) {
    event.stopPropagation();
    const engine::Touch* touch = event.touch(this);
    if (onCursor) onCursor(touch != nullptr);
    // No touch on the button any more: whatever the state was, it goes back to rest and loses the
    // hover filter.
    if (!touch) {
        setState(State::Up);
        setFilter(nullptr);
        return;
    }
    using engine::TouchPhase;
    const engine::Point at = touch->global;
    const bool inside = at.x >= triggerBounds_.x && at.y >= triggerBounds_.y &&
                        at.x <= triggerBounds_.x + triggerBounds_.width &&
                        at.y <= triggerBounds_.y + triggerBounds_.height;
    switch (touch->phase) {
        case TouchPhase::Hover:
            setState(State::Over);
            setFilter(hoverFilter_);
            break;
        case TouchPhase::Began:
            // Measured before setState() shrinks the plate, so the area keeps the full size plus
            // the margin: a plate 200 wide reacts over 216.
            if (state_ != State::Down) {
                const engine::Rect b = bounds(nullptr);
                triggerBounds_ = {b.x - triggerMargin, b.y - triggerMargin, b.width + 2 * triggerMargin,
                                  b.height + 2 * triggerMargin};
                setState(State::Down);
            }
            break;
        // Sliding out lifts the button and sliding back in presses it again, both against the
        // rectangle from the press.
        case TouchPhase::Moved:
            if (state_ == State::Down && !inside) {
                setState(State::Up);
                setFilter(nullptr);
            } else if (state_ == State::Up && inside) {
                setState(State::Down);
            }
            break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            // A touch that ends after sliding out finds the state up and sends nothing. A
            // cancelled touch resets the look but sends no Triggered.
            if (state_ == State::Down) {
                setState(State::Up);
                setFilter(nullptr);
                if (touch->phase == TouchPhase::Ended) {
                    engine::Event triggered(engine::EventType::Triggered, true);
                    dispatch(triggered);
                }
            }
            break;
        case TouchPhase::Stationary: break;
    }
}

}  // namespace screens
