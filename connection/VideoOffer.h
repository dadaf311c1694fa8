// The offer of a rewarded video on a map page: a strip across the middle of the screen whose tap starts a
// video of the first ready network; and the promotion picture after a level.
#pragma once

#include "connection/Display.h"
#include "engine/animation/Group.h"
#include "engine/display/Button.h"
#include "platform/Handle.h"

namespace connection {

class Online;

class VideoOffer {
public:
    static constexpr int leastLevel = 4;
    static constexpr double slideIn = 1.4, slideOut = 0.2, pulseDelay = 0.6, pulse = 0.5;
    static constexpr double jolt = 0.05, springBack = 0.9;
    static constexpr float joltDistance = 100, restTolerance = 50;
    static constexpr float textWidth = 400, textHeight = 100, textOffset = 30, coinGap = 60;
    static constexpr double promoFade = 0.6, promoPulse = 0.2;

    VideoOffer(Online& online, Display display);
    ~VideoOffer();

    // Shows the strip unless something blocks it (the splash screen, a modal, an open popup...).
    void showVideoBanner();
    void hideVideoBanner();
    bool stripUp() const { return strip_ != nullptr; }
    // Starts the first ready video.
    void onVideoHandler();
    // The strip's and the promotion picture's layout for the stage's size now.
    void onResize();

    void showPromo(bool checkExit = true);
    void openPromo();
    void hidePromo();
    bool promoUp() const { return promo_ != nullptr; }

    // What a blocker says, for tests: "" when the strip may show.
    std::string blocker() const;
    const engine::ContainerPtr& strip() const { return strip_; }

private:
    void buildStrip();
    void layoutStrip();
    void layoutPromo();
    void onStageTouch(engine::Event& event);
    float restY() const;
    float stripScale() const;

    Online& online_;
    Display display_;
    engine::animation::Group animations_;
    engine::ContainerPtr strip_;
    engine::ImagePtr line_;
    engine::ContainerPtr text_;
    engine::ButtonPtr coin_, close_, promo_, promoClose_;
    engine::ContainerPtr promoCloseHolder_;  // laid out; the button inside it pulses
    platform::Handle stageTouches_;
    bool closing_ = false;
};

}  // namespace connection
