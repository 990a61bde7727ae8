// The shapes that a skin line can ask for by a word.
#include <algorithm>

#include "engine/render/bitmap_ops.h"
#include "engine/skin/picture.h"
#include "engine/skin/skin_colors.h"
#include "engine/vector/svg.h"
#include "platform/fault.h"

namespace cloudstep {
namespace {

// All that painting needs, in plain values, so a picture can hold its own copy and paint after the
// layer is gone, on any thread.
struct Plate {
    std::string form;
    Color top;
    Color bottom;
    Color border;
    float line = 0;
    float radius = 0;
    bool flat = false;
};

// Opacity travels apart from the colour because hexOf leaves alpha out: an alpha of 128 is written
// as 0.502.
std::string stop(int percent, Color color) {
    return fmt::format(R"(<stop offset="{}%" stop-color="{}" stop-opacity="{:.3f}"/>)", percent, hexOf(color),
                       color.a / 255.F);
}

std::string gradient(std::string_view id, Color top, Color bottom) {
    return fmt::format(R"(<linearGradient id="{}" x1="0%" y1="0%" x2="0%" y2="100%">{}{}</linearGradient>)", id,
                       stop(0, top), stop(100, bottom));
}

// The plate's outline, drawn `inset` within the box.
std::string element(const Plate& plate, Size box, float inset, const std::string& attributes) {
    // An inset that uses up the box yields no element at all, so a tiny box merely loses its gloss
    // or rim.
    const Rect r = Rect({0, 0}, box).expanded(-inset);
    const Vec2 c = r.center();
    if (r.empty()) return "";
    if (plate.form == "circle") {
        return fmt::format(R"(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" {}/>)", c.x, c.y, r.width / 2, r.height / 2,
                           attributes);
    }
    if (plate.form == "diamond") {
        // A slanted edge moves in by less than its tips do. In a square box, tips 1.4 further in
        // move the edge by 1.4 / √2, about 1, which keeps the stroke as far inside as on the other
        // forms.
        const Rect d = r.expanded(-inset * 0.4F);
        return fmt::format(R"(<path d="M{0} {2}L{5} {1}L{0} {3}L{4} {1}Z" stroke-linejoin="round" {6}/>)", c.x, c.y,
                           d.y, d.maxY(), d.x, d.maxX(), attributes);
    }
    // Taking the inset off the radius keeps nested outlines concentric: a 56 high pill with radius
    // 28, inset by 1, gets 27, just half of the 54 left.
    const float radius = std::clamp(plate.radius - inset, 0.F, std::min(r.width, r.height) / 2);
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" {}/>)", r.x, r.y, r.width, r.height,
                       radius, attributes);
}

Bitmap paintPlate(const Plate& plate, Size box, float density) {
    const Color rimTop = plate.flat ? plate.border : *shadeOf(plate.border, "pale");
    std::string svg = "<defs>" + gradient("fill", plate.top, plate.bottom) + gradient("rim", rimTop, plate.border) +
                      gradient("gloss", Color::white.withAlpha(plate.top.a / 3), Color::white.withAlpha(0)) + "</defs>";
    // A stroke straddles its outline, so half the line's width keeps the rim inside the box: a
    // line of 2 covers 0 to 2 from the edge.
    svg += element(plate, box, plate.line / 2, R"x(fill="url(#fill)")x");
    // With the default stroke width of 1 and a line of 2, the gloss on a rect covers 3 to 4 from
    // the edge, one point clear of the rim.
    if (!plate.flat) svg += element(plate, box, plate.line + 1.5F, R"x(fill="none" stroke="url(#gloss)")x");
    if (plate.line > 0) {
        svg += element(plate, box, plate.line / 2,
                       fmt::format(R"x(fill="none" stroke="url(#rim)" stroke-width="{}")x", plate.line));
    }
    return drawSvg(svg, {{}, box}, pixelSize(box, density));
}

Picture glowPicture(const SkinLayer& layer) {
    const Color color = layer.color("color", Color::hex(0xFFD97A));
    // Percentages are of the colour's own alpha, so a translucent glow fades in proportion: 72 of
    // alpha 200 gives 144.
    const auto faded = [&](int percent) { return color.withAlpha(color.a * percent / 100); };
    const std::string svg = fmt::format(
        R"x(<defs><radialGradient id="g" cx="50%" cy="50%" r="50%">{}{}{}{}</radialGradient></defs>)x"
        R"x(<rect width="100" height="100" fill="url(#g)"/>)x",
        stop(0, *shadeOf(faded(100), "light")), stop(35, faded(72)), stop(70, faded(22)), stop(100, faded(0)));
    return {.size = {96, 96}, .anyThread = true, .paint = [svg](Size box, float density) {
                return drawSvg(svg, {0, 0, 100, 100}, pixelSize(box, density));
            }};
}

}  // namespace

Picture shapePicture(const SkinLayer& layer, std::optional<Size> box) {
    const std::string form = layer.subject == "ellipse" ? "circle" : layer.subject;
    if (form == "glow") return glowPicture(layer);
    const bool oblong = form == "rect" || form == "pill";
    // Past this check only four forms remain, which is why element() can treat whatever is neither
    // circle nor diamond as a rounded rect.
    if (!oblong && form != "circle" && form != "diamond") fail("'{}' is no kind of layer", form);

    const Size size = box.value_or(oblong ? Size(200, 56) : Size(96, 96));
    const float shorter = std::min(size.width, size.height);
    const Color color = layer.color("color", Color::hex(0x2A3D50));
    const bool flat = layer.has("flat");
    // Giving "to" turns the automatic shading off at both ends, so the gradient runs between
    // exactly the two colours named.
    const bool shaded = !flat && !layer.has("to");
    Plate plate{.form = form,
                .top = shaded ? mix(color, *shadeOf(color, "light"), 0.5F) : color,
                .bottom = layer.color("to", shaded ? mix(color, *shadeOf(color, "dark"), 0.6F) : color),
                .border = layer.color("border", flat ? Color::clear : *skinColor("gold")),
                .radius = form == "pill" ? shorter / 2 : layer.number("radius", std::min(10.F, shorter / 4)),
                .flat = flat};
    // A clear border keeps the line at 0 whatever the layer says, so the fill reaches the box's
    // edge.
    if (plate.border.a > 0) plate.line = layer.number("line", 2);

    Picture picture{.size = size, .anyThread = true, .paint = [plate](Size at, float density) {
                        return paintPlate(plate, at, density);
                    }};
    // The slices must hold the whole corner and rim, yet leave a middle to stretch. A default rect
    // gets 10 + 3 = 13; a 56 high pill would want 31 but is held to 27, leaving 2 points between
    // opposite slices.
    const float inset = std::max(0.F, std::min(std::max(plate.radius, plate.line) + 3, shorter / 2 - 1));
    if (oblong) picture.slice = {inset, inset, inset, inset};
    return picture;
}

}  // namespace cloudstep
