/*
 * Lays out twelve points from a width and an item height, then turns a vertical offset into a
 * content offset using the last two of them, so pathOffset relies on the order that pathPlaces
 * fills in.
 */
#include "game/challenges/experience/experience_path.h"

namespace cloudstep {

namespace {

constexpr float kExperiencePathSlide = 2.2F;

}  // namespace

std::array<Vec2, kPathPlaces> pathPlaces(float width, float itemHeight) {
    std::array<Vec2, kPathPlaces> places{};
    for (int place = 0; place < kPathPlaces - 1; ++place) {
        places[static_cast<size_t>(place)] = {width * 0.25F, itemHeight * static_cast<float>(place)};
    }
    places[kPathPlaces - 1] = {width * 0.75F, itemHeight * 15};
    return places;
}

Vec2 pathOffset(float y, const std::array<Vec2, kPathPlaces>& places) {
    const Vec2 last = places[kPathPlaces - 2];
    const Vec2 top = places[kPathPlaces - 1];
    // Equal x values would make the slope a division by zero, so such a path only moves
    // vertically.
    if (y > -last.y || top.x == last.x) return {0, y};
    const float slope = (top.y - last.y) / (top.x - last.x);
    // With width 800 and height 100 the last two places are (200, 1000) and (600, 1500), the slope
    // is 1.25, and y = -1100 gives x = -400.
    return {y / slope / kExperiencePathSlide, y};
}

}  // namespace cloudstep
