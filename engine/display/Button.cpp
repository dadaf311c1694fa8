/*
 * Turns the phases of a touch into a pressed look and a Triggered event. handleTouch decides, and
 * press alone changes the look, doing nothing when the state already fits. The picture and the
 * contents are siblings, so scale and opacity are set on both. tracking_ remembers that a touch
 * began here, so one that slides in from outside neither presses nor triggers.
 */
#include "engine/display/Button.h"

#include "engine/display/Touch.h"

namespace engine {

Button::Button(Texture up, Texture down)
    : background_(std::make_shared<Image>(up)), contents_(std::make_shared<Container>()), up_(up), down_(down) {
    addChild(background_);
    addChild(contents_);
    setUseHandCursor(true);
    on(EventType::Touch, [this](Event& e) { handleTouch(e); });
}

void Button::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!on) {
        // A touch still held is forgotten, so lifting it later cannot trigger, even if the button
        // is enabled again by then.
        press(false);
        tracking_ = false;
    }
    float a = on ? 1 : disabledAlpha_;
    background_->setAlpha(a);
    contents_->setAlpha(a);
    setUseHandCursor(on);
}

void Button::onTriggered(std::function<void()> handler) {
    on(EventType::Triggered, [handler = std::move(handler)](Event&) { handler(); });
}

void Button::handleTouch(Event& event) {
    if (!enabled_) return;
    const Touch* touch = event.touch(this);
    if (!touch) return;
    switch (touch->phase) {
        case TouchPhase::Began:
            tracking_ = true;
            press(true);
            break;
        case TouchPhase::Moved:
            if (tracking_) {
                Rect area = bounds(nullptr).grown(maxDrag_);
                press(area.contains(touch->global));
            }
            break;
        case TouchPhase::Ended:
            if (tracking_ && pressed_) {
                // The state is reset before the dispatch, so listeners already find the button up.
                press(false);
                tracking_ = false;
                Event triggered(EventType::Triggered, true);
                dispatch(triggered);
                return;
            }
            tracking_ = false;
            press(false);
            break;
        case TouchPhase::Cancelled:
            tracking_ = false;
            press(false);
            break;
        default: break;
    }
}

void Button::press(bool down) {
    if (pressed_ == down) return;
    pressed_ = down;
    if (down_) {
        background_->setTexture(down ? down_ : up_);
        return;
    }
    // Shrinks about the centre of the up picture.
    float s = down ? scaleWhenDown_ : 1;
    // A picture 100 wide at scale 0.9 gives dx = 100 * 0.1 / 2 = 5, leaving 5 units free on either
    // side.
    float dx = up_.width() * (1 - s) / 2, dy = up_.height() * (1 - s) / 2;
    for (auto& part : {DisplayPtr(background_), DisplayPtr(contents_)}) {
        part->setScale(s);
        part->setPosition(down ? dx : 0, down ? dy : 0);
    }
}

}  // namespace engine
