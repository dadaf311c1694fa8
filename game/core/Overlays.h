// The overlays the application holds above the scene, one of each for the whole run, and what the
// application asks of each. The screens implement these roles; an overlay that was not made is null.
#pragma once

#include <functional>
#include <memory>

#include "engine/display/Sprite3D.h"

namespace core {

// Shown and hidden for the whole run; laid out on every resize.
class Overlay : public engine::Sprite3D {
public:
    virtual void onResize() {}
};

class TopBarRole : public Overlay {
public:
    virtual void showLevel() = 0;  // the level panel, while a level is the scene
    virtual void hideLevel() = 0;
    virtual void updateLevel() = 0;  // redraws the level number
    // Adds `delta` lives (stored), and redraws them.
    virtual void updateLifes(int delta = 0) = 0;
    // Adds `delta` coins, never below 0, and redraws them.
    virtual void updateCoins(int delta) = 0;
    // Starts the next-life countdown with `seconds` and sets the lives.
    virtual void setRegeneration(int seconds, int lifes) = 0;
    // Hears every countdown that starts, with the seconds it shows and the lives held, so that the time of the
    // next life can be kept for the next run.
    std::function<void(int seconds, int lifes)> onCountdown;
    virtual bool countingDown() const = 0;
    virtual void showCoins() = 0;
    virtual void hideCoins() = 0;
    virtual void hideHelp() = 0;
};

class StartScreenRole : public Overlay {
public:
    virtual void show(int level) = 0;
};

class ShopRole : public Overlay {
public:
    virtual void createItems() = 0;
    virtual void changeTab(int tab) = 0;
    virtual int currentTab() const = 0;
};

class SplashRole : public Overlay {
public:
    virtual void show() = 0;
};

// The overlays that exist; each may be null.
struct Overlays {
    std::shared_ptr<TopBarRole> topBar;
    std::shared_ptr<StartScreenRole> startScreen;
    std::shared_ptr<Overlay> endScreen;
    std::shared_ptr<ShopRole> shopBar;
    std::shared_ptr<SplashRole> splashScreen;
    std::shared_ptr<Overlay> bonusButton;  // the daily prize button; its picture lies up and left of its origin
};

}  // namespace core
