// The demonstration phone services of --demo-services: every outside service of a phone, standing in on screen,
// plainly labelled, so that each of the game's paths can be run here.
#pragma once

#include <memory>

#include "engine/Engine.h"
#include "platform/PhoneServices.h"
#include "standin/demo/DemoAds.h"
#include "standin/demo/DemoScreen.h"
#include "standin/demo/DemoSocial.h"

namespace standin {

class DemoServices {
public:
    static constexpr double pushDelay = 1;

    // `credit` pays a watched video's coins to the current player at the game server; `joined` tells it of
    // invited friends who joined; `dimming` is the game's own dimming under a panel.
    DemoServices(engine::Engine& engine, VideoCredit credit, FriendsJoined joined = nullptr, GameDimming dimming = {});
    // The services to hand to the phone facade; they live as long as this object.
    platform::PhoneServices services();
    DemoScreen& screen() { return screen_; }

private:
    engine::Engine& engine_;
    DemoScreen screen_;
    VideoCredit credit_;
    FriendsJoined joined_;
};

}  // namespace standin
