/*
 * Turns progress into eased progress by looking up a curve in one table, which also holds the
 * names for text files. Most curves are instantiated from a few "in" curves by templates that
 * mirror them or join two halves. The ends are answered before the lookup.
 */
#include "engine/animation/Easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine::animation {

namespace {

constexpr double overshoot = 1.70158;  // back: about a tenth past the end
constexpr double period = 0.3;         // elastic: the wobble's period, in shares of the run

double cubicIn(double t) {
    return t * t * t;
}
double backIn(double t) {
    // Dips below zero first: at t 0.5 it gives about -0.088, so its mirror passes the end by as
    // much, 1.088.
    return t * t * ((overshoot + 1) * t - overshoot);
}
double elasticIn(double t) {
    // The formula gives about -0.0005 at 0, and the out-in curve asks for in(0) at its middle,
    // where that would show as a small jump.
    if (t <= 0 || t >= 1) return t;
    // A quarter period makes the sine -1 at t = 1, so the curve arrives at exactly 1.
    double s = period / 4;
    double p = t - 1;
    return -std::pow(2, 10 * p) * std::sin((p - s) * (2 * std::numbers::pi) / period);
}
double bounceOut(double t) {
    // This is 2.75 squared, so the first arc reaches 1 at t = 1 / 2.75. The second gives 0.25 +
    // 0.75 there, so the arcs meet without a jump.
    constexpr double k = 7.5625;
    if (t < 1 / 2.75) return k * t * t;
    if (t < 2 / 2.75) return t -= 1.5 / 2.75, k * t * t + 0.75;
    if (t < 2.5 / 2.75) return t -= 2.25 / 2.75, k * t * t + 0.9375;
    return t -= 2.625 / 2.75, k * t * t + 0.984375;
}
double bounceIn(double t) {
    return 1 - bounceOut(1 - t);
}

using Curve = double (*)(double);

// Each family from its "in" curve: out mirrors it, in-out and out-in join the two halves.
template <Curve in>
double out(double t) {
    return 1 - in(1 - t);
}
template <Curve in>
double inOut(double t) {
    return t < 0.5 ? in(t * 2) / 2 : out<in>(t * 2 - 1) / 2 + 0.5;
}
template <Curve in>
double outIn(double t) {
    return t < 0.5 ? out<in>(t * 2) / 2 : in(t * 2 - 1) / 2 + 0.5;
}

struct Row {
    Easing easing;
    std::string_view name;
    Curve curve;
};

double linear(double t) {
    return t;
}

constexpr std::array<Row, 17> rows{{
    {Easing::Linear, "linear", linear},
    {Easing::EaseIn, "easeIn", cubicIn},
    {Easing::EaseOut, "easeOut", out<cubicIn>},
    {Easing::EaseInOut, "easeInOut", inOut<cubicIn>},
    {Easing::EaseOutIn, "easeOutIn", outIn<cubicIn>},
    {Easing::EaseInBack, "easeInBack", backIn},
    {Easing::EaseOutBack, "easeOutBack", out<backIn>},
    {Easing::EaseInOutBack, "easeInOutBack", inOut<backIn>},
    {Easing::EaseOutInBack, "easeOutInBack", outIn<backIn>},
    {Easing::EaseInElastic, "easeInElastic", elasticIn},
    {Easing::EaseOutElastic, "easeOutElastic", out<elasticIn>},
    {Easing::EaseInOutElastic, "easeInOutElastic", inOut<elasticIn>},
    {Easing::EaseOutInElastic, "easeOutInElastic", outIn<elasticIn>},
    {Easing::EaseInBounce, "easeInBounce", bounceIn},
    {Easing::EaseOutBounce, "easeOutBounce", bounceOut},
    {Easing::EaseInOutBounce, "easeInOutBounce", inOut<bounceIn>},
    {Easing::EaseOutInBounce, "easeOutInBounce", outIn<bounceIn>},
}};

const Row& row(Easing e) {
    for (const Row& r : rows)
        if (r.easing == e) return r;
    // An easing without a row plays as linear, so a new enum value needs its row and a larger
    // array.
    return rows[0];
}

}  // namespace

double ease(Easing easing, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return row(easing).curve(t);
}

std::string_view easingName(Easing easing) {
    return row(easing).name;
}

std::optional<Easing> easingNamed(std::string_view name) {
    // The match is exact, including case; an unknown name gives nothing, so the caller picks the
    // fallback.
    for (const Row& r : rows)
        if (r.name == name) return r.easing;
    return std::nullopt;
}

}  // namespace engine::animation
