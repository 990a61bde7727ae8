/*
 * Holds a row view inside a list cell and moves that view, not the cell. The entry slide runs
 * along x and the shift for opening rows along y, under separate tags, so stopping one leaves the
 * other alone. `_entering` is set by initAnima() and cleared by the end of the slide or by
 * homing(); in between, fitRow() leaves x to the slide.
 */
#include "ui/components/table_view_cell.h"

#include <algorithm>
#include <cmath>

#include "platform/fault.h"

namespace cloudstep {
namespace {

constexpr int kRowZOrder = 10;
constexpr int kTableViewCellEntryTag = 9101;
constexpr int kShiftTag = 9102;
constexpr float kOvershoot = 5;

std::optional<float> pointsOf(Length length) {
    return length.kind == Length::Kind::Points ? std::optional(length.value) : std::nullopt;
}

void standAtOrigin(Widget& row) {
    row.setFloating();
    row.setLocalZOrder(kRowZOrder);
    row.setAnchorPoint(anchor::bottomLeft);
    row.setPosition(0, 0);
}

}  // namespace

void markAsTemplate(Widget* widget) {
    if (!widget) return;
    BoxRules rules = widget->getBoxRules();
    rules.isTemplate = true;
    widget->setVisible(false);
    widget->setBoxRules(rules);
}

TableViewCell::TableViewCell(const Widget& rowTemplate)
    : _cellView(&rowTemplate.cloneInto(*this)),
      _ownWidth(pointsOf(rowTemplate.getBoxRules().width)),
      _ownHeight(pointsOf(rowTemplate.getBoxRules().height)) {
    standAtOrigin(*_cellView);
}

TableViewCell::TableViewCell(std::string_view cellName) : _unit(viewMgr().createSubUI(cellName, *this)) {
    if (!_unit) fail("list cell \"{}\" is not a window with a layout", cellName);
    _cellView = _unit;
    _ownWidth = pointsOf(_unit->getUiNode().getBoxRules().width);
    _ownHeight = pointsOf(_unit->getUiNode().getBoxRules().height);
    standAtOrigin(*_cellView);
}

void TableViewCell::setRowWidth(float width) {
    _ownWidth = width;
}

void TableViewCell::fitRow(Size size, bool forceHeight) {
    // A row that states a height of 80 keeps it when offered 100, unless the height is forced. A
    // width of its own wins in both cases.
    size = {_ownWidth.value_or(size.width), forceHeight ? size.height : _ownHeight.value_or(size.height)};
    if (_unit) _unit->getUiNode().setContentSize(size);
    _cellView->setContentSize(size);
    if (!_entering) _cellView->setPositionX(homeX());
}

float TableViewCell::homeX() const {
    // A row 240 wide in a cell of 300 stands at 30; one wider than the cell starts at 0.
    return std::max(0.0F, std::round((getContentSize().width - _cellView->getContentSize().width) / 2));
}

void TableViewCell::initAnima() {
    _entering = true;
    _cellView->setPositionX(-_cellView->getContentSize().width);
}

void TableViewCell::playAnima() {
    initAnima();
    // With that same row the slide starts at -240 and the way is 270: it moves 275, to 35, and
    // then back 5 to 30.
    const float way = homeX() - _cellView->getPositionX();
    const auto arrive = [this] {
        _entering = false;
        // The home position is worked out again, as the cell may have been resized during the
        // slide.
        _cellView->setPositionX(homeX());
        actionCB(*_cellView);
    };
    _cellView->stopActionByTag(kTableViewCellEntryTag);
    _cellView->runAction(act::sequence(act::easeExpoInOut(act::moveBy(0.4, {way + kOvershoot, 0})),
                                       act::moveBy(0.05, {-kOvershoot, 0}), act::call(guard(arrive))),
                         kTableViewCellEntryTag);
}

// With `down` and a distance of 50 the view jumps 50 above its place and slides down to where it
// was.
void TableViewCell::moveUpDown(float distance, bool down, double seconds) {
    const float shift = down ? distance : -distance;
    _cellView->setPositionY(_cellView->getPositionY() + shift);
    _cellView->runAction(act::moveBy(seconds, {0, -shift}), kShiftTag);
}

void TableViewCell::setRowY(float y) {
    // A shift still running would carry the view away from the new position.
    _cellView->stopActionByTag(kShiftTag);
    _cellView->setPositionY(y);
}

void TableViewCell::homing() {
    _entering = false;
    _cellView->stopActionByTag(kTableViewCellEntryTag);
    _cellView->setPositionX(homeX());
    setRowY(0);
}

}  // namespace cloudstep
