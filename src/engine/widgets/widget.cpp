/*
 * Settles a widget's size and position as its rules or children change, and also copies, finds and
 * greys widgets. New rules first go through settle(), which arranges the widget's own inside, then
 * through the parent's doLayout(), which climbs further only where the next parent may be
 * affected. _placement carries what passes between the two: the constraint given, the spot last
 * set and the stale mark. Layout is put off while a batch is open, an arrange() is running or a
 * copy is being built.
 */
#include "engine/widgets/widget.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/box_layout.h"
#include "platform/fault.h"
#include "platform/type_name.h"

namespace cloudstep {
namespace {

// A layout that keeps changing what it lays out is cut short after this many rounds.
constexpr int kMostRounds = 4;

bool same(float a, float b) {
    return std::abs(a - b) < 0.01F;
}

// The side that is fixed before arranging, or nothing where arrange() must work it out. What the
// parent gave comes first and is clamped: 300 given within 50 to 200 becomes 200. A rule in points
// is taken as it stands, without the limits.
std::optional<float> settledSide(std::optional<float> given, Length rule, float least, float most) {
    if (given) return std::max(least, std::min(*given, most));
    if (rule.kind == Length::Kind::Points) return rule.value;
    return std::nullopt;
}

}  // namespace

Widget::Widget() {
    setAnchorPoint(anchor::center);
}

// The copy starts without touch handler, guide or highlight. While _cloning is set, settle() and
// onChildrenChanged() do nothing; onCloned() lifts that.
Widget::Widget(const Widget& other)
    : Node(other),
      _box(other._box),
      _flow(other._flow),
      _placement(other._placement),
      _layoutPlace(other._layoutPlace),
      _nextOrder(other._nextOrder),
      _cloning(true),
      _enabled(other._enabled),
      _bright(other._bright),
      _gray(other._gray),
      _clickSound(other._clickSound) {
    // If this still named the source's parent, a copy added beside its source would pass for
    // numbered and share the source's place in the order.
    _placement.orderedIn = nullptr;
}

std::unique_ptr<Node> Widget::cloneSelf() const {
    return std::unique_ptr<Node>(new Widget(*this));
}

void Widget::onCloned(const Node&) {
    _cloning = false;
    // The children keep the order numbers copied with them; this mark stops onChildrenChanged()
    // from numbering them again.
    for (Widget* child : getWidgets()) child->_placement.orderedIn = child->getParent();
}

std::unique_ptr<Widget> Widget::cloneWidget() const {
    std::unique_ptr<Widget> copy(static_cast<Widget*>(clone().release()));
    copy->_box.isTemplate = false;
    copy->setVisible(true);
    return copy;
}

Widget& Widget::cloneInto(Node& parent) const {
    return parent.addChild(cloneWidget());
}

// Each name is searched from the node that the one before it found: "pnlTop/txtName" finds pnlTop,
// then txtName below it. The widget's own name answers the widget itself.
Node* Widget::findByPath(std::string_view path) const {
    if (path == getName()) return const_cast<Widget*>(this);
    const Node* from = this;
    for (size_t slash = path.find('/'); slash != path.npos; slash = path.find('/')) {
        from = from->findByName(path.substr(0, slash));
        if (!from) return nullptr;
        path.remove_prefix(slash + 1);
    }
    return from->findByName(path);
}

void Widget::failMissing(std::string_view name, const std::type_info& type) const {
    if (findByPath(name)) fail("widget \"{}\" in \"{}\" is not a {}", name, getName(), typeName(type));
    fail("no widget \"{}\" in \"{}\"", name, getName());
}

// State

void Widget::setEnabled(bool enabled) {
    _enabled = enabled;
    setBright(enabled);
}

void Widget::setBright(bool bright) {
    if (std::exchange(_bright, bright) != bright) onStateChanged();
}

void Widget::setHighlighted(bool highlighted) {
    if (std::exchange(_highlighted, highlighted) != highlighted) onStateChanged();
}

void Widget::setGray(bool gray, bool withChildren) {
    _gray = gray;
    applyGray(gray);
    if (!withChildren) return;
    for (Widget* child : getWidgets()) child->setGray(gray, true);
}

void Widget::applyGray(bool gray) {
    setGrayAmount(gray ? 1 : 0);
}

// Layout rules

void Widget::setContentSize(Size size) {
    BoxRules rules = _box;
    rules.width = Length::points(size.width);
    rules.height = Length::points(size.height);
    rules.grow = 0;
    // A size that is already fixed and in force needs no new layout. The present size is compared
    // too, since the parent may have given another than the rules name.
    const bool fixedAlready = rules.width == _box.width && rules.height == _box.height && _box.grow == 0;
    if (!fixedAlready || size != getContentSize()) setBoxRules(rules);
}

void Widget::setWidth(float width) {
    BoxRules rules = _box;
    rules.width = Length::points(width);
    // Growing would compete with the width just set in a row; in a column it concerns the height
    // and stays.
    if (parentWidget() && parentWidget()->_flow.flow == Flow::Row) rules.grow = 0;
    setBoxRules(rules);
}

void Widget::setHeight(float height) {
    BoxRules rules = _box;
    rules.height = Length::points(height);
    if (parentWidget() && parentWidget()->_flow.flow == Flow::Column) rules.grow = 0;
    setBoxRules(rules);
}

void Widget::setLayoutScale(float scale) {
    setScale(scale);
    _box.scale = std::abs(scale);
    layOutParent();
}

void Widget::setFloating(bool floating) {
    _box.floating = floating;
    layOutParent();
}

void Widget::pinTo(Vec2 at, Vec2 offset) {
    _box.at = at;
    _box.offset = offset;
    _box.x = _box.y = std::nullopt;
    _box.floating = false;
    resetPosition();
}

void Widget::resetPosition() {
    _placement.position = getPosition();
    _placement.held = {};
    layOutParent();
}

void Widget::shiftFromPlace(Vec2 by) {
    // Only the difference from the last shift is applied: after 10 to the right, a call with 4
    // moves the widget back by 6. The recorded position moves along, so place() still finds a
    // match.
    const Vec2 step = by - std::exchange(_placement.shift, by);
    _placement.position += step;
    setPosition(getPosition() + step);
    // A move that follows the layout's place is not the code's own.
    ++_placement.moves.x;
    ++_placement.moves.y;
}

void Widget::setBoxRules(const BoxRules& rules) {
    // What the parent gave was an answer to the old rules.
    const bool growChanged = rules.grow != _box.grow;
    if (rules.width != _box.width || growChanged) _placement.given.width.reset();
    if (rules.height != _box.height || growChanged) _placement.given.height.reset();
    _box = rules;
    settle();
    layOutParent();
}

void Widget::setFlowRules(const FlowRules& rules) {
    _flow = rules;
    settle();
    layOutParent();
}

std::vector<Widget*> Widget::getWidgets() const {
    std::vector<Widget*> widgets;
    for (Node* child : getChildren()) {
        if (auto* widget = dynamic_cast<Widget*>(child)) widgets.push_back(widget);
    }
    const auto order = [](const Widget* widget) { return widget->_placement.order; };
    if (!std::ranges::is_sorted(widgets, {}, order)) std::ranges::stable_sort(widgets, {}, order);
    return widgets;
}

void Widget::setLayoutIndex(int index) {
    Widget* parent = parentWidget();
    if (!parent) return;
    std::vector<Widget*> siblings = parent->getWidgets();
    // With the widget taken out first, the index counts among its siblings: in A, B, C, moving A
    // to 1 gives B, A, C. All get fresh numbers, still lower than those of later arrivals.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    for (Widget* sibling : siblings) sibling->_placement.order = parent->_nextOrder++;
    parent->doLayout();
}

Rect Widget::getInnerBox() const {
    const Size padding = _flow.padding.total();
    const Size size = getContentSize();
    return {_flow.padding.left, _flow.padding.bottom, size.width - padding.width, size.height - padding.height};
}

// Laying out

Widget::LayoutBatch::LayoutBatch(Widget& widget) : _widget(widget) {
    ++_widget._layoutHolds;
}

Widget::LayoutBatch::~LayoutBatch() {
    // Batches on one widget may nest; only the last to end lays it out. The widget must outlive
    // them.
    if (--_widget._layoutHolds == 0 && _widget._placement.stale) _widget.doLayout();
}

Widget* Widget::parentWidget() const {
    return dynamic_cast<Widget*>(getParent());
}

void Widget::layOutParent() {
    if (Widget* parent = parentWidget()) parent->doLayout();
}

void Widget::doLayout() {
    const Size size = getContentSize();
    const auto wantedRoom = _placement.wantsRoom;
    settle();
    // Still stale means that settle() was put off, so the size is not yet one that the parent
    // should reckon with.
    if (_placement.stale) return;
    // A change that leaves both size and wish for room alone stops here, unless the parent sized
    // itself by this widget's content.
    if (size != getContentSize() || wantedRoom != _placement.wantsRoom || _placement.sizesParent) layOutParent();
}

void Widget::settle() {
    if (_cloning) return;
    _placement.stale = true;
    // The stale mark set above is the message to whoever is busy: a running loop takes another
    // round, and the end of a batch calls doLayout().
    if (_arranging || _layoutHolds > 0 || !alive()) return;
    _arranging = true;
    for (int round = 0; round < kMostRounds && std::exchange(_placement.stale, false); ++round) {
        const Constraint& given = _placement.given;
        const Constraint own{settledSide(given.width, _box.width, _box.minSize.width, _box.maxSize.width),
                             settledSide(given.height, _box.height, _box.minSize.height, _box.maxSize.height),
                             std::min(given.maxWidth, _box.maxSize.width)};
        // Node's own setter is needed here: the override would write the arranged size into the
        // rules as a fixed one.
        contain("layout", [&] { Node::setContentSize(arrange(own)); });
    }
    _placement.stale = false;
    _arranging = false;
}

Size Widget::arrange(const Constraint& constraint) {
    return BoxLayout(*this, constraint).run();
}

void Widget::constrain(Widget& part, const Constraint& constraint) {
    if (part._placement.given == constraint && !part._placement.stale) return;
    part._placement.given = constraint;
    part.settle();
}

void Widget::place(Vec2 position) {
    position += _placement.shift;
    // Where the anchor has changed, a coordinate set since may match the old place by chance: it is the code's still.
    if (_placement.placed && getAnchorPoint() != _placement.anchor) {
        const Moves moves = getMoves();
        _placement.held.first |= moves.x != _placement.moves.x;
        _placement.held.second |= moves.y != _placement.moves.y;
    }
    const auto [heldX, heldY] = _placement.held;
    // Each axis is judged alone. If the layout put x at 100 and code moved it to 120, a new place
    // at 140 leaves x at 120 while y still follows. The record stays at 100, so later layouts
    // decide the same.
    if (!heldX && same(getPositionX(), _placement.position.x)) setPositionX(_placement.position.x = position.x);
    if (!heldY && same(getPositionY(), _placement.position.y)) setPositionY(_placement.position.y = position.y);
    _placement.anchor = getAnchorPoint();
    _placement.moves = getMoves();
    _placement.placed = true;
}

void Widget::onVisibilityChanged() {
    Widget* parent = parentWidget();
    if (parent && parent->_flow.flow != Flow::Free) parent->doLayout();
}

void Widget::onChildrenChanged() {
    if (_cloning) return;
    for (const auto& child : ownedNodes()) {
        auto* widget = dynamic_cast<Widget*>(child.get());
        // A child that this parent has numbered before keeps its number, so later arrivals line up
        // behind it.
        if (!widget || widget->_placement.orderedIn == this) continue;
        widget->_placement.orderedIn = this;
        widget->_placement.order = _nextOrder++;
    }
    doLayout();
}

}  // namespace cloudstep
