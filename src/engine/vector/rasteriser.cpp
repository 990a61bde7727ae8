/*
 * Fills outlines by adding up how much of each pixel's height the edges cross, with a sign for
 * their direction. An edge is cut into rows, then into pixels, and each piece is stored as a
 * Crossing in a list for its row. Once all edges are in, every row touched is swept from left to
 * right: the running sum of the changes is the winding, which gives the cover of the run up to the
 * next change. Sweeping a row also empties its list and the change tables, which the next row
 * relies on. The two work totals carry on from one fill to the next.
 */
#include "engine/vector/rasteriser.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "engine/render/pixel_runs.h"
#include "platform/fault.h"

namespace cloudstep {
namespace {

constexpr int kWordBits = 64;

// The order of the arguments matters: with 0 first, std::max turns a NaN into 0, where converting
// it to int would be undefined. A fraction of 0.5 gives place 128.
int placeInRamp(float fraction) {
    return static_cast<int>(std::min(std::max(0.F, fraction), 1.F) * 255 + 0.5F);
}

Pixel pixelOf(Color color) {
    return scaled({color.r, color.g, color.b, 255}, color.a);
}

// Nothing when the colour changes along the row. Most gradients run straight down.
std::optional<Pixel> colorOfRow(const Brush& brush, int row) {
    if (!brush.ramp) return pixelOf(brush.color);
    // toRamp.a is how far the place in the ramp moves per column. At 0 the whole row has one
    // colour, so column 0 can stand for it below.
    if (brush.radial || brush.toRamp.a != 0) return std::nullopt;
    return (*brush.ramp)[placeInRamp(brush.toRamp.apply(Vec2(0, row + 0.5F)).x)];
}

// How much of a pixel is inside, when the edges so far have wound round it that often.
float coverOf(float winding, Rasteriser::Rule rule) {
    if (rule == Rasteriser::Rule::NonZero) return std::min(1.F, std::abs(winding));
    // A wave that is 1 at odd windings and 0 at even ones: 1.5 gives 0.5, and 2 gives 0.
    return 1 - std::abs(std::fmod(std::abs(winding), 2.F) - 1);
}

}  // namespace

// The stops are expected in order of offset, as `next` only moves forward.
Ramp rampOf(std::span<const GradientStop> stops) {
    Ramp ramp;
    size_t next = 0;
    for (size_t i = 0; i < ramp.size(); ++i) {
        const float place = i / 255.F;
        while (next < stops.size() && stops[next].offset <= place) ++next;
        // Before the first stop and after the last, low and high are the same stop, so the span is
        // 0 and its plain colour is used. Of two stops at one offset the later is low from there
        // on, which makes a hard edge.
        const GradientStop& low = stops[next > 0 ? next - 1 : 0];
        const GradientStop& high = stops[std::min(next, stops.size() - 1)];
        const float span = high.offset - low.offset;
        ramp[i] = pixelOf(span > 0 ? mix(low.color, high.color, (place - low.offset) / span) : low.color);
    }
    return ramp;
}

// A crossing in the last column also changes the column after it, so _changes and the bits of
// _changed have room for one more than the width. The bitmap is held by reference and must outlive
// this object.
Rasteriser::Rasteriser(Bitmap& target)
    : _target(target),
      _lastCrossing(target.height, -1),
      _changes(target.width + 1),
      _changed(target.width / kWordBits + 1),
      _places(target.width),
      _shades(target.width) {}

void Rasteriser::fill(const Outline& outline, const Affine& toPixels, const Brush& brush, Rule rule) {
    _crossings.clear();
    _firstRow = _target.height;
    _endRow = 0;
    for (const Contour& contour : outline.contours()) {
        // Starting from the last point closes the contour, whether or not it is marked closed.
        Vec2 from = toPixels.apply(contour.points.back());
        for (const Vec2 point : contour.points) {
            const Vec2 to = toPixels.apply(point);
            addEdge(from, to);
            from = to;
        }
    }
    // Each row counts at full width, however narrow the shape: 10 rows of a target 200 wide add
    // 2000. This is checked before any pixel is painted.
    if (_endRow > _firstRow) _sweptPixels += std::int64_t{_endRow - _firstRow} * _target.width;
    if (_sweptPixels > kMostSweptPixels) fail("its shapes cover more than {} pixels in all", kMostSweptPixels);
    for (int row = _firstRow; row < _endRow; ++row) sweepRow(row, brush, rule);
}

void Rasteriser::addEdge(Vec2 from, Vec2 to) {
    // Downward edges count as 1 and upward ones as -1, so that opposite sides of a shape cancel.
    // After the swap `from` is the upper end.
    const float sign = from.y < to.y ? 1 : -1;
    if (sign < 0) std::swap(from, to);
    const float top = std::max(from.y, 0.F);
    const float bottom = std::min(to.y, 1.F * _target.height);
    const float slope = (to.x - from.x) / (to.y - from.y);
    // Drops level edges and those wholly above or below the target. The negated test also catches
    // NaN, so the conversion to int below stays in range.
    if (!(top < bottom) || !std::isfinite(slope)) return;

    int row = static_cast<int>(top);
    _firstRow = std::min(_firstRow, row);
    float x = from.x + (top - from.y) * slope;
    for (float y = top; y < bottom; ++row) {
        const float nextY = std::min(row + 1.F, bottom);
        // Worked out from the edge's end each time, so that rounding does not build up over many
        // rows.
        const float nextX = from.x + (nextY - from.y) * slope;
        addWithinRow(row, std::min(x, nextX), std::max(x, nextX), sign * (nextY - y));
        x = nextX;
        y = nextY;
    }
    _endRow = std::max(_endRow, row);
}

void Rasteriser::addWithinRow(int row, float left, float right, float height) {
    // Cover changes only from an edge rightwards, so one past the right side has no effect, while
    // one past the left side counts in full at column 0.
    if (!(left < _target.width)) return;
    if (right <= 0) return addCrossing(row, 0, height, 0);
    int column = static_cast<int>(std::max(left, 0.F));
    if (left >= 0 && right <= column + 1) return addCrossing(row, column, height, (left + right) / 2 - column);

    // The height is shared out by width. From 1.5 to 3.5 with height 1, rise is 0.5 and columns 1,
    // 2 and 3 get 0.25, 0.5 and 0.25.
    const float rise = height / (right - left);
    if (left < 0) addCrossing(row, 0, -left * rise, 0);
    for (; column < right && column < _target.width; ++column) {
        const float start = std::max(left - column, 0.F);
        const float end = std::min(right - column, 1.F);
        addCrossing(row, column, (end - start) * rise, (start + end) / 2);
    }
}

void Rasteriser::addCrossing(int row, int column, float height, float middle) {
    if (++_crossingCount > kMostCrossings) fail("its edges cross more than {} pixels in all", kMostCrossings);
    Crossing& crossing = _crossings.emplace_back();
    // `middle` is the mean distance of the edge from the pixel's left side. With height 1 and
    // middle 0.25, the pixel gains 0.75 and the next one the other 0.25, so all further pixels are
    // fully covered.
    crossing = {column, height * (1 - middle), height * middle, _lastCrossing[row]};
    _lastCrossing[row] = static_cast<int>(_crossings.size()) - 1;
}

void Rasteriser::sweepRow(int row, const Brush& brush, Rule rule) {
    const auto change = [this](unsigned column, float amount) {
        _changes[column] += amount;
        _changed[column / kWordBits] |= std::uint64_t{1} << column % kWordBits;
    };
    // Taking the head leaves the row's list empty for the next fill. The list runs backwards,
    // which does not matter to a sum.
    for (int index = std::exchange(_lastCrossing[row], -1); index >= 0; index = _crossings[index].link) {
        const Crossing& crossing = _crossings[index];
        change(crossing.column, crossing.here);
        change(crossing.column + 1, crossing.next);
    }

    const float fullCover = 255 * std::clamp(brush.opacity, 0.F, 1.F);
    const std::optional<Pixel> color = colorOfRow(brush, row);
    float winding = 0;
    int start = 0;
    // Paints from `start` up to `end` with the winding so far, so it has to run before the winding
    // takes in the change at `end`.
    const auto paintUpTo = [&](int end) {
        const int cover = static_cast<int>(coverOf(winding, rule) * fullCover + 0.5F);
        if (cover > 0 && start < end) {
            const std::span run(&_target.at(start, row), end - start);
            color ? blendColor(run, scaled(*color, cover))
                  : shadeRun(run, Vec2(start + 0.5F, row + 0.5F), cover, brush);
        }
        start = end;
    };
    for (size_t word = 0; word < _changed.size(); ++word) {
        // The lowest set bit is the next changed column, and `bits & (bits - 1)` clears it. Words
        // without changes cost one look each.
        for (auto bits = std::exchange(_changed[word], 0); bits != 0; bits &= bits - 1) {
            const int column = static_cast<int>(word) * kWordBits + std::countr_zero(bits);
            paintUpTo(column);
            winding += std::exchange(_changes[column], 0);
        }
    }
    paintUpTo(_target.width);
}

// Reached only when the brush has a ramp. Each place is computed from `i` alone, and _places and
// _shades are as wide as the target, so any run fits.
void Rasteriser::shadeRun(std::span<Pixel> run, Vec2 start, int cover, const Brush& brush) {
    const Vec2 first = brush.toRamp.apply(start);
    const Vec2 step(brush.toRamp.a, brush.toRamp.b);
    const int count = static_cast<int>(run.size());
    // In loops of their own, which the compiler can vectorise.
    int* places = _places.data();
    if (brush.radial) {
        for (int i = 0; i < count; ++i) {
            const Vec2 at = first + step * i;
            places[i] = placeInRamp(std::sqrt(at.x * at.x + at.y * at.y));
        }
    } else {
        for (int i = 0; i < count; ++i) places[i] = placeInRamp(first.x + step.x * i);
    }
    Pixel* shades = _shades.data();
    const Pixel* ramp = brush.ramp->data();
    for (int i = 0; i < count; ++i) shades[i] = ramp[places[i]];
    blendRun(run, shades, cover);
}

}  // namespace cloudstep
