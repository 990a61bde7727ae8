// The scrolling list of nearly every window: rows copied from a template, sliding in, and optionally opening a panel.
//
//     <Panel name="pnlList"><Row name="pnlCell" style="card" template="true">...</Row></Panel>
//
//     _list = TableViewMore::create(widget("pnlList"), widget("pnlCell"), guard([this](TableViewCell& row, int index) {
//         row.text("txtName").setString(_mails[index].title);
//         row.onClick("btnRead", [this, index] { read(index); });
//     }));
//     _list->setMax(_mails.size());
//
// Rows count from 0, except in `specialH` and jumpToLine(). A row opens by its widget "btnMore" or "btnMore2".
#pragma once

#include <map>

#include "engine/widgets/table_view.h"
#include "ui/components/table_view_cell.h"

namespace cloudstep {

struct TableViewParams {
    // The list fills it.
    Widget* parent = nullptr;
    RowCount max = 0;
    // The template of a row; or else the name of a unit window, and optionally a width for it.
    Widget* cell = nullptr;
    std::string_view cellName = {};
    std::optional<float> width = {};
    // By default the template's height.
    std::optional<float> cellH = {};
    float interval = 8;
    Callback<TableViewCell&, int> dataCB = {};
    bool playAnim = true;
    // Heights of rows that differ, by position from 1.
    std::map<int, float> specialH = {};

    // The template of the panel under an open row. Its child "imgMoreBG" is what rolls down.
    Widget* more = nullptr;
    // The room that an open row makes, by default the panel's height; `sHollow` is that of a special row.
    std::optional<float> hollow = {};
    std::optional<float> sHollow = {};
    // Given the panel, its row and the open row, which is -1 while the row closes.
    Callback<Widget&, int, int> moreCB = {};
    double moreAcTime = 0.4;
};

class TableViewMore : public TableView {
public:
    static TableViewMore& create(TableViewParams params);
    // An empty list, for setMax() to fill.
    static TableViewMore& create(Widget& parent, Widget& cell, Callback<TableViewCell&, int> dataCB,
                                 float interval = 8);

    // The refresh for any change of the data: closes an open row and fills the rows in sight again. A list whose
    // length changes goes back to the top unless told to keep its position.
    void setMax(size_t count, bool keepScrollPosition = false);
    int getMax() const { return _max; }
    void removeItem(int index);
    // Null for a row out of sight.
    TableViewCell* getCell(int index) const { return static_cast<TableViewCell*>(cellAtIndex(index)); }

    // -1 when no row is open.
    int getMoreIdx() const { return _moreIdx; }
    // Opens or closes the row, unless something is sliding.
    void showMore(int index);
    bool isSliding() const { return _entering || _rolling; }

    // Brings the top edge of that row, counted from 1, to the middle of the view.
    void jumpToLine(double line);
    // With `alongWidth` it goes to the last row, otherwise to the first.
    void scrollToBottom(bool alongWidth = true, double seconds = 0);

protected:
    int numberOfCells() const override { return _max; }
    float cellLength(int index) const override;
    std::unique_ptr<Widget> makeCell(int index) override;
    void fillCell(Widget& cell, int index) override;

private:
    explicit TableViewMore(TableViewParams params);

    float contentHeight(int index) const;
    float getHollow(int index) const;
    float calculate(double rows) const;
    bool isFull() const;

    void queueEntry(TableViewCell& cell, bool first);
    void tickEntry();
    void endEntry();
    void setSliding(bool& state, bool sliding);

    void bindControl(TableViewCell& cell, int index);
    void rollPanel(TableViewCell& cell, int index);
    void endRoll();
    void reloadAt(float offsetY);

    TableViewParams _params;
    // The list's own copies, which outlast whatever happens to the layout's.
    std::unique_ptr<Widget> _cellTemplate;
    std::unique_ptr<Widget> _moreTemplate;
    std::string _cellName;
    std::vector<Weak<TableViewCell>> _entryQueue;
    Weak<Widget> _moreClone;
    int _max;
    int _moreIdx = -1;
    // The row whose panel is rolling up.
    int _upIdx = -1;
    bool _hasEntered = false;
    bool _entering = false;
    bool _rolling = false;
    // The rows are being filled for the toggle that began the roll.
    bool _toggling = false;
};

}  // namespace cloudstep
