// Points, sizes, rectangles, colours and 2D transforms. Y points up; angles are degrees, clockwise.
// The constructors take any kind of number, so that `{column * 110, size.height / 2}` needs no casts.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace cloudstep {

template <class T>
concept Arithmetic = std::is_arithmetic_v<T>;

inline constexpr float kPi = 3.14159265358979F;

constexpr float toRadians(float degrees) {
    return degrees * kPi / 180;
}
constexpr float toDegrees(float radians) {
    return radians * 180 / kPi;
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Arithmetic auto atX, Arithmetic auto atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const;
    float distance(Vec2 other) const { return (*this - other).length(); }
    // The rotation that turns a node pointing right into this direction.
    float rotation() const;
};

constexpr float mix(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr Vec2 mix(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

namespace anchor {
inline constexpr Vec2 bottomLeft{0, 0};
inline constexpr Vec2 bottom{0.5, 0};
inline constexpr Vec2 bottomRight{1, 0};
inline constexpr Vec2 left{0, 0.5};
inline constexpr Vec2 center{0.5, 0.5};
inline constexpr Vec2 right{1, 0.5};
inline constexpr Vec2 topLeft{0, 1};
inline constexpr Vec2 top{0.5, 1};
inline constexpr Vec2 topRight{1, 1};
}  // namespace anchor

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Arithmetic auto w, Arithmetic auto h)
        : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    // The point at the given fractions of the width and height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Arithmetic auto left, Arithmetic auto bottom, Arithmetic auto w, Arithmetic auto h)
        : x(static_cast<float>(left)),
          y(static_cast<float>(bottom)),
          width(static_cast<float>(w)),
          height(static_cast<float>(h)) {}
    constexpr Rect(Vec2 corner, Size extent) : x(corner.x), y(corner.y), width(extent.width), height(extent.height) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr float minX() const { return x; }
    constexpr float maxX() const { return x + width; }
    constexpr float minY() const { return y; }
    constexpr float maxY() const { return y + height; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }

    // Edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= maxX() && point.y >= y && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        return x < other.maxX() && other.x < maxX() && y < other.maxY() && other.y < maxY();
    }
    // Grown by `margin` on every side; a negative margin shrinks.
    constexpr Rect expanded(float margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    Rect intersection(const Rect& other) const;
    Rect united(const Rect& other) const;
};

// Channels run from 0 to 255; alpha is straight, not premultiplied.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color() = default;
    constexpr Color(int red, int green, int blue, int alpha = 255)
        : r(channel(red)), g(channel(green)), b(channel(blue)), a(channel(alpha)) {}

    static constexpr Color hex(int rgb) { return {(rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255}; }
    // Reads "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
    static std::optional<Color> parse(std::string_view text);

    constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const {
        return {r * other.r / 255, g * other.g / 255, b * other.b / 255, a * other.a / 255};
    }
    constexpr bool operator==(const Color&) const = default;

    static const Color white, black, gray, red, green, blue, yellow, clear;

private:
    static constexpr std::uint8_t channel(int value) {
        return static_cast<std::uint8_t>(value < 0 ? 0 : (value > 255 ? 255 : value));
    }
};

inline constexpr Color Color::white{255, 255, 255};
inline constexpr Color Color::black{0, 0, 0};
inline constexpr Color Color::gray{128, 128, 128};
inline constexpr Color Color::red{255, 0, 0};
inline constexpr Color Color::green{0, 255, 0};
inline constexpr Color Color::blue{0, 0, 255};
inline constexpr Color Color::yellow{255, 255, 0};
inline constexpr Color Color::clear{0, 0, 0, 0};

Color mix(Color from, Color to, float t);

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static constexpr Affine translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Affine scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
    // Scales, then rotates, then moves.
    static Affine placement(Vec2 position, float rotation, Vec2 scale);

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The upright box around the transformed rectangle.
    Rect apply(const Rect& rect) const;
    // `outer * inner` applies `inner` first.
    constexpr Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    constexpr bool operator==(const Affine&) const = default;

    constexpr bool invertible() const { return a * d - b * c != 0; }
    // A transform that collapses the plane has no inverse; it gives one that maps everything to the origin.
    Affine inverse() const;
};

}  // namespace cloudstep
