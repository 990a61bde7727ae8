// Widens an Outline into the area that a pen covers along it.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/vector/outline.h"
#include "platform/fault.h"

#include <fmt/format.h>

namespace cloudstep {
namespace {

// How many half widths a sharp corner may stand out before it is cut off.
constexpr float kMiterLimit = 4;

// Left as seen looking along the direction with y pointing down: (1, 0) gives (0, -1). The length
// is kept.
Vec2 leftOf(Vec2 direction) {
    return {direction.y, -direction.x};
}

struct Leg {
    Vec2 direction;
    float length;

    // A leg without length gets a direction all the same, which avoids dividing by zero.
    Leg(Vec2 from, Vec2 to) : length(from.distance(to)) { direction = length > 0 ? (to - from) / length : Vec2(1, 0); }
};

// An open line becomes one contour that runs round both caps. A closed one becomes two rings in
// opposite directions, which a nonzero fill shows as a band. The area and the pen are held by
// reference.
class Stroker {
public:
    Stroker(Outline& area, const Pen& pen, float tolerance)
        : _area(area), _pen(pen), _reach(pen.width / 2), _tolerance(tolerance) {}

    // Goes up one side of the line and down the other.
    void add(Contour line) {
        std::vector<Vec2>& points = line.points;
        if (points.size() < 2) return;
        const auto same = [this](Vec2 a, Vec2 b) { return a.distance(b) < _tolerance / 4; };
        // Points this close together would give legs of unreliable direction, and so stray joins.
        points.erase(std::unique(points.begin(), points.end(), same), points.end());
        if (line.closed && points.size() > 1 && same(points.front(), points.back())) points.pop_back();
        // A line that shrank to one point gets a tiny leg, so that it has a direction and its caps
        // can be drawn.
        if (points.size() == 1) points.push_back(points[0] + Vec2(_tolerance, 0));

        for (const bool firstSide : {true, false}) {
            const Leg first(points[0], points[1]);
            if (line.closed) {
                // A ring starts midway along a leg, because addSide joins every corner, points[0]
                // last. An open line moves only for its first side; the second goes on from the
                // cap.
                _area.moveTo(mix(points[0], points[1], 0.5F) + leftOf(first.direction) * _reach);
            } else if (firstSide) {
                _area.moveTo(points[0] + leftOf(first.direction) * _reach);
            }
            addSide(line, first);
            std::reverse(points.begin(), points.end());
        }
    }

private:
    void addSide(const Contour& line, Leg in) {
        const size_t count = line.points.size();
        // An open line of 3 points has one corner to join, a closed one has 3.
        for (size_t i = 1; i <= (line.closed ? count : count - 2); ++i) {
            const Vec2 corner = line.points[i % count];
            const Leg out(corner, line.points[(i + 1) % count]);
            addJoin(corner, in, out);
            in = out;
        }
        if (!line.closed) addCap(line.points.back(), in.direction);
    }

    void addJoin(Vec2 corner, const Leg& in, const Leg& out) {
        const Vec2 before = leftOf(in.direction) * _reach;
        const Vec2 after = leftOf(out.direction) * _reach;
        const float cosine = in.direction.x * out.direction.x + in.direction.y * out.direction.y;
        const float sine = in.direction.x * out.direction.y - in.direction.y * out.direction.x;
        // The side being traced is the left one, which is the outer side when the line turns
        // right.
        const bool outside = sine >= 0;
        // The turn is so slight that every kind of join would look alike, so a single point will
        // do.
        const bool slight = _reach * (1 - cosine) < 4 * _tolerance && cosine > 0;
        // A miter stands out by 1 / cos(half the turn) half widths, and cos² of half the turn is
        // (1 + cosine) / 2. A right angle stands out 1.41 and stays pointed.
        const bool pointed = _pen.join == Pen::Join::Miter && (1 + cosine) * kMiterLimit * kMiterLimit >= 2;
        // On the inner side the offset lines meet reach * -sine / (1 + cosine) along the legs,
        // which must not pass the shorter one. With a reach of 5 at a right angle, both legs need
        // a length of 5. Near a full reversal the divisor nears 0, hence the first test.
        const bool legsMeet = cosine > -0.99F && _reach * -sine <= (1 + cosine) * std::min(in.length, out.length);
        if (outside ? slight || pointed : legsMeet) return _area.lineTo(corner + (before + after) / (1 + cosine));
        if (outside && _pen.join == Pen::Join::Round)
            return addTurn(corner, before, std::atan2(std::abs(sine), cosine));
        _area.lineTo(corner + before);
        if (!outside) _area.lineTo(corner);
        _area.lineTo(corner + after);
    }

    void addCap(Vec2 end, Vec2 direction) {
        const Vec2 side = leftOf(direction) * _reach;
        if (_pen.cap == Pen::Cap::Round) return addTurn(end, side, kPi);
        if (_pen.cap == Pen::Cap::Square) end += direction * _reach;
        _area.lineTo(end + side);
        _area.lineTo(end - side);
    }

    void addTurn(Vec2 center, Vec2 from, float angle) {
        // Maps (1, 0) to `from` and (0, 1) to `from` turned by a quarter. For a cap that is
        // straight ahead, so the half turn bulges outwards.
        _area.arc({from.x, from.y, -from.y, from.x, center.x, center.y}, 0, angle);
    }

    Outline& _area;
    const Pen& _pen;
    float _reach;
    float _tolerance;
};

// `steps` counts the dashes and gaps of the whole outline, which are bounded whatever the lengths.
std::vector<Contour> dashesOfStroke(Contour line, const std::vector<float>& pattern, size_t& steps) {
    // Repeats the start so that the closing leg is dashed too. The dashes themselves are open
    // lines.
    if (line.closed) line.points.push_back(line.points[0]);
    std::vector<Contour> dashes{{.points = {line.points[0]}}};
    // An even phase is a dash and an odd one a gap. It is not wrapped to the pattern's size, since
    // with an odd count the lengths swap roles each round: 5 3 2 goes on as a gap of 5.
    size_t phase = 0;
    float left = pattern[0];
    for (size_t i = 1; i < line.points.size(); ++i) {
        const Leg leg(line.points[i - 1], line.points[i]);
        // `left` is measured from the start of the leg. With 4 2 on a leg of 10, a dash ends at 4,
        // the next starts at 6, and it is due to end right at the corner.
        for (; left < leg.length; left += pattern[++phase % pattern.size()]) {
            if (++steps > 2 * Outline::kMostDashes) fail("its dashes would number more than {}", Outline::kMostDashes);
            if (phase % 2 == 1) dashes.emplace_back();
            dashes.back().points.push_back(line.points[i - 1] + leg.direction * left);
        }
        // What remains of the dash or gap carries over to the next leg, so a dash can bend round a
        // corner.
        left -= leg.length;
        if (phase % 2 == 0) dashes.back().points.push_back(line.points[i]);
    }
    return dashes;
}

}  // namespace

Outline Outline::stroked(const Pen& pen) const {
    const float period = std::accumulate(pen.dashes.begin(), pen.dashes.end(), 0.F);
    // Single zeros are allowed, but the sum must be above 0 and must not overflow.
    const bool valid = std::all_of(pen.dashes.begin(), pen.dashes.end(),
                                   [](float length) { return std::isfinite(length) && length >= 0; });
    if (!pen.dashes.empty() && !(valid && std::isfinite(period) && period > 0)) {
        fail("the dashes \"{}\" are not finite and positive", fmt::join(pen.dashes, " "));
    }
    // The min keeps the unsigned subtraction from wrapping round.
    Outline area(_tolerance, _mostPoints - std::min(_pointCount, _mostPoints));
    Stroker stroker(area, pen, _tolerance);
    // A pattern that repeats within the tolerance is drawn solid. So is a pen without dashes,
    // whose period is 0.
    const bool dashed = period > _tolerance;
    size_t steps = 0;
    for (const Contour& contour : _contours) {
        for (Contour& line : dashed ? dashesOfStroke(contour, pen.dashes, steps) : std::vector{contour})
            stroker.add(std::move(line));
    }
    return area;
}

}  // namespace cloudstep
