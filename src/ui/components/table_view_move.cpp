/*
 * Keeps a column of rows in slot order and lets a finger reorder either whole rows or one child
 * per row. Touches on the parent go through handleTouch() to beginDrag(), moveDrag() and
 * release(), which branch on `_draggingChild`. `_centre` is the slot that the dragged widget holds
 * now, and 0 at rest. `_rows`, `_children` and `_holders` are indexed by slot - 1: a row swap
 * exchanges entries in all three, a child swap in `_children` alone.
 */
#include "ui/components/table_view_move.h"

#include <algorithm>
#include <cmath>

#include "platform/fault.h"

namespace cloudstep {
namespace {

constexpr float kLean = 10;
constexpr float kMoveThreshold = 70;
constexpr float kPickedScale = 1.1F;
constexpr double kSlideSeconds = 0.25;
constexpr int kPickedZOrder = 2;
constexpr int kSlideTag = 9121;

void slideTo(Widget& widget, Vec2 position) {
    widget.stopActionByTag(kSlideTag);
    widget.runAction(act::moveTo(kSlideSeconds, position), kSlideTag);
}

template <class Element>
void raiseOnly(const std::vector<Element*>& elements, int slot) {
    for (int i = 0; i < std::ssize(elements); ++i) elements[i]->setLocalZOrder(i == slot - 1 ? kPickedZOrder : 0);
}

// Puts the child into a box of its own, which stays in the row's layout when the child is lifted out.
Widget& wrapInHolder(Widget& child) {
    auto& parent = static_cast<Widget&>(*child.getParent());
    const std::vector<Widget*> siblings = parent.getWidgets();
    const Size size = child.getContentSize();
    Widget& holder = parent.add<Widget>();
    holder.setLocalZOrder(child.getLocalZOrder());
    holder.setAnchorPoint(child.getAnchorPoint());
    holder.setBoxRules(child.getBoxRules());
    holder.setContentSize(size);
    holder.setLayoutIndex(static_cast<int>(std::ranges::find(siblings, &child) - siblings.begin()));
    child.setContentSize(size);
    child.setFloating();
    child.reparent(holder);
    child.setAnchorPoint(anchor::bottomLeft);
    child.setPosition(0, 0);
    return holder;
}

}  // namespace

TableViewMove& TableViewMove::create(TableViewMoveParams params) {
    Widget* parent = params.parent;
    if (!parent || !params.cell) fail("a movable list needs a parent and a cell");
    markAsTemplate(params.cell);
    TableViewMove& list = parent->addChild(std::unique_ptr<TableViewMove>(new TableViewMove(std::move(params))));
    for (int slot = 1; slot <= list._params.max; ++slot) list.buildRow(slot);
    list.reloadData();
    parent->onTouch(list.guard([&list](const TouchEvent& event) { list.handleTouch(event); }), false, false);
    return list;
}

TableViewMove::TableViewMove(TableViewMoveParams params) : _params(std::move(params)) {
    // slotRect() and moveDrag() read the height without a check and rely on this default.
    if (!_params.cellH) _params.cellH = _params.cell->getContentSize().height;
    setFloating();
    setAnchorPoint(anchor::bottomLeft);
    setContentSize(_params.parent->getContentSize());
    if (!_params.childCell) return;
    _overlay = &addChild(std::make_unique<Panel>(getContentSize()), kPickedZOrder + 1);
    _overlay->setBackGroundColor(Color::black.withAlpha(100));
    _overlay->setCascadeOpacityEnabled(false);
    _overlay->setOpacity(0);
    _overlay->setVisible(false);
    _overlay->setTouchEnabled(true);
}

void TableViewMove::buildRow(int slot) {
    TableViewCell& row = add<TableViewCell>(*_params.cell);
    _rows.push_back(&row);
    row.setAnchorPoint(anchor::bottomLeft);
    row.setTag(slot);
    row.fitRow({getContentSize().width, *_params.cellH});
    row.rowView().setTag(slot);
    row.rowView().setAnchorPoint(anchor::bottom);
    row.rowView().setPosition(getContentSize().width / 2, slotRect(slot).y);
    if (!_params.childCell) return;
    Widget& child = row.widget(_params.childCell->getName());
    child.setTag(slot);
    _children.push_back(&child);
    _holders.push_back(&wrapInHolder(child));
}

void TableViewMove::reloadData() {
    // A child may be out on the overlay, so everything goes back into its row before the callback
    // fills it. What remains of that touch is ignored, as `_dragged` is null.
    if (_dragged) putDown();
    for (int slot = 1; slot <= std::ssize(_rows) && alive(); ++slot) {
        contain("list row", [&] { _params.dataCB(getCell(slot), slot); });
    }
}

// Geometry

float TableViewMove::lean(int slot) const {
    // y grows upward: with `_centre` at 3, slot 2 moves down by 10 and slot 4 up by 10.
    if (_centre == 0 || slot == _centre) return 0;
    return slot < _centre ? -kLean : kLean;
}

Rect TableViewMove::slotRect(int slot) const {
    // The interval is added back because the first row touches the top. In a list 500 high, with
    // rows of 92 and an interval of 8, slot 1 spans 408 to 500 and slot 2 spans 308 to 400.
    const float bottom =
        getContentSize().height - static_cast<float>(slot) * (*_params.cellH + _params.interval) + _params.interval;
    return {0, bottom + lean(slot), getContentSize().width, *_params.cellH};
}

Rect TableViewMove::childRect(int slot) const {
    // Measures the holder, since the child itself may be on the overlay or in mid-slide.
    Rect rect = _holders[slot - 1]->getLocalBox();
    for (const Node* node = _holders[slot - 1]; node != this; node = node->getParent())
        rect = node->toParent().apply(rect);
    rect.y += lean(slot);
    return rect;
}

std::optional<int> TableViewMove::slotAt(Vec2 point, bool ofChild) const {
    for (int slot = 1; slot <= std::ssize(_rows); ++slot) {
        if ((ofChild ? childRect(slot) : slotRect(slot)).contains(point)) return slot;
    }
    return std::nullopt;
}

// Touches

void TableViewMove::handleTouch(const TouchEvent& event) {
    const Vec2 point = convertToNodeSpace(event.position);
    if (event.began() && !_dragged) beginDrag(point);
    if (event.moved() && _dragged) moveDrag(point, std::abs(event.travel().y));
    if (event.released() && _dragged) release();
}

void TableViewMove::beginDrag(Vec2 point) {
    _moved = false;
    const std::optional<int> slot = slotAt(point, false);
    if (!slot) return;
    const LockQuery query{true, *slot, std::nullopt};
    bool refused = getCell(*slot).lock && getCell(*slot).lock(query);
    _draggingChild = !_children.empty() && childRect(*slot).contains(point);
    // The child's lock replaces the row's answer, so a row that refuses to be picked can still
    // give up its child.
    if (_draggingChild) {
        const DragRules& rules = dragRules(*_children[*slot - 1]);
        refused = rules.lock && rules.lock(query);
    }
    if (refused || !alive()) return;
    _startSlot = _centre = *slot;
    if (_draggingChild) return pickChild(*slot, point);
    pickRow(*slot, point);
}

void TableViewMove::moveDrag(Vec2 point, float travel) {
    const float bottom = point.y - _grab;
    const float height = _draggingChild ? _dragged->getContentSize().height : *_params.cellH;
    // A step that would carry the widget past the top or bottom is dropped whole: it swaps nothing
    // and doesn't count as movement.
    if (bottom <= 0 || bottom + height > getContentSize().height) return;
    if (travel > kMoveThreshold) _moved = true;
    if (_draggingChild) return dragChild(point);
    dragRow(point);
}

void TableViewMove::putDown() {
    // Cleared first, so that the drop computes places without the lean. `_draggingChild` keeps its
    // value, which release() still needs to choose the callback.
    _centre = 0;
    std::exchange(_dragged, nullptr)->setScale(1);
    if (_draggingChild) {
        dropChild();
    } else {
        dropRow();
    }
}

void TableViewMove::release() {
    const int lastSlot = _centre;
    putDown();
    contain("list drop", [&] { (_draggingChild ? _params.childEndedCB : _params.endedCB)(_startSlot, lastSlot); });
    // Swaps retag only the row views. The cells keep the slots they had before the drag until the
    // callback has run.
    for (TableViewCell* row : _rows) row->setTag(row->rowView().getTag());
    // Cleared after the callback, which may ask isMove().
    _moved = false;
}

// Rows

void TableViewMove::pickRow(int slot, Vec2 point) {
    _dragged = &getCell(slot).rowView();
    slideOtherRows();
    raiseOnly(_rows, slot);
    // The finger's height above the row's bottom, kept so that the row doesn't jump. A press at
    // 350 on a row at 308 gives 42, and a finger at 380 then puts the row at 338.
    _grab = point.y - _dragged->getPositionY();
    _dragged->setScale(kPickedScale);
}

void TableViewMove::slideOtherRows() {
    for (int slot = 1; slot <= std::ssize(_rows); ++slot) {
        Widget& view = getCell(slot).rowView();
        if (slot != _centre) slideTo(view, {view.getPositionX(), slotRect(slot).y});
    }
}

void TableViewMove::dragRow(Vec2 point) {
    const int mine = _centre;
    // Fixed for this step: from slot 2 to a target of 5 the loop swaps with 3, 4 and 5. If 5
    // refuses, the row holds slot 4 though its view stays at the finger.
    const std::optional<int> target = slotAt(point, false);
    // The picked row's own lock is asked at each step, with the slot under the finger if there is
    // one; true holds the row where it is.
    if (getCell(mine).lock && getCell(mine).lock(LockQuery{false, mine, target})) return;
    _dragged->setPositionY(point.y - _grab);
    while (target && *target != _centre && swapRowWith(_centre + (*target > _centre ? 1 : -1))) continue;
}

bool TableViewMove::swapRowWith(int target) {
    const int mine = _centre;
    TableViewCell& other = getCell(target);
    // A row without a `condition` refuses every swap. The empty lock call tells it of the refusal,
    // and its answer is not used.
    if (!other.condition || !other.condition(*_dragged)) {
        if (other.lock) other.lock(std::nullopt);
        return false;
    }
    // Changed before slideOtherRows(), which skips this slot and sends the other row to `mine`.
    _centre = target;
    _dragged->setTag(target);
    other.rowView().setTag(mine);
    std::swap(_rows[mine - 1], _rows[target - 1]);
    if (!_children.empty()) {
        std::swap(_holders[mine - 1], _holders[target - 1]);
        std::swap(_children[mine - 1], _children[target - 1]);
        for (const int slot : {mine, target}) _children[slot - 1]->setTag(slot);
    }
    slideOtherRows();
    _params.moveCB(_rows);
    return true;
}

void TableViewMove::dropRow() {
    for (int slot = 1; slot <= std::ssize(_rows); ++slot) {
        getCell(slot).rowView().stopActionByTag(kSlideTag);
        getCell(slot).rowView().setPositionY(slotRect(slot).y);
    }
}

// Children

void TableViewMove::pickChild(int slot, Vec2 point) {
    for (int i = 1; i <= std::ssize(_children); ++i) {
        _children[i - 1]->reparent(*_overlay);
        _children[i - 1]->setPosition(childRect(i).origin());
    }
    _overlay->setVisible(true);
    _overlay->runAction(act::fadeIn(1));
    _dragged = _children[slot - 1];
    _grab = point.y - _dragged->getPositionY();
    // Both anchors are at the bottom, so the new one leaves `_grab` valid; only x has to move,
    // from the left edge to the middle.
    _dragged->setAnchorPoint(anchor::bottom);
    _dragged->setPositionX(childRect(slot).center().x);
    _dragged->setScale(kPickedScale);
    raiseOnly(_children, slot);
}

void TableViewMove::dragChild(Vec2 point) {
    if (const auto& lock = dragRules(*_dragged).lock) {
        lock(std::nullopt);
        return;
    }
    _dragged->setPositionY(point.y - _grab);
    const std::optional<int> target = slotAt(point, true);
    while (target && *target != _centre && swapChildWith(_centre + (*target > _centre ? 1 : -1))) continue;
}

bool TableViewMove::swapChildWith(int target) {
    const int mine = _centre;
    Widget& other = *_children[target - 1];
    const DragRules& rules = dragRules(other);
    // Unlike a row, a child without a lock accepts any other; with one, its `condition` must
    // agree.
    if (rules.lock && !(rules.condition && rules.condition(*_dragged))) {
        rules.lock(std::nullopt);
        return false;
    }
    _centre = target;
    // Only this child slides: when the centre passes from 2 to 3, slots 1 and 4 lean as before.
    slideTo(other, childRect(mine).origin());
    _dragged->setTag(target);
    other.setTag(mine);
    std::swap(_children[mine - 1], _children[target - 1]);
    _params.childMoveCB(_children);
    return true;
}

void TableViewMove::dropChild() {
    for (size_t i = 0; i < _children.size(); ++i) {
        Widget& child = *_children[i];
        child.stopActionByTag(kSlideTag);
        // Here the child really changes rows: index i is its new slot, and the holder there
        // belongs to that slot's row.
        child.reparent(*_holders[i]);
        child.setAnchorPoint(anchor::bottomLeft);
        child.setPosition(0, 0);
    }
    // The fade would otherwise go on raising the opacity of the hidden overlay.
    _overlay->stopAllActions();
    _overlay->setOpacity(0);
    _overlay->setVisible(false);
}

}  // namespace cloudstep
