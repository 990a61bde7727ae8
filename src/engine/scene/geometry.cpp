/*
 * Holds the geometry that needs the maths library or text parsing, for rectangles, colours and
 * transforms. The rotation code turns the usual counter-clockwise angles into clockwise ones.
 */
#include "engine/scene/geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace cloudstep {

float Vec2::length() const {
    return std::hypot(x, y);
}

float Vec2::rotation() const {
    // atan2 counts counter-clockwise, hence the minus: straight up, (0, 1), gives -90.
    return -toDegrees(std::atan2(y, x));
}

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Rectangles that do not meet give a size of 0, not a negative one: 0 to 10 and 20 to 30 give
    // a width of 0 at 20.
    return {left, bottom, std::max(0.F, std::min(maxX(), other.maxX()) - left),
            std::max(0.F, std::min(maxY(), other.maxY()) - bottom)};
}

Rect Rect::united(const Rect& other) const {
    const float left = std::min(x, other.x);
    const float bottom = std::min(y, other.y);
    return {left, bottom, std::max(maxX(), other.maxX()) - left, std::max(maxY(), other.maxY()) - bottom};
}

std::optional<Color> Color::parse(std::string_view text) {
    if (text.starts_with('#')) {
        text.remove_prefix(1);
    }
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so reaching the end proves that
    // all were. Eight digits just fill 32 bits and cannot overflow.
    if ((text.size() != 6 && text.size() != 8) || std::from_chars(text.data(), end, value, 16).ptr != end) {
        return std::nullopt;
    }
    if (text.size() == 6) {
        return hex(static_cast<int>(value));
    }
    // "11223380" splits into 112233 and an alpha of 0x80, which is 128.
    return hex(static_cast<int>(value >> 8)).withAlpha(static_cast<int>(value & 255));
}

Color mix(Color from, Color to, float t) {
    // Rounds to the nearest step, so 0 to 255 at 0.5 gives 128. If t overshoots, the Color
    // constructor clamps the result.
    const auto channel = [t](float a, float b) { return static_cast<int>(std::lround(mix(a, b, t))); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

Affine Affine::placement(Vec2 position, float rotation, Vec2 scale) {
    if (rotation == 0) {
        return {scale.x, 0, 0, scale.y, position.x, position.y};
    }
    const float sine = std::sin(toRadians(rotation));
    const float cosine = std::cos(toRadians(rotation));
    // The signs make the turn clockwise: at 90 degrees (1, 0) goes to (0, -1).
    return {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, position.x, position.y};
}

Rect Affine::apply(const Rect& rect) const {
    const Vec2 middle = apply(rect.center());
    // The centre maps to the centre, so only the extents need work: 100 by 50 turned by 90 degrees
    // becomes 50 by 100.
    const float width = std::abs(a * rect.width) + std::abs(c * rect.height);
    const float height = std::abs(b * rect.width) + std::abs(d * rect.height);
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

Affine Affine::inverse() const {
    if (!invertible()) {
        return {0, 0, 0, 0, 0, 0};
    }
    const float k = 1 / (a * d - b * c);
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace cloudstep
