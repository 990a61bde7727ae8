// Reads the path data of SVG into an Outline.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/vector/outline.h"
#include "platform/fault.h"

namespace cloudstep {
namespace {

// A zero byte and bytes outside ASCII are no separators: where char is signed the latter are
// negative, so reading stops at them. Commas in a row go as one.
void skipSeparators(std::string_view& text) {
    while (!text.empty() && (text[0] == ',' || (text[0] > 0 && text[0] <= ' '))) text.remove_prefix(1);
}

struct ArcShape {
    Vec2 radii;
    float degrees = 0;
    bool large = false;
    bool sweep = false;
};

// SVG gives an arc by its two ends, while Outline::arc wants a centre and angles. With radii that
// leave the ellipse flat there is no such centre, and a straight line is drawn.
void addArc(Outline& outline, const ArcShape& shape, Vec2 end) {
    const Vec2 start = outline.position();
    const float cosine = std::cos(toRadians(shape.degrees));
    const float sine = std::sin(toRadians(shape.degrees));
    Affine ellipse =
        Affine{cosine, sine, -sine, cosine, 0, 0} * Affine::scaling(std::abs(shape.radii.x), std::abs(shape.radii.y));
    if (start == end || !ellipse.invertible()) return outline.lineTo(end);

    // Worked out where the ellipse is the unit circle. One too small to span the two ends grows until it does.
    Vec2 half = ellipse.inverse().apply((end - start) / 2);
    // After growing, `half` has length 1 and the centre falls midway between the ends. If it was 3
    // long, the radii become three times as large.
    const float growth = std::max(half.length(), 1.F);
    ellipse = ellipse * Affine::scaling(growth, growth);
    half = half / growth;
    const float rise = std::sqrt(std::max(1 - half.length() * half.length(), 0.F)) / half.length();
    // The centre lies square to the chord, on the side that the two flags pick. For half = (0.6,
    // 0), rise is 0.8 / 0.6 and the centre is (0, 0.8) or (0, -0.8).
    const Vec2 center = Vec2(-half.y, half.x) * (shape.large == shape.sweep ? -rise : rise);
    const float from = std::atan2(-half.y - center.y, -half.x - center.x);
    float to = std::atan2(half.y - center.y, half.x - center.x);
    // atan2 knows nothing of direction, so a full turn is added when the angles run against the
    // sweep.
    if (shape.sweep != (to > from)) to += shape.sweep ? 2 * kPi : -2 * kPi;
    outline.arc(Affine::translation((start + end) / 2) * ellipse * Affine::translation(center), from, to);
    // Ends on the exact point, since the arc's own last point has been through rounding and
    // relative commands go on from here.
    outline.lineTo(end);
}

class PathReader {
public:
    PathReader(Outline& outline, std::string_view data) : _outline(outline), _rest(data) {}

    void read() {
        char command = 0;
        for (skipSeparators(_rest); !_rest.empty(); skipSeparators(_rest)) {
            // Letters start a command; anything lower, such as a digit or sign, repeats the last
            // one. Data that starts with a number leaves the command at 0, which follow() rejects.
            if (_rest[0] >= 'A') {
                command = _rest[0];
                _rest.remove_prefix(1);
            } else if (command == 'M' || command == 'm') {
                // More pairs after a move are lines: "M0 0 5 5" reads as "M0 0 L5 5".
                command = command == 'M' ? 'L' : 'l';
            } else if (command == 'Z' || command == 'z') {
                // Z takes no numbers, so repeating it would use up no text and the loop would
                // never end.
                reject();
            }
            const bool relative = command >= 'a';
            const char kind = relative ? static_cast<char>(command - 'a' + 'A') : command;
            // Set once per command, so that all the points of a relative curve count from where
            // the curve starts.
            _origin = relative ? _outline.position() : Vec2();
            follow(kind);
            _previous = kind;
        }
    }

private:
    void follow(char kind) {
        const Vec2 at = _outline.position();
        switch (kind) {
            case 'M': return _outline.moveTo(readPoint());
            case 'L': return _outline.lineTo(readPoint());
            case 'H': return _outline.lineTo({_origin.x + readNumber(), at.y});
            case 'V': return _outline.lineTo({at.x, _origin.y + readNumber()});
            case 'Q': return readQuadratic(readPoint());
            // The control point is mirrored through the current position: at (10, 10) with the
            // last control at (8, 6) it is (12, 14). After any other kind of command it is the
            // position itself.
            case 'T': return readQuadratic(_previous == 'Q' || _previous == 'T' ? at * 2 - _control : at);
            case 'C': return readCubic(readPoint());
            case 'S': return readCubic(_previous == 'C' || _previous == 'S' ? at * 2 - _control : at);
            case 'A': return readArc();
            case 'Z': return _outline.close();
            default: reject();
        }
    }

    void readQuadratic(Vec2 control) {
        _control = control;
        _outline.quadraticTo(control, readPoint());
    }

    void readCubic(Vec2 first) {
        _control = readPoint();
        _outline.cubicTo(first, _control, readPoint());
    }

    void readArc() {
        // Braces make the reads run from left to right, in the order of the text.
        const ArcShape shape{readPair(), readNumber(), readFlag(), readFlag()};
        addArc(_outline, shape, readPoint());
    }

    float readNumber() {
        float number = 0;
        if (!takeNumber(_rest, number)) reject();
        return number;
    }

    Vec2 readPair() {
        const float x = readNumber();
        return {x, readNumber()};
    }

    Vec2 readPoint() { return _origin + readPair(); }

    // One digit, which needs no separator after it.
    bool readFlag() {
        skipSeparators(_rest);
        // Read as a character and not by takeNumber, which would swallow what follows: "0110 10"
        // is the flags 0 and 1, then the point 10 10.
        if (!_rest.starts_with('0') && !_rest.starts_with('1')) reject();
        const bool set = _rest[0] == '1';
        _rest.remove_prefix(1);
        return set;
    }

    [[noreturn]] void reject() const { fail("the path data is malformed before '{}'", _rest.substr(0, 24)); }

    Outline& _outline;
    std::string_view _rest;
    Vec2 _origin;
    // In absolute coordinates. It has meaning only while _previous is a curve.
    Vec2 _control;
    char _previous = 0;
};

}  // namespace

bool takeNumber(std::string_view& text, float& number) {
    skipSeparators(text);
    // from_chars takes a minus but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars also accepts "inf" and "nan", which are refused here. On failure the separators
    // and the plus are already gone from the text.
    if (error != std::errc{} || !std::isfinite(number)) return false;
    text.remove_prefix(end - text.data());
    return true;
}

// Commands take effect as they are read, so a Fault midway leaves the earlier lines in the
// outline.
void Outline::addPathData(std::string_view data) {
    PathReader(*this, data).read();
}

}  // namespace cloudstep
