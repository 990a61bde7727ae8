/*
 * Draws the shapes of an SVG element tree into a bitmap. Walking down the tree, each element adds
 * its attributes to a copy of its parent's style; a shape then becomes an Outline in its own
 * units, which is filled and then stroked through one Rasteriser. Gradients are looked up by id
 * when a paint first names them. Styles and gradient ids are views into the document's text, so
 * the document must stay alive while it is drawn. When a store for drawings has been set, it is
 * asked first and given the finished picture. Input that cannot be read or asks for too much ends
 * in a Fault.
 */
#include "engine/vector/svg.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "engine/vector/rasteriser.h"
#include "platform/fault.h"

namespace cloudstep {
namespace {

// How far, in pixels, a curve's lines may stray from it.
constexpr float kTolerance = 0.06F;
// Bounds on what one picture may ask for.
constexpr std::int64_t kMostPixels = 1 << 24;
// draw() calls itself for every level, so this also bounds the stack.
constexpr int kSvgDeepestNesting = 64;

// Shared by all threads and null until a store is set. Being atomic covers the pointer alone, not
// what it points to.
std::atomic<SvgDrawings*> keptSvgDrawings = nullptr;

// "50%" is 0.5.
float numberOfSvg(std::string_view text, float fallback) {
    // Text after the number is ignored apart from a percent sign, so "12px" is 12. A missing
    // attribute and an unreadable one both give the fallback.
    float number = 0;
    if (!takeNumber(text, number)) return fallback;
    return text.starts_with('%') ? number / 100 : number;
}

float numberOfSvg(pugi::xml_node node, const char* name, float fallback = 0) {
    return numberOfSvg(node.attribute(name).value(), fallback);
}

// Stops without complaint at the first thing that is no number. transformOf relies on this: it
// passes text that runs on past the closing bracket.
std::vector<float> numbersOf(std::string_view text) {
    std::vector<float> numbers;
    for (float number = 0; takeNumber(text, number);) numbers.push_back(number);
    return numbers;
}

// Lengths of dashes and gaps: every one a number, and none negative. "none" is a solid line.
std::vector<float> dashesOfSvg(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == text.npos || text == "none") return {};
    std::vector<float> lengths;
    float length = 0;
    // Trailing separators end the list, while any other leftover is an error: "5 3 " is two
    // lengths, and "5px" fails at "px".
    for (std::string_view rest = text; rest.find_first_not_of(" ,\t\r\n") != rest.npos;) {
        if (!takeNumber(rest, length) || length < 0) fail("stroke-dasharray=\"{}\" is not finite and positive", text);
        lengths.push_back(length);
    }
    return lengths;
}

Color colorOf(std::string_view text) {
    if (text == "white") return Color::white;
    if (text == "black") return Color::black;
    std::string digits(text);
    // Each digit of the short form is doubled and the '#' dropped: "#f80" becomes "ff8800".
    if (text.size() == 4 && text[0] == '#') digits = {text[1], text[1], text[2], text[2], text[3], text[3]};
    const auto color = Color::parse(digits);
    if (!color) fail("'{}' is no colour", text);
    return *color;
}

Affine transformStep(std::string_view name, std::vector<float> numbers) {
    // This has to come before the padding with zeros, or scale(2) would become scale(2, 0).
    if (name == "scale" && numbers.size() == 1) numbers.push_back(numbers[0]);
    // Zeros are the right defaults for what is left out: the y of translate and the pivot of
    // rotate. It also makes the indexing below valid for any count.
    numbers.resize(6);
    const float angle = toRadians(numbers[0]);
    if (name == "matrix") return {numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]};
    if (name == "translate") return Affine::translation({numbers[0], numbers[1]});
    if (name == "scale") return Affine::scaling(numbers[0], numbers[1]);
    if (name == "skewX") return {1, 0, std::tan(angle), 1, 0, 0};
    if (name == "skewY") return {1, std::tan(angle), 0, 1, 0, 0};
    if (name != "rotate") fail("'{}' is no transform", name);
    const Vec2 pivot(numbers[1], numbers[2]);
    // Moves the pivot to the origin, turns, and moves it back.
    return Affine{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), pivot.x, pivot.y} *
           Affine::translation(-pivot);
}

// The step written last acts on a point first: "translate(10,0) scale(2)" takes (1, 1) to (2, 2)
// and then to (12, 2). Text after the last bracket is ignored.
Affine transformOf(std::string_view text) {
    Affine whole;
    for (size_t close; (close = text.find(')')) != text.npos; text.remove_prefix(close + 1)) {
        const size_t start = text.find_first_not_of(" ,\t\n");
        // Capped at the closing bracket, so that a missing "(" does not take in the next step.
        const size_t open = std::min(text.find('('), close);
        whole = whole * transformStep(text.substr(start, open - start), numbersOf(text.substr(open + 1)));
    }
    return whole;
}

void addRect(Outline& outline, pugi::xml_node node) {
    const Rect box(numberOfSvg(node, "x"), numberOfSvg(node, "y"), numberOfSvg(node, "width"),
                   numberOfSvg(node, "height"));
    if (box.empty()) return;
    // Either radius stands in for the other when only one is given. Half the side is the most,
    // where two corners meet.
    const float rx = std::min(numberOfSvg(node, "rx", numberOfSvg(node, "ry")), box.width / 2);
    const float ry = std::min(numberOfSvg(node, "ry", numberOfSvg(node, "rx")), box.height / 2);
    const Vec2 centers[] = {{box.maxX() - rx, box.maxY() - ry},
                            {box.x + rx, box.maxY() - ry},
                            {box.x + rx, box.y + ry},
                            {box.maxX() - rx, box.y + ry}};
    // Quarter turns from the bottom right, by way of bottom left and top left, to the top right.
    // The straight sides are the lines from one arc to the next, and with radii of 0 each arc is
    // just a corner.
    for (int i = 0; i < 4; ++i) outline.arc({rx, 0, 0, ry, centers[i].x, centers[i].y}, i * kPi / 2, (i + 1) * kPi / 2);
    outline.close();
}

// Serves circles as well: r is the fallback for both radii. A radius of 0 leaves nothing to draw.
void addEllipse(Outline& outline, pugi::xml_node node) {
    const float radius = numberOfSvg(node, "r");
    const Affine ellipse{
        numberOfSvg(node, "rx", radius), 0, 0, numberOfSvg(node, "ry", radius), numberOfSvg(node, "cx"),
        numberOfSvg(node, "cy")};
    if (!ellipse.invertible()) return;
    outline.arc(ellipse, 0, 2 * kPi);
    outline.close();
}

// A name that is not listed leaves the outline empty, and drawShape then paints nothing.
void addShape(Outline& outline, pugi::xml_node node) {
    const std::string_view kind = node.name();
    if (kind == "path") outline.addPathData(node.attribute("d").value());
    if (kind == "rect") addRect(outline, node);
    if (kind == "circle" || kind == "ellipse") addEllipse(outline, node);
    if (kind == "polyline" || kind == "polygon") {
        // Path data takes extra pairs after M as lines, so "0,0 10,0 10,10" needs only the M in
        // front and, for a polygon, a Z behind.
        outline.addPathData(fmt::format("M{}{}", node.attribute("points").value(), kind == "polygon" ? "Z" : ""));
    }
    if (kind == "line") {
        outline.moveTo({numberOfSvg(node, "x1"), numberOfSvg(node, "y1")});
        outline.lineTo({numberOfSvg(node, "x2"), numberOfSvg(node, "y2")});
    }
}

// Here and in joinOf, a name that is not known gives SVG's default.
Pen::Cap capOf(std::string_view name) {
    return name == "round" ? Pen::Cap::Round : (name == "square" ? Pen::Cap::Square : Pen::Cap::Butt);
}

Pen::Join joinOf(std::string_view name) {
    return name == "round" ? Pen::Join::Round : (name == "bevel" ? Pen::Join::Bevel : Pen::Join::Miter);
}

// What an element hands down to those within it.
struct Style {
    Affine toPixels;
    std::string_view fill = "black";
    std::string_view stroke = "none";
    // Multiplied on the way down, where the other values are replaced: a shape of 0.5 within a
    // group of 0.5 is painted at 0.25.
    float opacity = 1;
    float fillOpacity = 1;
    float strokeOpacity = 1;
    Rasteriser::Rule rule = Rasteriser::Rule::NonZero;
    Pen pen;

    void take(std::string_view name, std::string_view value) {
        // The element's own transform goes on the right, so it acts before those of its parents.
        if (name == "transform") toPixels = toPixels * transformOf(value);
        if (name == "opacity") opacity *= numberOfSvg(value, 1);
        if (name == "fill") fill = value;
        if (name == "fill-opacity") fillOpacity = numberOfSvg(value, 1);
        if (name == "fill-rule") rule = value == "evenodd" ? Rasteriser::Rule::EvenOdd : Rasteriser::Rule::NonZero;
        if (name == "stroke") stroke = value;
        if (name == "stroke-opacity") strokeOpacity = numberOfSvg(value, 1);
        if (name == "stroke-width") pen.width = numberOfSvg(value, 1);
        if (name == "stroke-linecap") pen.cap = capOf(value);
        if (name == "stroke-linejoin") pen.join = joinOf(value);
        if (name == "stroke-dasharray") pen.dashes = dashesOfSvg(value);
    }
};

struct Gradient {
    Ramp ramp;
    bool radial = false;
    // Whether it is measured in fractions of the shape that it fills.
    bool relative = true;
    // Leads from the ramp's space, where it runs along x from 0 to 1, to the gradient's own.
    // brushFor inverts it.
    Affine fromRamp;
};

Gradient gradientOf(pugi::xml_node node) {
    std::vector<GradientStop> stops;
    for (const pugi::xml_node stop : node.children("stop")) {
        const std::string_view name = stop.attribute("stop-color").as_string("black");
        const Color color = name == "none" ? Color::clear : colorOf(name);
        // The stop's opacity multiplies the alpha that its colour already has.
        stops.push_back({numberOfSvg(stop, "offset"), color.withAlpha(color.a * numberOfSvg(stop, "stop-opacity", 1))});
    }
    // rampOf needs at least one stop. A gradient without any paints nothing visible.
    if (stops.empty()) stops.push_back({0, Color::clear});

    Gradient gradient{.ramp = rampOf(stops),
                      .radial = std::string_view(node.name()) == "radialGradient",
                      .relative = std::string_view(node.attribute("gradientUnits").value()) != "userSpaceOnUse"};
    const Vec2 start = gradient.radial ? Vec2(numberOfSvg(node, "cx", 0.5), numberOfSvg(node, "cy", 0.5))
                                       : Vec2(numberOfSvg(node, "x1"), numberOfSvg(node, "y1"));
    // For a linear gradient the way from start to end, for a radial one its radius laid along x.
    const Vec2 along = gradient.radial ? Vec2(numberOfSvg(node, "r", 0.5), 0)
                                       : Vec2(numberOfSvg(node, "x2", 1), numberOfSvg(node, "y2")) - start;
    // The second axis is the first turned by a quarter and just as long, so a radial gradient
    // stays round until gradientTransform or the shape's box stretches it.
    gradient.fromRamp = transformOf(node.attribute("gradientTransform").value()) *
                        Affine{along.x, along.y, -along.y, along.x, start.x, start.y};
    return gradient;
}

// One painter serves one picture, so the allowance of points and the rasteriser's bounds hold for
// the picture as a whole.
class SvgPainter {
public:
    SvgPainter(pugi::xml_node root, Bitmap& target) : _root(root), _rasteriser(target) {}

    // The style is taken by value: changes reach the children but not the siblings.
    void draw(pugi::xml_node node, Style style, int depth = 0) {
        if (std::string_view(node.name()) == "defs") return;
        if (depth > kSvgDeepestNesting) fail("its groups are nested more than {} deep", kSvgDeepestNesting);
        for (const pugi::xml_attribute attribute : node.attributes()) style.take(attribute.name(), attribute.value());
        // The root counts as a group whatever its name. Any other element that is not a "g" is
        // treated as a shape, and its children are not visited.
        if (node != _root && std::string_view(node.name()) != "g") return drawShape(node, style);
        for (const pugi::xml_node child : node.children()) draw(child, style, depth + 1);
    }

private:
    void drawShape(pugi::xml_node node, const Style& style) {
        // The outline is in the shape's own units, so the tolerance in pixels is divided by the
        // larger of the two scales: at a scale of 3, 0.06 pixels are 0.02 units.
        const Affine& m = style.toPixels;
        // Such a transform flattens the shape to no area, and brushFor could not invert it.
        if (!m.invertible()) return;
        // All the shapes of a picture share one allowance of points.
        Outline outline(kTolerance / std::max(Vec2(m.a, m.b).length(), Vec2(m.c, m.d).length()), _pointsLeft);
        addShape(outline, node);
        // Cannot wrap below zero, because the outline throws before it passes the allowance it was
        // given.
        _pointsLeft -= outline.pointCount();
        if (outline.contours().empty()) return;
        if (style.fill != "none") {
            _rasteriser.fill(outline, m, brushFor(style.fill, style.opacity * style.fillOpacity, outline, m),
                             style.rule);
        }
        if (style.stroke != "none" && style.pen.width > 0) {
            // Widened before the transform, so an uneven scale stretches the pen as well.
            const Outline area = outline.stroked(style.pen);
            _pointsLeft -= area.pointCount();
            // The brush is fitted to the shape and not to the stroked area, so a gradient has the
            // same box in both. The nonzero rule keeps places filled where the stroke overlaps
            // itself.
            _rasteriser.fill(area, m, brushFor(style.stroke, style.opacity * style.strokeOpacity, outline, m));
        }
    }

    Brush brushFor(std::string_view paint, float opacity, const Outline& shape, const Affine& toPixels) {
        constexpr std::string_view reference = "url(#";
        if (!paint.starts_with(reference)) return {.color = colorOf(paint), .opacity = opacity};
        // In "url(#sky)" the bracket is at 8 and the prefix is 5 long, which leaves the 3 letters
        // of "sky".
        const Gradient& gradient = gradientWithId(paint.substr(reference.size(), paint.find(')') - reference.size()));
        const Rect box = gradient.relative ? shape.bounds() : Rect(0, 0, 1, 1);
        // A level or upright line has a box with no height or width. The small minimum keeps the
        // matrix invertible.
        const Affine fromBox{std::max(box.width, 1e-3F), 0, 0, std::max(box.height, 1e-3F), box.x, box.y};
        // The brush points into _gradients. Entries of a std::map stay in place when others are
        // added, so the pointer stays good.
        return {.ramp = &gradient.ramp,
                .toRamp = (toPixels * fromBox * gradient.fromRamp).inverse(),
                .radial = gradient.radial,
                .opacity = opacity};
    }

    const Gradient& gradientWithId(std::string_view id) {
        if (const auto known = _gradients.find(id); known != _gradients.end()) return known->second;
        // Searches the whole tree, so gradients within "defs" are found although draw() skips it,
        // and one may come after its use. The first match wins.
        const pugi::xml_node node = _root.find_node([id](pugi::xml_node candidate) {
            return std::string_view(candidate.name()).ends_with("Gradient") && candidate.attribute("id").value() == id;
        });
        if (!node) fail("no gradient has the id '{}'", id);
        return _gradients.emplace(id, gradientOf(node)).first->second;
    }

    pugi::xml_node _root;
    Rasteriser _rasteriser;
    std::map<std::string_view, Gradient> _gradients;
    size_t _pointsLeft = Outline::kMostPoints;
};

}  // namespace

Bitmap drawSvg(const pugi::xml_node& root, const Rect& view, PixelSize size) {
    // Widened to 64 bits before multiplying, so large sizes cannot overflow. 4096x4096 is just
    // allowed.
    if (size.width < 0 || size.height < 0 || std::int64_t{size.width} * size.height > kMostPixels) {
        fail("a picture of {}x{} pixels is out of range", size.width, size.height);
    }
    // Read once, so that the search and the keeping below use the same store even if another is
    // set meanwhile.
    SvgDrawings* const kept = keptSvgDrawings.load();
    std::string key;
    if (kept) {
        // The drawing follows from the elements as they stand and from the two sizes alone.
        std::ostringstream written;
        written << fmt::format("{} {} {} {} {} {}\n", view.x, view.y, view.width, view.height, size.width, size.height);
        root.print(written, "", pugi::format_raw);
        key = std::move(written).str();
        if (std::optional<Bitmap> drawn = kept->find(key)) return std::move(*drawn);
    }
    Bitmap picture(size.width, size.height);
    // Moves the view's corner to the origin and then scales each axis by itself: a view of 24x24
    // drawn at 48x24 comes out twice as wide.
    const Affine toPixels =
        Affine::scaling(size.width / view.width, size.height / view.height) * Affine::translation(-view.origin());
    SvgPainter(root, picture).draw(root, {.toPixels = toPixels});
    // Reached only after a full drawing, so a picture that ends in a Fault is never kept.
    if (kept) kept->keep(key, picture);
    return picture;
}

Bitmap drawSvg(std::string_view elements, const Rect& view, PixelSize size) {
    // Owns the text that styles and gradient ids point into, and lives until the drawing is done.
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(elements.data(), elements.size()); !parsed) {
        fail("the SVG is malformed: {}", parsed.description());
    }
    return drawSvg(document, view, size);
}

// The store is not owned here and must outlive every drawing that may use it. Null turns keeping
// off, but drawings under way go on with the store they have read.
void keepSvgDrawingsIn(SvgDrawings* drawings) {
    keptSvgDrawings = drawings;
}

}  // namespace cloudstep
