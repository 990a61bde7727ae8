// Easing curves: each maps the share of time passed (0 to 1) to the share of the way gone.
#pragma once

#include <string_view>

namespace cloudstep::easing {

using Curve = float (*)(float);

float linear(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float quadIn(float t);
float quadOut(float t);
float quadInOut(float t);
float expoIn(float t);
float expoOut(float t);
float expoInOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);

float rateIn(float t, float rate);
float rateOut(float t, float rate);
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);

// The curve that a data file names ("backOut", "elasticOut"), or null.
Curve byName(std::string_view name);

}  // namespace cloudstep::easing
