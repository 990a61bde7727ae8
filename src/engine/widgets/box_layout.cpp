#include "engine/widgets/box_layout.h"

#include <algorithm>
#include <cmath>

namespace cloudstep {
namespace {

// Text is never squeezed narrower than this.
constexpr float kLeastWrapWidth = 48;

Size outerSize(const Widget& widget) {
    const BoxRules& box = widget.getBoxRules();
    const Size size = widget.getContentSize() * box.scale;
    return {size.width + box.margin.total().width, size.height + box.margin.total().height};
}

bool isPinned(const BoxRules& box) {
    return box.at || box.x || box.y;
}

bool isPercent(Length length) {
    return length.kind == Length::Kind::Percent;
}

bool takesRoom(const Widget& widget) {
    return widget.isVisible() || widget.getBoxRules().keepSpace;
}

std::optional<float> less(std::optional<float> side, float by) {
    if (!side) return std::nullopt;
    return std::max(0.0F, *side - by);
}

float resolveBoxLayout(Length length, float whole) {
    return isPercent(length) ? whole * length.value / 100 : length.value;
}

// Where a line starts and what is added to each of its gaps.
struct Spread {
    float lead = 0;
    float extra = 0;
};

Spread spread(Justify justify, float spare, size_t count) {
    const auto items = static_cast<float>(count);
    switch (justify) {
        case Justify::Start: return {};
        case Justify::Center: return {spare / 2, 0};
        case Justify::End: return {spare, 0};
        case Justify::Between: return {0, count > 1 ? std::max(0.0F, spare) / (items - 1) : 0};
        case Justify::Evenly: return {spare / (items + 1), spare / (items + 1)};
    }
    return {};
}

}  // namespace

BoxLayout::BoxLayout(Widget& owner, const Constraint& constraint)
    : _owner(owner), _flow(owner._flow), _constraint(constraint), _main(_flow.flow == Flow::Row ? Axis::X : Axis::Y) {}

Size BoxLayout::run() {
    sortChildren();
    noteWantedRoom();
    const Size padding = _flow.padding.total();
    Constraint room{less(_constraint.width, padding.width), less(_constraint.height, padding.height)};
    room.maxWidth = room.width.value_or(_constraint.maxWidth - padding.width);

    const Size content = sizeChildren(room);
    const Size own = _owner.measure(room);
    const Size size = sizeFor({std::max(content.width, own.width), std::max(content.height, own.height)});
    const Rect inner{_flow.padding.left, _flow.padding.bottom, size.width - padding.width,
                     size.height - padding.height};

    // A line that fits its content keeps its length open, so that growing children keep their own sizes.
    const bool fitsAlongX = _flow.flow == Flow::Row && std::abs(inner.width - content.width) < 1;
    const bool fitsAlongY = _flow.flow == Flow::Column && std::abs(inner.height - content.height) < 1;
    Constraint settled = room;
    if (!settled.width && !fitsAlongX) settled.width = inner.width;
    if (!settled.height && !fitsAlongY) settled.height = inner.height;
    if (_needsSecondPass && settled != room) sizeChildren(settled);

    if (_flow.flow == Flow::Grid) placeGrid(inner);
    if (_flow.flow == Flow::Row || _flow.flow == Flow::Column) placeLine(inner);
    // Over a row, column or grid, pinned children have the whole box to themselves.
    const Rect area = _flow.flow == Flow::Free ? inner : Rect({}, size);
    for (Widget* child : _pinned) {
        if (_flow.flow != Flow::Free) Widget::constrain(*child, offer(*child, {size.width, size.height, size.width}));
        placePinned(*child, area, size);
    }
    return size;
}

void BoxLayout::sortChildren() {
    for (Widget* child : _owner.getWidgets()) {
        const BoxRules& box = child->_box;
        child->_placement.sizesParent = false;
        if (box.floating) continue;
        if (inLine(*child)) {
            _lined.push_back(child);
            if (takesRoom(*child)) _shown.push_back(child);
        } else if (isPinned(box) || box.centred || isPercent(box.width) || isPercent(box.height)) {
            _pinned.push_back(child);
        }
    }
}

bool BoxLayout::inLine(const Widget& child) const {
    return _flow.flow != Flow::Free && !isPinned(child._box);
}

void BoxLayout::noteWantedRoom() {
    bool wants = _owner.isContainer();
    if (_flow.flow == Flow::Free) {
        // An empty panel is a place for code to fill.
        const auto isContent = [](const Widget* child) { return child->_box.centred && !child->_box.isTemplate; };
        wants = wants && !isPinned(_owner._box) && std::ranges::none_of(_pinned, isContent);
        _owner.wantRoom(wants, wants);
        return;
    }
    const bool hasGrower = std::ranges::any_of(_lined, [this](const Widget* child) { return growthOf(*child) > 0; });
    wants = wants && (_flow.justify || hasGrower);
    _owner.wantRoom(wants && _flow.flow == Flow::Row, wants && _flow.flow == Flow::Column);
}

Size BoxLayout::sizeFor(Size content) const {
    const BoxRules& box = _owner._box;
    const Size padding = _flow.padding.total();
    const auto held = [](float side, float least, float most) { return std::max(least, std::min(side, most)); };
    return {_constraint.width.value_or(held(content.width + padding.width, box.minSize.width, box.maxSize.width)),
            _constraint.height.value_or(held(content.height + padding.height, box.minSize.height, box.maxSize.height))};
}

// What a child is offered

float BoxLayout::growthOf(const Widget& child) const {
    if (!inLine(child) || _flow.flow == Flow::Grid) return 0;
    if (child._box.grow > 0) return child._box.grow;
    const Length length = _main == Axis::X ? child._box.width : child._box.height;
    const bool wants = _main == Axis::X ? child._placement.wantsRoom.first : child._placement.wantsRoom.second;
    return length == Length::fill() || (length.kind == Length::Kind::Auto && wants) ? 1 : 0;
}

bool BoxLayout::stretches(const Widget& child, Axis axis) const {
    const bool lined = inLine(child);
    if (lined && axis == _main) return false;
    if (lined && child._box.alignSelf.value_or(_flow.align) == Align::Stretch) return true;
    if (axis == Axis::Y) return child._placement.wantsRoom.second;
    if (child._placement.wantsRoom.first) return true;
    return child.isContainer() && !isPinned(child._box) && child.getFlowRules().flow != Flow::Row;
}

std::optional<float> BoxLayout::offerSide(Widget& child, Axis axis, std::optional<float> room) {
    const BoxRules& box = child._box;
    const Length length = axis == Axis::X ? box.width : box.height;
    const bool stretched = length.kind == Length::Kind::Auto && stretches(child, axis);
    const bool grows = axis == _main && growthOf(child) > 0;
    if (!stretched && !grows && !isPercent(length)) return std::nullopt;
    if (!room) {
        child._placement.sizesParent = _needsSecondPass = true;
        return std::nullopt;
    }
    const float margin = axis == Axis::X ? box.margin.total().width : box.margin.total().height;
    const float side = isPercent(length) ? resolveBoxLayout(length, *room) : *room;
    return std::max(0.0F, side - margin) / box.scale;
}

Constraint BoxLayout::offer(Widget& child, const Constraint& room) {
    Constraint offered{offerSide(child, Axis::X, room.width), offerSide(child, Axis::Y, room.height)};
    // What lies on a picture or is placed by hand may be wider than its parent.
    const bool confined = inLine(child) || (_flow.flow == Flow::Free && _owner.isContainer() && !child._box.x);
    if (confined && !offered.width && child._box.width.kind != Length::Kind::Points && room.maxWidth > 0) {
        offered.maxWidth =
            std::max(kLeastWrapWidth, (room.maxWidth - child._box.margin.total().width) / child._box.scale);
    }
    return offered;
}

// Sizes

Size BoxLayout::sizeChildren(const Constraint& room) {
    switch (_flow.flow) {
        case Flow::Free: return sizePinned(room);
        case Flow::Grid: return sizeGrid(room);
        default: return sizeLine(room);
    }
}

Size BoxLayout::sizePinned(const Constraint& room) {
    Size content;
    for (Widget* child : _pinned) {
        Widget::constrain(*child, offer(*child, room));
        const BoxRules& box = child->_box;
        if (!_owner.fitsPinnedChildren() || box.isTemplate || box.x || box.y || !box.centred) continue;
        const Size size = outerSize(*child);
        content = {std::max(content.width, size.width), std::max(content.height, size.height)};
    }
    return content;
}

Size BoxLayout::lineSize() const {
    const float gaps = _shown.empty() ? 0 : static_cast<float>(_shown.size() - 1);
    Size line = _main == Axis::X ? Size(gaps * _flow.gap.x, 0) : Size(0, gaps * _flow.gap.y);
    for (const Widget* child : _shown) {
        const Size size = outerSize(*child);
        line = _main == Axis::X ? Size(line.width + size.width, std::max(line.height, size.height))
                                : Size(std::max(line.width, size.width), line.height + size.height);
    }
    return line;
}

Size BoxLayout::sizeLine(const Constraint& room) {
    const std::optional<float> length = _main == Axis::X ? room.width : room.height;
    const auto waits = [&](const Widget& child) { return length && takesRoom(child) && growthOf(child) > 0; };
    const auto taken = [&] {
        float sum = _main == Axis::X ? lineSize().width : lineSize().height;
        for (const Widget* child : _shown) {
            if (waits(*child)) sum -= _main == Axis::X ? outerSize(*child).width : outerSize(*child).height;
        }
        return sum;
    };
    for (Widget* child : _lined) {
        if (!waits(*child)) Widget::constrain(*child, offer(*child, room));
    }
    if (_main == Axis::X && room.maxWidth > 0 && taken() > room.maxWidth) squeezeRow(room, taken() - room.maxWidth);
    if (length) shareOut(room, std::max(0.0F, *length - taken()));
    return lineSize();
}

// Has the widest children wrap their text until the row fits.
void BoxLayout::squeezeRow(const Constraint& room, float excess) {
    std::vector<Widget*> widest = _shown;
    std::ranges::stable_sort(widest, std::greater<>(), [](const Widget* child) { return outerSize(*child).width; });
    for (Widget* child : widest) {
        Constraint offered = offer(*child, room);
        if (excess <= 0 || offered.maxWidth == kUnbounded) continue;
        const float before = outerSize(*child).width;
        offered.maxWidth = std::max(kLeastWrapWidth, child->getContentSize().width - excess / child->_box.scale);
        child->_placement.sizesParent = true;
        Widget::constrain(*child, offered);
        excess -= before - outerSize(*child).width;
    }
}

void BoxLayout::shareOut(const Constraint& room, float spare) {
    float shares = 0;
    for (const Widget* child : _shown) shares += growthOf(*child);
    for (Widget* child : _shown) {
        const float growth = growthOf(*child);
        if (growth <= 0) continue;
        const Size margin = child->_box.margin.total();
        const float side = spare * growth / shares - (_main == Axis::X ? margin.width : margin.height);
        Constraint offered = offer(*child, room);
        (_main == Axis::X ? offered.width : offered.height) = std::max(0.0F, side) / child->_box.scale;
        Widget::constrain(*child, offered);
    }
}

std::span<Widget* const> BoxLayout::gridRow(size_t first) const {
    return std::span(_shown).subspan(first, std::min<size_t>(_flow.columns, _shown.size() - first));
}

float BoxLayout::gridRowHeight(size_t first) const {
    float height = 0;
    for (const Widget* child : gridRow(first)) height = std::max(height, outerSize(*child).height);
    return height;
}

Size BoxLayout::sizeGrid(const Constraint& room) {
    const auto columns = static_cast<float>(_flow.columns);
    const float gaps = (columns - 1) * _flow.gap.x;
    Constraint cell{std::nullopt, std::nullopt, (room.maxWidth - gaps) / columns};
    if (room.width) cell.width = (*room.width - gaps) / columns;
    float widest = 0;
    for (Widget* child : _lined) {
        Widget::constrain(*child, offer(*child, cell));
        if (takesRoom(*child)) widest = std::max(widest, outerSize(*child).width);
    }
    float height = 0;
    for (size_t first = 0; first < _shown.size(); first += _flow.columns) {
        cell.height = gridRowHeight(first);
        for (Widget* child : gridRow(first)) Widget::constrain(*child, offer(*child, cell));
        height += *cell.height + (first > 0 ? _flow.gap.y : 0);
    }
    return {widest * columns + gaps, height};
}

// Places

// From 0 at the left or top to 1 at the right or bottom.
float BoxLayout::alignment(const Widget& child) const {
    const Align align = child._box.alignSelf.value_or(_flow.align);
    return align == Align::Start ? 0 : (align == Align::End ? 1 : 0.5F);
}

// `corner` is the bottom-left one of the child's box with its margin.
void BoxLayout::putAt(Widget& child, Vec2 corner) {
    const BoxRules& box = child._box;
    corner += Vec2(box.margin.left, box.margin.bottom) + box.offset;
    const Vec2 whole{std::round(corner.x), std::round(corner.y)};
    child.place(whole + (child.getContentSize() * box.scale).at(child.getAnchorPoint()));
}

void BoxLayout::placePinned(Widget& child, const Rect& area, Size whole) const {
    const BoxRules& box = child._box;
    if (!isPinned(box) && !box.centred) return;
    const Size size = outerSize(child);
    const Vec2 at = box.at.value_or(anchor::center);
    Vec2 corner = area.origin() + area.size().at(at) - size.at(at);
    const Vec2 toAnchor = (child.getContentSize() * box.scale).at(child.getAnchorPoint());
    if (box.x) corner.x = resolveBoxLayout(*box.x, whole.width) - toAnchor.x - box.margin.left;
    if (box.y) corner.y = resolveBoxLayout(*box.y, whole.height) - toAnchor.y - box.margin.bottom;
    putAt(child, corner);
}

void BoxLayout::placeLine(const Rect& area) const {
    const bool row = _main == Axis::X;
    const float spare = row ? area.width - lineSize().width : area.height - lineSize().height;
    const Spread spacing = spread(_flow.justify.value_or(Justify::Start), spare, _shown.size());
    float along = spacing.lead;
    for (Widget* child : _lined) {
        const Size size = outerSize(*child);
        const float across = (row ? area.height - size.height : area.width - size.width) * alignment(*child);
        putAt(*child, row ? Vec2(area.x + along, area.maxY() - across - size.height)
                          : Vec2(area.x + across, area.maxY() - along - size.height));
        if (takesRoom(*child)) along += (row ? size.width + _flow.gap.x : size.height + _flow.gap.y) + spacing.extra;
    }
}

void BoxLayout::placeGrid(const Rect& area) const {
    const float step = (area.width + _flow.gap.x) / static_cast<float>(_flow.columns);
    float top = area.maxY();
    for (size_t first = 0; first < _shown.size(); first += _flow.columns) {
        const auto row = gridRow(first);
        const float height = gridRowHeight(first);
        const float emptyCells = step * static_cast<float>(_flow.columns - row.size());
        float left = area.x + spread(_flow.justify.value_or(Justify::Start), emptyCells, 1).lead;
        for (Widget* child : row) {
            const Size size = outerSize(*child);
            putAt(*child, {left + (step - _flow.gap.x - size.width) * alignment(*child), top - size.height});
            left += step;
        }
        top -= height + _flow.gap.y;
    }
}

}  // namespace cloudstep
