// A tappable picture that shrinks while pressed and sends Triggered when a tap ends on it.
//
// A touch that wanders more than 50 units beyond the bounds lets the button go up; back within,
// it goes down again; lifting there triggers. A cancelled touch never triggers. Icons and texts go into
// contents(), above the picture, and shrink with it.
#pragma once

#include <functional>

#include "engine/display/Container.h"
#include "engine/display/Image.h"

namespace engine {

class Button : public Container {
public:
    explicit Button(Texture up, Texture down = {});

    const ImagePtr& background() const { return background_; }
    const ContainerPtr& contents() const { return contents_; }
    // The scale of the contents while pressed without a down picture (0.9 by default).
    void setScaleWhenDown(float s) { scaleWhenDown_ = s; }
    // A disabled button takes no taps and shows at half opacity.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool pressed() const { return pressed_; }
    // Shorthand for on(EventType::Triggered, ...).
    void onTriggered(std::function<void()> handler);

private:
    void handleTouch(Event& event);
    void press(bool down);

    ImagePtr background_;
    ContainerPtr contents_;
    Texture up_, down_;
    float scaleWhenDown_ = 0.9f, maxDrag_ = 50, disabledAlpha_ = 0.5f;
    bool enabled_ = true, pressed_ = false, tracking_ = false;
};

using ButtonPtr = std::shared_ptr<Button>;

}  // namespace engine
