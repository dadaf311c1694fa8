// The easing curves of tweens: progress 0..1 in, eased progress out (it may overshoot for back and elastic).
#pragma once

#include <optional>
#include <string_view>

namespace engine::animation {

enum class Easing {
    Linear,
    // cubic
    EaseIn,
    EaseOut,
    EaseInOut,
    EaseOutIn,
    // overshooting the end a little
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseOutInBack,
    // wobbling about the end
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
    EaseOutInElastic,
    // bouncing against the end
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
    EaseOutInBounce,
};

// f(0) = 0 and f(1) = 1 for every curve.
double ease(Easing easing, double t);
// "linear", "easeIn", "easeOutElastic", ...: the names that text files use.
std::string_view easingName(Easing easing);
std::optional<Easing> easingNamed(std::string_view name);

}  // namespace engine::animation
