// A scrolling list that keeps cells only for the rows in sight and reuses those that scroll out, so that its cost
// does not depend on its length. Rows count from 0, from the top or the left. A subclass supplies them.
#pragma once

#include "engine/widgets/scroll_view.h"

namespace cloudstep {

class TableView : public ScrollView {
public:
    // Asks for the rows again and fills those in sight, in order. The top stays in place, as far as it can.
    void reloadData();
    // Fills one row again, if it is in sight.
    void updateCellAtIndex(int index);
    // Null for a row out of sight.
    Widget* cellAtIndex(int index) const;
    Size getViewSize() const { return getContentSize(); }
    // How far the row's start lies from the start of the content.
    float rowStart(int index) const;

protected:
    explicit TableView(ScrollDirection direction = ScrollDirection::Vertical);

    virtual int numberOfCells() const = 0;
    // The row's height, or its width in a horizontal table.
    virtual float cellLength(int index) const = 0;
    virtual std::unique_ptr<Widget> makeCell(int index) = 0;
    // The cell has been given the row's size and place; it may have shown any other row before.
    virtual void fillCell(Widget& cell, int index) = 0;

    // Rows fewer than the view holds gather at its end, the last row at the bottom (or the right), as a list whose
    // newest row is its last stands by what comes after it; otherwise they start at its top.
    void setRowsAtEnd(bool atEnd) { _rowsAtEnd = atEnd; }

    // The two halves of reloadData(), for a subclass that moves the content in between.
    void measureRows();
    void showRows();
    Size arrange(const Constraint& constraint) override;
    void onViewportChanged() override;

private:
    struct ShownCell {
        int index;
        Widget* cell;
        bool filled;
    };

    // Stops a fill that reloads the table every time.
    static constexpr int kMostFills = 500;

    // How far the rows' start lies from the content's start: the room left before rows that gather at the end.
    float leadingRoom() const;
    // The first row in sight and the one after the last.
    std::pair<int, int> rowsInSight() const;
    void placeCell(Widget& cell, int index) const;
    void refreshRows();
    // False when every row in sight is filled.
    bool fillNextRow();
    Widget& takeCell(int index);

    // One more than there are rows: the last is the length of them all.
    std::vector<float> _starts{0};
    std::vector<ShownCell> _shown;
    std::vector<Widget*> _spare;
    bool _suspended = false;
    bool _refreshing = false;
    bool _rowsAtEnd = false;
};

}  // namespace cloudstep
