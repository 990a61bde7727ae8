/*
 * Gathers contours made of straight segments, cutting curves into enough chords to stay near the
 * tolerance. The Bézier methods start at position() and, like arc(), pass their points through
 * lineTo(). Once a contour is closed, the next line opens another at the closed one's first point.
 */
#include "engine/vector/outline.h"

#include <algorithm>
#include <cmath>

#include "platform/fault.h"

namespace cloudstep {
namespace {

constexpr float kOutlineMostPieces = 256;

}  // namespace

// Runs before a point is stored, so the limit spans all contours together.
void Outline::count() {
    if (++_pointCount > _mostPoints) fail("its outlines have more than {} points", kMostPoints);
}

void Outline::moveTo(Vec2 point) {
    count();
    _contours.emplace_back().points.reserve(32);
    _contours.back().points.push_back(point);
}

void Outline::lineTo(Vec2 point) {
    if (_contours.empty() || _contours.back().closed) moveTo(position());
    count();
    _contours.back().points.push_back(point);
}

void Outline::quadraticTo(Vec2 control, Vec2 end) {
    const Vec2 start = position();
    // A quadratic strays from its chord by a quarter of this second difference. A bend of 10 at a
    // tolerance of 0.25 gives sqrt(40) + 1, cut down to 7 pieces.
    const int pieces = piecesFor((start - control * 2 + end).length() / 4);
    for (int i = 1; i < pieces; ++i) {
        const float t = 1.F * i / pieces;
        lineTo(mix(mix(start, control, t), mix(control, end, t), t));
    }
    // The given end rather than a computed one, so rounding leaves no gap before the next segment.
    lineTo(end);
}

void Outline::cubicTo(Vec2 first, Vec2 second, Vec2 end) {
    const Vec2 start = position();
    // The larger second difference bounds the bend of the whole cubic, with 3/4 in place of the
    // quarter.
    const float bend = std::max((start - first * 2 + second).length(), (first - second * 2 + end).length());
    const int pieces = piecesFor(bend * 3 / 4);
    for (int i = 1; i < pieces; ++i) {
        const float t = 1.F * i / pieces;
        const Vec2 middle = mix(first, second, t);
        lineTo(mix(mix(mix(start, first, t), middle, t), mix(middle, mix(second, end, t), t), t));
    }
    lineTo(end);
}

void Outline::arc(const Affine& ellipse, float from, float to) {
    const float radius = std::max(Vec2(ellipse.a, ellipse.b).length(), Vec2(ellipse.c, ellipse.d).length());
    // An arc strays by radius * angle * angle / 8: a quarter circle of radius 100 gives about
    // 30.8, so 12 pieces at a tolerance of 0.25.
    const int pieces = piecesFor(radius * (to - from) * (to - from) / 8);
    // Point 0 is included, so a line joins the arc to a contour already begun.
    for (int i = 0; i <= pieces; ++i) {
        const float angle = mix(from, to, 1.F * i / pieces);
        const Vec2 point = ellipse.apply(Vec2(std::cos(angle), std::sin(angle)));
        _contours.empty() ? moveTo(point) : lineTo(point);
    }
}

void Outline::close() {
    if (!_contours.empty()) _contours.back().closed = true;
}

Vec2 Outline::position() const {
    if (_contours.empty()) return {};
    const Contour& last = _contours.back();
    return last.closed ? last.points.front() : last.points.back();
}

Rect Outline::bounds() const {
    // Starting from a point of the outline keeps the origin out of the box; without contours the
    // box is empty and at the origin.
    Vec2 low = position();
    Vec2 high = low;
    for (const Contour& contour : _contours) {
        for (const Vec2 point : contour.points) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// `bend` is how far the curve strays from one straight line; cutting it into n leaves an n-squared-th of that.
int Outline::piecesFor(float bend) const {
    // The added 1 makes up for the cast rounding down and leaves at least one piece. A NaN fails
    // the comparison below and takes the cap, so the cast stays in range.
    const float pieces = std::sqrt(bend / _tolerance) + 1;
    return static_cast<int>(pieces < kOutlineMostPieces ? pieces : kOutlineMostPieces);
}

}  // namespace cloudstep
