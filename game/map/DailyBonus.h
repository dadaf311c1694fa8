// The daily prize popup: a highlight runs along five prize icons, slows down and stops on the prize, which
// then pulses with "+1" on it until a tap grants it (a life, or one of a booster).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Image.h"
#include "game/core/GameContext.h"
#include "game/map/PrizePopup.h"

namespace map {

class DailyBonus : public PrizePopup {
public:
    static constexpr int iconCount = 5;

    // The prize's icon (0 life, 1 swap, 2 destroy, 3 time, 4 five moves) from its item name.
    static int prizeIndex(std::string_view name);

    DailyBonus(core::GameContext& context, std::string id, std::string name, bool enableSound,
               std::function<void()> closed);

    // Grants the prize once it is tappable; before that it closes without a prize.
    void finish();
    // Lays the popup out for the stage's size (the application's resize).
    void relayout();

    int currentIcon() const { return currentIcon_; }
    const engine::ButtonPtr& icon(int i) const { return icons_.at(static_cast<size_t>(i)); }

private:
    void addedHandler();
    void zoom();
    void blast();
    void updateBrightness();
    float spacing() const;

    std::string dailyBonusId_, dailyBonusName_;
    int dailyBonusN_;
    std::array<engine::ButtonPtr, iconCount> icons_;
    engine::ImagePtr backLine_;
    int currentIcon_ = iconCount - 1, currentStep_ = 0;
    double interval_ = 0.05;
    float scale1_ = 1.5f, scale2_ = 1.8f, dist1_ = 125;
};

}  // namespace map
