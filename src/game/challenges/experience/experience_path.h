// Where the ranking path's twelve places stand, and how its view follows the path from the last straight place on.
#pragma once

#include <array>

#include "engine/scene/geometry.h"

namespace cloudstep {

inline constexpr int kPathPlaces = 12;

// On content `width` wide, with places `itemHeight` apart: eleven in a column, the twelfth up and to the side.
std::array<Vec2, kPathPlaces> pathPlaces(float width, float itemHeight);
// The content's offset for a vertical offset `y` (0 at the bottom, negative as it rises): straight up until it has
// risen by the eleventh place, then sideways along the line to the twelfth.
Vec2 pathOffset(float y, const std::array<Vec2, kPathPlaces>& places);

}  // namespace cloudstep
