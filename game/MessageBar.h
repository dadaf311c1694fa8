// The message bar: a strip with a text that slides up from the bottom of the screen to its middle and away
// again, and that also carries the two banners with buttons (no lives left; other games).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Group.h"
#include "engine/assets/Atlas.h"
#include "engine/display/Button.h"
#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/display/NineSlice.h"
#include "engine/display/Stage.h"
#include "game/core/Language.h"
#include "game/core/TextSprites.h"

namespace game {

class MessageBar {
public:
    // Seconds of the slides and the banner's pulse.
    static constexpr double slideIn = 0.5, slideOut = 0.4, hideDelay = 1.7;
    static constexpr double bannerIn = 1.4, bannerOut = 0.3, pulse = 0.2;

    MessageBar(engine::Stage& stage, engine::animation::Clock& clock, const core::TextSprites& sprites,
               const core::Language& language, bool phone);

    // Makes the bar (hidden) from the window atlas and puts it on `parent`.
    void create(engine::Container& parent, engine::AtlasPtr wins);
    bool exists() const { return bar_ != nullptr; }
    // In front of every other child of its parent.
    void bringToFront();

    void showError(std::string_view message, bool hide = true);
    void hideError(double delay = hideDelay);

    // The no-lives banner: a heart to tap, and a close button.
    void showNoLivesBanner(std::string_view text, std::function<void()> onHeart, std::function<void()> onClose);
    // The other-games banner: the icons of two games; a tap on one picks its game (0 or 1).
    void showGamesBanner(std::string_view text, const std::vector<std::string>& icons,
                         std::function<void(int game)> onGame, std::function<void()> onClose);
    // Slides the banner away; onBannerGone runs when it is gone.
    void bannerClose();
    bool bannerUp() const { return banner_ != nullptr; }
    // Runs when a banner has gone.
    std::function<void()> onBannerGone;

    // Scale, strip width and the places of the text and the banner for the stage's size now.
    void layout();
    // The stage changed its size: the layout, and a bar that rests on screen back in the middle.
    void onResize();

    const engine::ContainerPtr& bar() const { return bar_; }
    const engine::ContainerPtr& text() const { return text_; }
    const engine::ContainerPtr& banner() const { return banner_; }
    bool moving() const;

    // Which game the stretch of the banner at `x` (in its own units) stands for.
    static int gameAt(float x);

private:
    float stageWidth() const;
    float stageHeight() const;
    float barHeight() const;
    float restY() const;
    void putText(std::string_view text, const core::TextBox& box, float pivotX, float pivotY);
    void openBanner(float stripFactor);
    engine::ButtonPtr makeClose(float phoneY, float otherY, std::function<void()> onClose);
    void pulseForever(const engine::DisplayPtr& target, float sx, float sy, double delay);
    void removeBanner();

    engine::Stage& stage_;
    engine::animation::Group animations_;
    engine::animation::Group pulses_;
    const core::TextSprites& sprites_;
    const core::Language& language_;
    bool phone_;
    engine::AtlasPtr wins_;
    engine::ContainerPtr bar_, text_, banner_;
    engine::NineSlicePtr line_;
    engine::ButtonPtr close_;
    float lineHeight_ = 0;
};

}  // namespace game
