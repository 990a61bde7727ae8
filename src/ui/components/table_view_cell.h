// One row of a TableViewMore or TableViewMove: it holds the row's widget, a copy of a template or a unit window.
// Cells are reused, so whoever fills one sets every part of it.
#pragma once

#include <concepts>
#include <functional>

#include "ui/view.h"

namespace cloudstep {

struct LockQuery {
    bool isBeganTouch = false;
    int myIndex = 0;
    // The slot under the finger.
    std::optional<int> tagIndex;
};

// What a row of a TableViewMove, or its child, says about being dragged.
struct DragRules {
    // True refuses. It is asked without a query when a swap with its owner was refused: the moment for a toast.
    std::function<bool(std::optional<LockQuery>)> lock;
    // Whether to swap with the dragged row or child.
    std::function<bool(Widget& dragged)> condition;
};

// What highLight() and unHighLight() send to a unit window.
struct CellHighLight {
    bool on = true;
};

// A number of rows, from any kind of integer.
struct RowCount {
    RowCount(std::integral auto count) : value(count > 0 ? static_cast<int>(count) : 0) {}
    operator int() const { return value; }

    int value;
};

// Hides a widget that a list copies, and keeps it from taking up room, if its layout has not said so.
void markAsTemplate(Widget* widget);

// How many rows that many items need.
constexpr int rowsFor(size_t items, int perRow) {
    return (static_cast<int>(items) + perRow - 1) / perRow;
}

class TableViewCell : public Widget, public DragRules {
public:
    explicit TableViewCell(const Widget& rowTemplate);
    // `cellName` names a unit window with a layout file.
    explicit TableViewCell(std::string_view cellName);

    // What moves when the row slides: the copy of the template, or the unit window.
    Widget& rowView() const { return *_cellView; }

    Widget& widget(std::string_view name) { return cloudstep::widget(*this, name); }
    Text& text(std::string_view name) { return cloudstep::text(*this, name); }
    Image& image(std::string_view name) { return cloudstep::image(*this, name); }
    Button& button(std::string_view name) { return cloudstep::button(*this, name); }
    Panel& panel(std::string_view name) { return cloudstep::panel(*this, name); }
    // The cell goes with its window, so the function may capture the window.
    template <class Function>
    void onClick(std::string_view name, Function function) {
        widget(name).setClickFunc(guard(std::move(function)));
    }
    template <class Function>
    void onClick(Function function) {
        rowView().setClickFunc(guard(std::move(function)));
    }

    // For a grid: calls `fill(slot, itemIndex)` for the row's slots, named `prefix` + 1 to `perRow`, and hides those
    // beyond the items.
    template <class Fill>
    void fillSlots(std::string_view prefix, int perRow, int row, size_t itemCount, Fill fill) {
        for (int column = 0; column < perRow; ++column) {
            Widget& slot = widget(std::string(prefix) + std::to_string(column + 1));
            const int item = row * perRow + column;
            slot.setVisible(item < static_cast<int>(itemCount));
            if (slot.isVisible()) fill(slot, item);
        }
    }

    // These reach the onUpdate() handlers of a unit window; a template's copy has none.
    template <class Data>
    void setData(const Data& data) {
        if (_unit) _unit->updateData(data);
    }
    void highLight() { setData(CellHighLight{true}); }
    void unHighLight() { setData(CellHighLight{false}); }

    // Sizes the row view; it keeps a side that its layout states in points, unless `forceHeight`.
    void fitRow(Size size, bool forceHeight = false);
    void setRowWidth(float width);
    // Hides the row view beyond the left edge, from where playAnima() slides it in.
    void initAnima();
    void playAnima();
    // Shifts the row view up, or down, and slides it back.
    void moveUpDown(float distance, bool down, double seconds);
    void setRowY(float y);
    void homing();

    // Called with the row view when its entry slide ends.
    Callback<Widget&> actionCB;

private:
    float homeX() const;

    Widget* _cellView = nullptr;
    ViewBase* _unit = nullptr;
    std::optional<float> _ownWidth;
    std::optional<float> _ownHeight;
    bool _entering = false;
};

}  // namespace cloudstep
