// The daily prize popup: a highlight runs along five prize icons, slows down and stops on the prize, which
// then pulses with "+1" on it until a tap grants it (a life, or one of a booster).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/animation/Group.h"
#include "engine/display/Button.h"
#include "engine/display/ColorMatrixFilter.h"
#include "engine/display/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/GameContext.h"

namespace map {

class DailyBonus : public engine::Container {
public:
    static constexpr int iconCount = 5;

    // The prize's icon (0 life, 1 swap, 2 destroy, 3 time, 4 five moves) from its item name.
    static int prizeIndex(std::string_view name);

    DailyBonus(core::GameContext& context, std::string id, std::string name, bool enableSound,
               std::function<void()> closed);

    void finish();
    void remove();
    // Lays the popup out for the stage's size (the application's resize).
    void relayout();

    int dailyBonusN() const { return dailyBonusN_; }
    int currentIcon() const { return currentIcon_; }
    bool tappable() const { return tappable_; }
    bool closed() const { return closed_; }
    const engine::ButtonPtr& icon(int i) const { return icons_.at(static_cast<size_t>(i)); }

private:
    void addedHandler();
    void zoom();
    void blast();
    void updateBrightness();
    float spacing() const;

    core::GameContext& context_;
    std::string dailyBonusId_, dailyBonusName_;
    int dailyBonusN_;
    bool enableSound_;
    std::function<void()> closedCallback_;
    engine::animation::Group animations_;
    std::array<engine::ButtonPtr, iconCount> icons_;
    engine::ButtonPtr winIcon_;
    engine::ImagePtr backLine_;
    engine::particles::ParticleSystemPtr particles1_;
    std::shared_ptr<engine::ColorMatrixFilter> lFilter_ = std::make_shared<engine::ColorMatrixFilter>();
    int currentIcon_ = iconCount - 1, currentStep_ = 0;
    double interval_ = 0.05;
    float scale1_ = 1.5f, scale2_ = 1.8f, dist1_ = 125;
    bool set_ = false, tappable_ = false, closed_ = false;
};

}  // namespace map
