// The popup that pays coins with one tap, in its three kinds: after a rewarded video, for invited friends
// who joined, and for a gift handed to the game at start. A pink line rises over the dimmed scene with a
// coin disc in a shower of particles, the award text slides in around the disc, and a tap on the disc adds
// the coins, bursts and fades everything out.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Image.h"
#include "game/core/GameContext.h"
#include "game/map/PrizePopup.h"

namespace map {

class CoinBonus : public PrizePopup {
public:
    enum class Kind { Video, Invite, Gift };
    static constexpr double revealDelay = 1.2;

    // `closed` runs once when the popup has gone.
    CoinBonus(core::GameContext& context, Kind kind, int n, bool enableSound, std::function<void()> closed);

    // Collects: pays when the disc is tappable, else closes without paying (invite and gift awards).
    void finish();
    // Fits the popup to the stage as its kind asks: the gift award lays its 730 units out in the middle at
    // the popups' scale, its line over the whole width; the invite award takes the layout scale again; the
    // video award keeps the scale it opened with.
    void relayout();
    // The scale the popup of `kind` takes on a stage of w × h: the gift award's scale is fitted to the
    // stage's height in landscape, the others take the layout scale.
    static float scaleFor(Kind kind, float w, float h, float iScale);

    Kind kind() const { return kind_; }
    int amount() const { return n_; }
    const std::string& firstText() const { return first_; }
    const std::string& secondText() const { return second_; }
    const engine::ButtonPtr& winIcon() const { return winIcon_; }
    // The two parts of the award text, once revealed.
    const engine::ContainerPtr& firstPart() const { return giftText_; }
    const engine::ContainerPtr& secondPart() const { return giftText2_; }

private:
    void addedHandler();
    void blast();
    void slide(float w1, float w2);
    void updateBrightness();
    float layoutWidth() const;

    Kind kind_;
    int n_;
    engine::ImagePtr backLine_;
    engine::ContainerPtr giftText_, giftText2_;
    std::string first_, second_;
};

}  // namespace map
