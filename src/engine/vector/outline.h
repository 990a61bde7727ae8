// Shapes as runs of straight lines: made from curves or SVG path data, and widened into strokes.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"

namespace cloudstep {

struct Contour {
    std::vector<Vec2> points;
    // Matters only to a stroke; a fill closes every contour.
    bool closed = false;
};

struct Pen {
    enum class Cap { Butt, Round, Square };
    enum class Join { Miter, Round, Bevel };

    float width = 1;
    Cap cap = Cap::Butt;
    Join join = Join::Miter;
    // Lengths drawn and left out, in turn. Empty for a solid line.
    std::vector<float> dashes;
};

class Outline {
public:
    // A picture from outside could ask for endless work: past these it is refused.
    static constexpr size_t kMostPoints = 1 << 20;
    static constexpr size_t kMostDashes = 10000;

    // The lines stray no further than `tolerance` from the curves that they stand for. Adding a point past
    // `mostPoints` throws a Fault.
    explicit Outline(float tolerance, size_t mostPoints = kMostPoints)
        : _tolerance(tolerance), _mostPoints(mostPoints) {}

    void moveTo(Vec2 point);
    void lineTo(Vec2 point);
    void quadraticTo(Vec2 control, Vec2 end);
    void cubicTo(Vec2 first, Vec2 second, Vec2 end);
    // Part of the unit circle as `ellipse` places it, between two angles in radians.
    void arc(const Affine& ellipse, float from, float to);
    void close();
    // The `d` of an SVG path. Throws a Fault when it is malformed.
    void addPathData(std::string_view data);

    Vec2 position() const;
    Rect bounds() const;
    const std::vector<Contour>& contours() const { return _contours; }
    size_t pointCount() const { return _pointCount; }
    // The area that the pen covers along this outline, within the points that this one has left. Throws a Fault
    // when the pen's dashes are not finite and positive, or would cut a contour into more than kMostDashes.
    Outline stroked(const Pen& pen) const;

private:
    int piecesFor(float bend) const;
    void count();

    float _tolerance;
    size_t _mostPoints;
    size_t _pointCount = 0;
    std::vector<Contour> _contours;
};

// Takes the next number, with any spaces and commas before it, off the text. False when no number follows.
bool takeNumber(std::string_view& text, float& number);

}  // namespace cloudstep
