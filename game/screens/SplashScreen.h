// The title pop-up of installed builds: the logo, a pulsing Play, Connect for the social login or, once
// the player is known, their picture and name, and the sound and music switches. Play slides the top bar in.
#pragma once

#include "engine/animation/Group.h"
#include "engine/display/Button.h"
#include "game/core/Overlays.h"
#include "game/screens/Avatar.h"
#include "game/screens/ScreenKit.h"

namespace screens {

class SplashScreen : public core::SplashRole {
public:
    static constexpr float flipTurn = -0.6f;
    static constexpr double flipSeconds = 0.9, topBarDelay = 0.02;

    explicit SplashScreen(ScreenKit& kit);

    void show() override;
    void hide();
    void showAvatar();
    // Offers the login again (after a failed one, or the map's hidden reset).
    void showConnect();
    void onResize() override;
    void onStartHandler();
    void onConnectHandler();
    void onSoundHandler();
    void onMusicHandler();

    const engine::ButtonPtr& connectButton() const { return connectButton_; }
    const engine::ButtonPtr& playButton() const { return playButton_; }
    const engine::ContainerPtr& pictureGroup() const { return scroll_; }

private:
    void build();
    engine::ButtonPtr addSwitch(std::string_view picture, float x);
    engine::ContainerPtr untouchable(engine::ContainerPtr label);
    void onTouch(engine::Event& event);

    ScreenKit& kit_;
    engine::animation::Group animations_;
    std::shared_ptr<engine::ColorMatrixFilter> hFilter_ = ScreenKit::highlight();
    engine::ImagePtr back0_, back1_, back3_, logo_, soundOff_, musicOff_;
    engine::ContainerPtr backPanel_;
    engine::ButtonPtr soundButton_, musicButton_, playButton_, connectButton_;
    engine::ContainerPtr scroll_;
    const engine::DisplayObject* overed_ = nullptr;
};

}  // namespace screens
