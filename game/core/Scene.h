// The role of the three scenes (a map page, a level, the editor): a display container that the application
// holds beneath every overlay, lays out on resize, and disposes with everything it owns when it is replaced.
#pragma once

#include "engine/animation/Group.h"
#include "engine/display/Container.h"

namespace core {

class Scene : public engine::Container {
public:
    // Tweens and delayed calls of the scene live in `animations` and end with it.
    explicit Scene(engine::animation::Clock& clock) : animations(clock) {}

    // Re-lays the scene out for the stage's size now.
    virtual void onResize() {}
    // Called once after the scene is shown (its set-up may show popups and start music).
    virtual void onShown() {}
    // Whether a map page: the fade leaves some of its effects running.
    virtual bool isMap() const { return false; }
    virtual bool isLevel() const { return false; }
    // A map page's number (1 to 7); 0 for other scenes.
    virtual int mapPage() const { return 0; }

    // A modal window dims the scene: a map stops its glides and page moves.
    virtual void onFade() {}
    // A map moves its avatar, and its page, to the highest open level.
    virtual void checkLevel() {}
    // The shop was asked for while the scene is shown (a map counts the times).
    virtual void onShopAsked() {}
    // The shop lies over the scene: a level's timer stands still meanwhile.
    virtual void setWaitShop(bool /*waiting*/) {}

    // The scene's own copy of the sound switch; the top bar's switch sets it on the current scene.
    bool enableSound = true;

    // Cancels every tween and call, drops listeners and children. Safe to call twice.
    void dispose() override {
        animations.clear();
        engine::Container::dispose();
    }

    engine::animation::Group animations;
};

}  // namespace core
