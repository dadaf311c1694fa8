// The quick-help panel of the top bar: a wordless sheet of the specials with a close button, flipped in over
// the dimmed scene and laid above every overlay.
#pragma once

#include <functional>

#include "engine/animation/Group.h"
#include "engine/display/Button.h"
#include "engine/display/Sprite3D.h"

namespace screens {

struct ScreenKit;

class QuickHelp : public engine::Sprite3D {
public:
    static constexpr float helpScale = 1.2f, flipTurn = 0.9f;
    static constexpr double flipSeconds = 1.1;

    explicit QuickHelp(ScreenKit& kit);

    // Scales and centres the panel for the stage.
    void place();
    void open();
    std::function<void()> onClose;

private:
    ScreenKit& kit_;
    engine::animation::Group animations_;
    engine::ImagePtr sheet_;
    engine::ButtonPtr closeButton_;
};

}  // namespace screens
