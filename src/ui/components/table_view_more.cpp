/*
 * Fills a scrolling list of table cells through `dataCB` and can open one row at a time to show a
 * panel beneath it. showMore() notes the opening row in `_moreIdx` or the closing one in `_upIdx`
 * and lays the rows out again; fillCell() then slides the rows below, and rollPanel() builds the
 * panel and rolls it in or out. The entry slide of the first rows and the roll both hold up
 * scrolling through setSliding(). Row indices count from 0, but the positions in `specialH` count
 * from 1.
 */
#include "ui/components/table_view_more.h"

#include <algorithm>

#include "platform/fault.h"

namespace cloudstep {
namespace {

constexpr double kEntryInterval = 0.1;
constexpr int kTableViewMoreEntryTag = 9111;
constexpr int kRollTag = 9112;
constexpr int kPanelZOrder = 5;

void flipTableViewMore(Widget& control, bool flipped) {
    if (auto* button = dynamic_cast<Button*>(&control)) button->setFlippedY(flipped);
    if (auto* image = dynamic_cast<Image*>(&control)) image->setFlippedY(flipped);
}

}  // namespace

TableViewMore& TableViewMore::create(TableViewParams params) {
    Widget* parent = params.parent;
    if (!parent || (!params.cell && !params.cellH)) fail("a list needs a parent, and a cell or its height");
    markAsTemplate(params.cell);
    markAsTemplate(params.more);
    if (parent->getContentSize().height <= parent->getFlowRules().padding.total().height)
        fail("\"{}\" has no room for a list: give it a height", parent->getName());
    TableViewMore& list = parent->addChild(std::unique_ptr<TableViewMore>(new TableViewMore(std::move(params))));
    list.reloadData();
    return list;
}

TableViewMore& TableViewMore::create(Widget& parent, Widget& cell, Callback<TableViewCell&, int> dataCB,
                                     float interval) {
    return create({.parent = &parent, .cell = &cell, .interval = interval, .dataCB = std::move(dataCB)});
}

TableViewMore::TableViewMore(TableViewParams params)
    : _params(std::move(params)), _cellName(_params.cellName), _max(_params.max) {
    // The list works from clones of its own, and the originals supply the row height and the
    // hollow where the parameters give none.
    if (_params.cell) {
        _cellTemplate = _params.cell->cloneWidget();
        if (!_params.cellH) _params.cellH = _params.cell->getContentSize().height;
    }
    if (*_params.cellH + _params.interval < 1) fail("the rows of \"{}\" have no height", _params.parent->getName());
    if (_params.more) {
        _moreTemplate = _params.more->cloneWidget();
        if (!_params.hollow) _params.hollow = _params.more->getContentSize().height;
    }
    // In a row or column the list is the one growing child; in a panel it covers the rest.
    BoxRules rules;
    rules.width = rules.height = Length::fill();
    if (_params.parent->getFlowRules().flow == Flow::Free) rules.at = anchor::center;
    setBoxRules(rules);
}

// Lengths

float TableViewMore::contentHeight(int index) const {
    const auto special = _params.specialH.find(index + 1);
    return special == _params.specialH.end() ? *_params.cellH : special->second;
}

// The hollow is the room kept below an open row for its panel. Rows with a special height use
// `sHollow` when it is set.
float TableViewMore::getHollow(int index) const {
    const bool special = _params.sHollow && _params.specialH.contains(index + 1);
    return special ? *_params.sHollow : _params.hollow.value_or(0);
}

// A row 80 high with an interval of 10 takes 90, and 210 while it is open with a hollow of 120.
float TableViewMore::cellLength(int index) const {
    return contentHeight(index) + _params.interval + (index == _moreIdx ? getHollow(index) : 0);
}

// Three rows of 80 with an interval of 10 make 270; if position 2 is 120 high, the sum is 310. The
// hollow of an open row is not counted. `rows` may be a fraction, and a special row counts only
// once it is wholly included.
float TableViewMore::calculate(double rows) const {
    double length = rows * (*_params.cellH + _params.interval);
    for (const auto& [position, height] : _params.specialH) {
        if (position >= 1 && position <= rows) length += height - *_params.cellH;
    }
    return static_cast<float>(length);
}

bool TableViewMore::isFull() const {
    return getViewSize().height < calculate(_max);
}

// Refreshing and scrolling

void TableViewMore::setMax(size_t count, bool keepScrollPosition) {
    // The scroll position survives an unchanged count even when the caller did not ask to keep it.
    const bool sameLength = std::exchange(_max, static_cast<int>(count)) == static_cast<int>(count);
    _moreIdx = -1;
    endRoll();
    if (_moreClone) _moreClone->removeFromParent();
    measureRows();
    if (!keepScrollPosition && !sameLength) jumpToTop();
    showRows();
}

void TableViewMore::removeItem(int index) {
    if (index < 0 || index >= _max) return;
    --_max;
    reloadData();
}

void TableViewMore::reloadAt(float offsetY) {
    // The rows are measured before the offset is set, because the offset belongs to the new
    // content height.
    measureRows();
    setContentOffset({0, offsetY});
    showRows();
}

void TableViewMore::jumpToLine(double line) {
    endEntry();
    reloadAt(calculate(line - 1) + getViewSize().height / 2 - getInnerContainerSize().height);
}

void TableViewMore::scrollToBottom(bool alongWidth, double seconds) {
    scrollToPercentVertical(alongWidth ? 100 : 0, seconds);
}

void TableViewMore::setSliding(bool& state, bool sliding) {
    // isSliding() is asked after the change instead of using `sliding`, because the entry and the
    // roll each keep a state of their own.
    if (std::exchange(state, sliding) != sliding) setScrollEnabled(!isSliding());
}

// Cells

std::unique_ptr<Widget> TableViewMore::makeCell(int index) {
    auto cell =
        _cellTemplate ? std::make_unique<TableViewCell>(*_cellTemplate) : std::make_unique<TableViewCell>(_cellName);
    if (_params.width) cell->setRowWidth(*_params.width);
    cell->fitRow({getViewSize().width, *_params.cellH});
    // Only the first cell ever made for row 0 starts the entry. Cells made while others still wait
    // join the queue; later ones appear in place.
    const bool startsEntry = index == 0 && !std::exchange(_hasEntered, true);
    if (_params.playAnim && (startsEntry || !_entryQueue.empty())) queueEntry(*cell, startsEntry);
    return cell;
}

void TableViewMore::queueEntry(TableViewCell& cell, bool first) {
    cell.initAnima();
    _entryQueue.emplace_back(cell);
    // The first cell starts the one repeating tick that serves the whole queue.
    if (!first) return;
    const act::Action tick = act::call(guard([this] { tickEntry(); }));
    // The container's actions, so that a window which stops the list's own leaves no row waiting.
    getInnerContainer().runAction(act::repeatForever(act::sequence(act::delay(kEntryInterval), tick)),
                                  kTableViewMoreEntryTag);
}

void TableViewMore::tickEntry() {
    // Three waiting rows start at 0.1, 0.2 and 0.3 seconds, and the tick at 0.4 finds the queue
    // empty and ends the entry. A cell that has gone meanwhile still uses up its tick.
    if (_entryQueue.empty()) return endEntry();
    if (_entryQueue.front()) _entryQueue.front()->playAnima();
    _entryQueue.erase(_entryQueue.begin());
    setSliding(_entering, true);
}

void TableViewMore::endEntry() {
    // Rows still waiting stand beyond the left edge and must be sent home, since no tick will
    // reach them any more. Rows already sliding are no longer in the queue and finish by
    // themselves.
    for (const Weak<TableViewCell>& waiting : std::exchange(_entryQueue, {})) {
        if (waiting) waiting->homing();
    }
    getInnerContainer().stopActionByTag(kTableViewMoreEntryTag);
    setSliding(_entering, false);
}

void TableViewMore::fillCell(Widget& anyCell, int index) {
    // The cast relies on makeCell(), which makes nothing but TableViewCell.
    auto& cell = static_cast<TableViewCell&>(anyCell);
    cell.fitRow({getViewSize().width, contentHeight(index)}, _params.specialH.contains(index + 1));
    // Heights count from the bottom of the cell, so an open row is lifted above its hollow: an
    // interval of 10 and a hollow of 120 give 125.
    cell.setRowY(_params.interval / 2 + (index == _moreIdx ? getHollow(index) : 0));
    // At most one of the two is set while toggling, and the other is -1, so the larger is the row
    // being opened or closed.
    const int toggled = std::max(_moreIdx, _upIdx);
    if (_toggling && toggled >= 0 && toggled < index) {
        // The cells already stand at their new places. When a row opens, those below start higher
        // and slide down; when it closes, they start lower and slide up.
        cell.moveUpDown(getHollow(toggled), toggled == _moreIdx, _params.moreAcTime);
    }
    // A reused cell may still carry the panel of the row it showed before.
    cell.removeChildByName("moreClone");
    _params.dataCB(cell, index);
    if (_moreTemplate && alive()) bindControl(cell, index);
}

// Opening rows

void TableViewMore::bindControl(TableViewCell& cell, int index) {
    Widget* control = cell.find("btnMore");
    if (!control) control = cell.find("btnMore2");
    if (!control) return;
    flipTableViewMore(*control, index == _moreIdx);
    control->setClickFunc(guard([this, index] { showMore(index); }));
    // Each fill of the open row builds its panel anew, so it also rolls again then.
    if (index == _moreIdx || index == _upIdx) rollPanel(cell, index);
}

void TableViewMore::rollPanel(TableViewCell& cell, int index) {
    const bool opening = index == _moreIdx;
    const float gap = getHollow(index);
    const float width = getViewSize().width;
    Widget& panel = _moreTemplate->cloneInto(cell);
    _moreClone = panel;
    panel.setName("moreClone");
    panel.setFloating();
    if (panel.getBoxRules().width.kind != Length::Kind::Points) panel.setWidth(width);
    panel.setClippingEnabled(true);
    panel.setLocalZOrder(kPanelZOrder);
    panel.setAnchorPoint(anchor::bottom);
    // A closing row has already lost its hollow, so its panel hangs below the cell, over the room
    // that the rows beneath are sliding into.
    panel.setPosition(width / 2, opening ? 0 : -gap);

    Widget& sheet = panel.get("imgMoreBG");
    // With a gap of 120 the sheet's shift goes from 120 to 0 when opening and from 0 to 120 when
    // closing; the panel clips what lies outside it.
    const auto roll = [&sheet, opening, gap](float share) {
        sheet.shiftFromPlace({0, gap * (opening ? 1 - share : share)});
    };
    // Sets the starting place at once, before the tween takes its first step.
    roll(0);
    sheet.runAction(act::tween(_params.moreAcTime, sheet.guard(roll)));

    setSliding(_rolling, true);
    getInnerContainer().stopActionByTag(kRollTag);
    getInnerContainer().runAction(
        act::sequence(act::delay(_params.moreAcTime), act::call(guard([this] { endRoll(); }))), kRollTag);
    // The last argument equals `index` when the row opens and is -1 when it closes.
    _params.moreCB(panel, index, _moreIdx);
}

void TableViewMore::endRoll() {
    getInnerContainer().stopActionByTag(kRollTag);
    setSliding(_rolling, false);
    // Only a closing row has set `_upIdx`, so the panel of an opened row stays.
    if (std::exchange(_upIdx, -1) >= 0 && _moreClone) _moreClone->removeFromParent();
}

void TableViewMore::showMore(int index) {
    if (isSliding() || index < 0 || index >= _max) return;
    if (!_moreTemplate) fail("a list without a `more` template cannot open a row");
    float offsetY = getContentOffset().y;
    const bool closing = index == _moreIdx;
    if (_moreClone) _moreClone->removeFromParent();
    // A closing row without a cell in view has no panel to roll up.
    _upIdx = closing && cellAtIndex(index) ? index : -1;
    _moreIdx = closing ? -1 : index;

    // The rows above stay where they are, except at the very end, where the panel would open out of sight.
    if (offsetY < 0 || index < _max - 1) offsetY += closing ? getHollow(index) : -getHollow(index);
    // Only the rows filled during this pass slide; those filled by later scrolling appear in
    // place.
    _toggling = true;
    if (isFull() && index > 0) {
        reloadAt(offsetY);
    } else {
        reloadData();
    }
    _toggling = false;
    // If no roll began, endRoll() will not come to clear the closing row, so it is cleared here.
    if (!_rolling) _upIdx = -1;
}

}  // namespace cloudstep
