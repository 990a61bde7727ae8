/*
 * Shows a long list with few cells by tying them to rows as these come into sight. measureRows()
 * sums up the row starts; showRows() or a change of the viewport then leads to refreshRows(),
 * which fills one row at a time and looks again. The cells are children of the table, while _shown
 * and _spare merely point to them.
 */
#include "engine/widgets/table_view.h"

#include <algorithm>

#include "platform/fault.h"

namespace cloudstep {

TableView::TableView(ScrollDirection direction) : ScrollView(direction) {}

void TableView::reloadData() {
    measureRows();
    showRows();
}

void TableView::measureRows() {
    // Keeps a viewport change during the resize from filling rows. showRows() lifts this, so it
    // has to follow.
    _suspended = true;
    _starts.assign(1, 0);
    const int count = numberOfCells();
    // Rows of 40, 60 and 50 give the starts 0, 40, 100 and 150.
    for (int index = 0; index < count; ++index) _starts.push_back(_starts.back() + cellLength(index));
    setInnerContainerSize(scrollsX() ? Size(_starts.back(), 0) : Size(0, _starts.back()));
}

void TableView::showRows() {
    _suspended = false;
    // The cells stay with their rows but count as stale, so those still in sight are filled again.
    for (ShownCell& shown : _shown) shown.filled = false;
    refreshRows();
}

void TableView::updateCellAtIndex(int index) {
    if (Widget* cell = cellAtIndex(index)) contain("list row", [&] { fillCell(*cell, index); });
}

Widget* TableView::cellAtIndex(int index) const {
    const auto found = std::ranges::find(_shown, index, &ShownCell::index);
    return found == _shown.end() ? nullptr : found->cell;
}

float TableView::rowStart(int index) const {
    // An index past the last row gives the end of the rows, a negative one the start of the first.
    return leadingRoom() + _starts[std::clamp(index, 0, static_cast<int>(_starts.size()) - 1)];
}

// Fitting its content would mean building every row.
Size TableView::arrange(const Constraint& constraint) {
    return ScrollView::arrange({constraint.width.value_or(0), constraint.height.value_or(0)});
}

void TableView::onViewportChanged() {
    if (!_suspended) refreshRows();
}

float TableView::leadingRoom() const {
    if (!_rowsAtEnd) return 0;
    const Size content = getInnerContainerSize();
    return std::max(0.0F, (scrollsX() ? content.width : content.height) - _starts.back());
}

std::pair<int, int> TableView::rowsInSight() const {
    const Vec2 offset = getContentOffset();
    const float from = (scrollsX() ? -offset.x : offset.y - minContainerOffset().y) - leadingRoom();
    const float to = from + (scrollsX() ? getContentSize().width : getContentSize().height);
    // A row that merely touches the edge is out of sight. With starts 0, 40, 100, 150 and a window
    // from 40 to 140, row 1 is the first to end after 40 and no row starts at 140 or later, which
    // gives 1 and 3: rows 1 and 2. An empty table gives 0 and 0.
    const auto first = std::upper_bound(_starts.begin() + 1, _starts.end(), from) - (_starts.begin() + 1);
    const auto last = std::lower_bound(_starts.begin(), _starts.end() - 1, to) - _starts.begin();
    return {static_cast<int>(first), static_cast<int>(last)};
}

void TableView::placeCell(Widget& cell, int index) const {
    const Size content = getInnerContainerSize();
    const float length = _starts[index + 1] - _starts[index];
    cell.setContentSize(scrollsX() ? Size(length, content.height) : Size(content.width, length));
    const float lead = leadingRoom();
    // Heights count from the bottom: in content 150 high, row 0 of height 40 sits at 110.
    cell.setPosition(scrollsX() ? Vec2(lead + _starts[index], 0) : Vec2(0, content.height - lead - _starts[index + 1]));
}

// A fill may scroll or reload the table, so the rows are looked at afresh after each.
void TableView::refreshRows() {
    // A fill that moves the content may come back here; it returns at once, and the loop already
    // running sees the change on its next pass.
    if (std::exchange(_refreshing, true)) return;
    for (int fills = 0; fills < kMostFills && alive() && fillNextRow(); ++fills) {
    }
    _refreshing = false;
}

bool TableView::fillNextRow() {
    const std::pair<int, int> rows = rowsInSight();
    const auto inSight = [&](const ShownCell& shown) { return shown.index >= rows.first && shown.index < rows.second; };
    // Cells out of sight are released first, so that takeCell() can reuse them below.
    for (const ShownCell& shown : _shown) {
        if (inSight(shown)) {
            placeCell(*shown.cell, shown.index);
        } else {
            shown.cell->setVisible(false);
            _spare.push_back(shown.cell);
        }
    }
    std::erase_if(_shown, [&](const ShownCell& shown) { return !inSight(shown); });

    for (int index = rows.first; index < rows.second; ++index) {
        auto shown = std::ranges::find(_shown, index, &ShownCell::index);
        if (shown == _shown.end()) {
            Widget& cell = takeCell(index);
            shown = _shown.insert(_shown.end(), {index, &cell, false});
        }
        // Marked before the fill, so that a reload during it can clear the mark and have the row
        // filled again.
        if (std::exchange(shown->filled, true)) continue;
        placeCell(*shown->cell, index);
        updateCellAtIndex(index);
        return true;
    }
    return false;
}

Widget& TableView::takeCell(int index) {
    if (_spare.empty()) {
        std::unique_ptr<Widget> cell = makeCell(index);
        // placeCell() sets the position of the lower-left corner.
        cell->setAnchorPoint(anchor::bottomLeft);
        cell->setFloating();
        return addChild(std::move(cell));
    }
    Widget& cell = *_spare.back();
    _spare.pop_back();
    cell.setVisible(true);
    return cell;
}

}  // namespace cloudstep
