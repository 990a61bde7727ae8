/*
 * Computes each curve from its ease-in: out() turns that half a circle, and inOut() joins a
 * half-sized ease-in to a half-sized ease-out. Time is not clamped in general, and the back and
 * elastic curves leave the range 0 to 1 on their way.
 */
#include "engine/scene/easing.h"

#include <cmath>
#include <utility>

#include "engine/scene/geometry.h"

namespace cloudstep::easing {
namespace {

constexpr float kOvershoot = 1.70158F;
constexpr float kElasticPeriod = 0.3F;

// Every family is written once, as its ease-in.
template <class In>
float out(float t, In in) {
    // For quadIn at 0.25 this gives 1 - 0.75 * 0.75 = 0.4375.
    return 1 - in(1 - t);
}

template <class In>
float inOut(float t, In in) {
    // The halves meet at 0.5 only if the ease-in reaches exactly 1 at time 1. For quadIn at 0.75
    // the result is 1 - 0.25 / 2 = 0.875.
    return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float back(float t, float overshoot) {
    return t * t * (t + overshoot * (t - 1));
}

}  // namespace

// clang-format off
float linear(float t) { return t; }
// The cosine of a rounded quarter turn is not quite 0, so the end is pinned to 1.
float sineIn(float t) { return t >= 1 ? 1 : 1 - std::cos(t * kPi / 2); }
float sineOut(float t) { return out(t, sineIn); }
float sineInOut(float t) { return inOut(t, sineIn); }
float quadIn(float t) { return t * t; }
float quadOut(float t) { return out(t, quadIn); }
float quadInOut(float t) { return inOut(t, quadIn); }
// The formula alone would start at 2^-10, about 0.001, instead of 0.
float expoIn(float t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }
float expoOut(float t) { return out(t, expoIn); }
float expoInOut(float t) { return inOut(t, expoIn); }
float backIn(float t) { return back(t, kOvershoot); }
float backOut(float t) { return out(t, backIn); }
// clang-format on

float backInOut(float t) {
    // Each half is drawn at half height, so the dip must be deeper to look the same: about 0.2,
    // halved to the 0.1 of backIn.
    return inOut(t, [](float half) { return back(half, kOvershoot * 1.525F); });
}

float rateIn(float t, float rate) {
    // A fractional power of a negative number is not a number, so early times give 0.
    return t <= 0 ? 0 : std::pow(t, rate);
}

float rateOut(float t, float rate) {
    // The inverse power, not the mirror image that out() would give: rate 2 at 0.25 gives 0.5, not
    // 0.4375.
    return rateIn(t, 1 / rate);
}

float elasticIn(float t, float period) {
    // The cosine is 1 at time 1, so the swing ends exactly on the target.
    return expoIn(t) * std::cos((t - 1) * 2 * kPi / period);
}

float elasticOut(float t, float period) {
    return out(t, [period](float rest) { return elasticIn(rest, period); });
}

float elasticInOut(float t, float period) {
    return inOut(t, [period](float half) { return elasticIn(half, period); });
}

Curve byName(std::string_view name) {
    // Lambdas without captures convert to plain function pointers, which is how the elastic curves
    // get a fixed period.
    static constexpr std::pair<std::string_view, Curve> curves[] = {
        {"linear", linear},
        {"sineIn", sineIn},
        {"sineOut", sineOut},
        {"sineInOut", sineInOut},
        {"quadIn", quadIn},
        {"quadOut", quadOut},
        {"quadInOut", quadInOut},
        {"expoIn", expoIn},
        {"expoOut", expoOut},
        {"expoInOut", expoInOut},
        {"backIn", backIn},
        {"backOut", backOut},
        {"backInOut", backInOut},
        {"elasticIn", [](float t) { return elasticIn(t, kElasticPeriod); }},
        {"elasticOut", [](float t) { return elasticOut(t, kElasticPeriod); }},
        {"elasticInOut", [](float t) { return elasticInOut(t, kElasticPeriod); }},
    };
    for (const auto& [known, curve] : curves) {
        if (known == name) return curve;
    }
    return nullptr;
}

}  // namespace cloudstep::easing
