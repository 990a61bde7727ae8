/*
 * Turns the attributes that every kind of layout element shares into settings of its widget.
 * applyCommonAttributes leads: it reads the box rules, sets the plain properties, then reads the
 * flow rules and lays the background, each step using results of the one before. The small readers
 * above it turn words into lengths, edges, points and alignments. An attribute left out falls back
 * either to what the widget already has or to a fixed default, and a malformed one is rejected
 * under its own name.
 */
#include <cmath>

#include "engine/layout/element_kinds.h"
#include "engine/layout/layout_element.h"
#include "engine/widgets/image.h"
#include "engine/widgets/panel.h"

namespace cloudstep {
namespace {

Length lengthOf(const LayoutElement& element, std::string_view name, std::string_view word) {
    if (word == "auto") return {};
    if (word == "fit") return Length::fit();
    if (word == "fill") return Length::fill();
    // A bare number is in points and a percent sign makes it a share: "120" gives points(120),
    // while "50%" loses its last character and gives percent(50).
    if (!word.ends_with('%')) return Length::points(element.parseNumber(name, word));
    return Length::percent(element.parseNumber(name, word.substr(0, word.size() - 1)));
}

Length sideOf(const LayoutElement& element, std::string_view name, Length fallback) {
    if (!element.has(name)) return fallback;
    const Length length = lengthOf(element, name, element.text(name));
    // Sizes may not be negative. The check is made here and not in lengthOf, because pos uses that
    // too and may go below 0.
    if (length.value < 0) element.reject(name, "0 or more");
    return length;
}

// All sides; or top and bottom, then left and right; or top, both sides, bottom; or clockwise from the top.
Edges edgesOf(const LayoutElement& element, std::string_view name, Edges fallback) {
    // The result runs top, right, bottom, left. "4 8" thus gives 4, 8, 4, 8, and "4 8 6" gives 4,
    // 8, 6, 8. An attribute without numbers keeps the fallback.
    const std::vector<float> given = element.numbers(name);
    switch (given.size()) {
        case 0: return fallback;
        case 1: return {given[0], given[0], given[0], given[0]};
        case 2: return {given[0], given[1], given[0], given[1]};
        case 3: return {given[0], given[1], given[2], given[1]};
        case 4: return {given[0], given[1], given[2], given[3]};
        default: element.reject(name, "one to four numbers");
    }
}

std::optional<Vec2> pointOf(const LayoutElement& element, std::string_view name) {
    // Empty rather than centred, so that a caller can tell an absent point from one given as
    // "center".
    if (!element.has(name)) return std::nullopt;
    // One digit anywhere makes it a pair of numbers, as in "0.5 1"; "top-left" has none and is
    // looked up by name.
    if (element.text(name).find_first_of("0123456789") != std::string::npos) return element.pair(name, {});
    return element.choice(name, anchor::center,
                          {{"center", anchor::center},
                           {"top", anchor::top},
                           {"bottom", anchor::bottom},
                           {"left", anchor::left},
                           {"right", anchor::right},
                           {"top-left", anchor::topLeft},
                           {"top-right", anchor::topRight},
                           {"bottom-left", anchor::bottomLeft},
                           {"bottom-right", anchor::bottomRight}});
}

Align alignOf(const LayoutElement& element, std::string_view name, Align fallback) {
    // Words for both directions share a value, as the axis is not known here: "left" and "top" are
    // both Start, and the flow decides which edge that means.
    return element.choice(name, fallback,
                          {{"left", Align::Start},
                           {"top", Align::Start},
                           {"start", Align::Start},
                           {"center", Align::Center},
                           {"right", Align::End},
                           {"bottom", Align::End},
                           {"end", Align::End},
                           {"stretch", Align::Stretch}});
}

Justify justifyOf(const LayoutElement& element, std::string_view name) {
    return element.choice(name, Justify::Start,
                          {{"left", Justify::Start},
                           {"top", Justify::Start},
                           {"start", Justify::Start},
                           {"center", Justify::Center},
                           {"right", Justify::End},
                           {"bottom", Justify::End},
                           {"end", Justify::End},
                           {"between", Justify::Between},
                           {"evenly", Justify::Evenly}});
}

BoxRules boxRulesOf(const LayoutElement& element, BoxRules box) {
    // Width and height keep the widget's own rule when left out. The limits, margin and grow below
    // do not: they go back to their defaults.
    box.width = sideOf(element, "width", box.width);
    box.height = sideOf(element, "height", box.height);
    box.minSize = {element.number("minWidth", 0), element.number("minHeight", 0)};
    box.maxSize = {element.number("maxWidth", kUnbounded), element.number("maxHeight", kUnbounded)};
    box.margin = edgesOf(element, "margin", {});
    box.grow = element.number("grow", 0);
    if (element.has("self")) box.alignSelf = alignOf(element, "self", Align::Center);
    // The box takes the size of the horizontal scale without its sign, so a widget mirrored with
    // "-2 2" counts as scaled by 2. A scale of 0 is passed over and the earlier value stays.
    if (const float scale = std::abs(element.pair("scale", {1, 1}).x); scale > 0) box.scale = scale;
    box.at = pointOf(element, "at");
    if (element.has("pos")) {
        const std::vector<std::string> pos = element.words("pos");
        // pos[1] is read just below, so reject has to leave the function here. With "50% 20", x
        // becomes a share and y a number of points.
        if (pos.size() != 2) element.reject("pos", "x and y");
        box.x = lengthOf(element, "pos", pos[0]);
        box.y = lengthOf(element, "pos", pos[1]);
    }
    box.offset = element.pair("offset", {});
    box.centred = true;
    box.keepSpace = element.flag("keepSpace", false);
    box.isTemplate = element.flag("template", false);
    return box;
}

FlowRules flowRulesOf(const LayoutElement& element, FlowRules rules, bool growsInRow) {
    rules.flow = element.choice(
        "flow", rules.flow, {{"free", Flow::Free}, {"row", Flow::Row}, {"column", Flow::Column}, {"grid", Flow::Grid}});
    // Read before the free flow returns, since applyBackground needs the padding of just that
    // flow.
    rules.padding = edgesOf(element, "padding", rules.padding);
    if (rules.flow == Flow::Free) {
        // So that a part can pass its `gap` on whatever the flow; a text's `align` has been read by its maker.
        element.has("gap");
        return rules;
    }
    rules.gap = element.pair("gap", rules.gap);
    if (rules.flow == Flow::Grid) {
        rules.columns = static_cast<int>(element.number("columns", 0));
        // A grid has to state its columns, as a missing number reads as 0 and is rejected.
        // Fractions are cut off first, so 2.5 gives 2 and 0.5 is rejected.
        if (rules.columns < 1) element.reject("columns", "1 or more");
    }
    // A word that can only mean the direction of the flow is taken for it.
    const std::string align = element.text("align");
    // In a row, "right" lies along the flow and sets justify to End, while "top" lies across it
    // and sets align to Start. In a column the two change roles. "center" could mean either, and
    // is taken as across.
    const bool along =
        rules.flow == Flow::Row ? align == "left" || align == "right" : align == "top" || align == "bottom";
    if (along) rules.justify = justifyOf(element, "align");
    // Read after align, so an explicit justify wins: a row with align "right" and justify
    // "between" ends up as Between.
    if (element.has("justify")) rules.justify = justifyOf(element, "justify");
    // A column that grows within a row starts its children at the near edge; other flows centre
    // them across unless told otherwise.
    const Align usual = rules.flow == Flow::Column && growsInRow ? Align::Start : Align::Center;
    rules.align = along ? usual : alignOf(element, "align", usual);
    return rules;
}

void applyBackground(Widget& widget, const LayoutElement& element) {
    const std::string image = element.image("bg");
    // A panel paints its own background. Another widget gets an image as an extra child, and only
    // if one is named.
    if (auto* panel = dynamic_cast<Panel*>(&widget)) {
        panel->setBackGroundImage(image);
        panel->setBackGroundColor(element.color("fill").value_or(Color::clear));
        panel->setSilence(element.flag("silent", false));
    } else if (!image.empty()) {
        const Edges padding = widget.getFlowRules().flow == Flow::Free ? widget.getFlowRules().padding : Edges();
        BoxRules behind;
        behind.width = behind.height = Length::fill();
        behind.at = anchor::center;
        // Negative margins undo the padding, so the picture reaches the widget's edges: a padding
        // of 10 on the left gives a left margin of -10. Flows other than the free one use no such
        // correction.
        behind.margin = {-padding.top, -padding.right, -padding.bottom, -padding.left};
        // The order of -1 puts it behind children whose order is 0 or more.
        widget.addChild(std::make_unique<Image>(image), -1).setBoxRules(behind);
    }
}

}  // namespace

void applyCommonAttributes(Widget& widget, const LayoutElement& element, bool inRow) {
    // Read first, because the visibility and the flow rules below depend on isTemplate and grow.
    const BoxRules box = boxRulesOf(element, widget.getBoxRules());
    widget.setName(element.text("name"));
    widget.setTag(static_cast<int>(element.number("tag", Node::kNoTag)));
    widget.setLocalZOrder(static_cast<int>(element.number("z", 0)));
    widget.setAnchorPoint(pointOf(element, "anchor").value_or(anchor::center));
    const Vec2 scale = element.pair("scale", {1, 1});
    widget.setScale(scale.x, scale.y);
    widget.setRotation(element.number("rotation", 0));
    widget.setOpacity(static_cast<int>(element.number("opacity", 255)));
    widget.setColor(element.color("tint").value_or(Color::white));
    // A template stays hidden even if its element says visible.
    widget.setVisible(element.flag("visible", true) && !box.isTemplate);
    // Clipping and touch fall back to the widget's present state, so what its kind has set holds
    // unless the element overrides it.
    widget.setClippingEnabled(element.flag("clip", widget.isClippingEnabled()));
    widget.setTouchEnabled(element.flag("touch", widget.isTouchEnabled()));
    widget.setSwallowTouches(element.flag("swallow", true));
    widget.setEnabled(element.flag("enabled", true));
    // Only ever switched on here; without the attribute, setGray is not called at all.
    if (element.flag("gray", false)) widget.setGray(true);
    widget.setBoxRules(box);
    widget.setFlowRules(flowRulesOf(element, widget.getFlowRules(), inRow && box.grow > 0));
    // Has to follow setFlowRules, as it reads the flow and the padding back from the widget.
    applyBackground(widget, element);
}

}  // namespace cloudstep
