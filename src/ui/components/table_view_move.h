// A fixed column of a few rows that the player reorders by dragging. Each row may hold one child that can be dragged
// from row to row by itself. Slots count from 1; a row's and a child's tag is its slot.
//
// The fill callback sets a row's `lock` and `condition` on the cell, and a child's through dragRules(child).
#pragma once

#include "ui/components/table_view_cell.h"

namespace cloudstep {

inline DragRules& dragRules(Widget& child) {
    return child.attachment<DragRules>();
}

struct TableViewMoveParams {
    // The rows fill it, and the list takes over its touches.
    Widget* parent = nullptr;
    RowCount max = 0;
    Widget* cell = nullptr;
    // The template's child that can be dragged.
    Widget* childCell = nullptr;
    float interval = 8;
    std::optional<float> cellH = {};
    Callback<TableViewCell&, int> dataCB = {};
    // After every swap, with the rows or children in slot order.
    Callback<std::vector<TableViewCell*>> moveCB = {};
    Callback<std::vector<Widget*>> childMoveCB = {};
    // When the finger lifts, with the first slot and the last. The same slot without isMove() is a tap.
    Callback<int, int> endedCB = {};
    Callback<int, int> childEndedCB = {};
};

class TableViewMove : public Widget {
public:
    static TableViewMove& create(TableViewMoveParams params);

    // Ends a drag that is under way, without its callback.
    void reloadData();
    // Whether the finger has travelled far enough in this drag for it not to be a tap.
    bool isMove() const { return _moved; }
    TableViewCell& getCell(int slot) const { return *_rows.at(slot - 1); }

private:
    explicit TableViewMove(TableViewMoveParams params);

    void buildRow(int slot);
    void handleTouch(const TouchEvent& event);
    void beginDrag(Vec2 point);
    void moveDrag(Vec2 point, float travel);
    void putDown();
    void release();

    // These rectangles lean towards the slot of what is being dragged.
    float lean(int slot) const;
    Rect slotRect(int slot) const;
    Rect childRect(int slot) const;
    std::optional<int> slotAt(Vec2 point, bool ofChild) const;

    void pickRow(int slot, Vec2 point);
    void slideOtherRows();
    void dragRow(Vec2 point);
    // A fast finger still passes its neighbours one by one. False when that one refuses.
    bool swapRowWith(int target);
    void dropRow();
    void pickChild(int slot, Vec2 point);
    void dragChild(Vec2 point);
    bool swapChildWith(int target);
    void dropChild();

    TableViewMoveParams _params;
    // In slot order.
    std::vector<TableViewCell*> _rows;
    std::vector<Widget*> _children;
    // What keeps a child's place in each row while the child is away.
    std::vector<Widget*> _holders;
    Panel* _overlay = nullptr;
    Widget* _dragged = nullptr;
    bool _draggingChild = false;
    bool _moved = false;
    int _startSlot = 0;
    int _centre = 0;
    float _grab = 0;
};

}  // namespace cloudstep
