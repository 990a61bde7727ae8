// The recycle tab of the bag screens: what may be given up, what each piece returns, and the buttons that do it.
// It fills an empty panel of the screen, which shows and hides that panel and keeps the counter, the filter buttons
// and any notice for an empty list:
//
//     <Panel name="pnlRecycle" grow="1" width="fill" visible="false"/>
//
//     _recycle = RecycleTab::create(widget("pnlRecycle"), RecycleConst::equip);   // in initWidget()
//     _recycle->cleanRedDot();                                                   // when the tab is chosen
//     const size_t rows = _recycle->refresh({.subType = slot});                  // then, and at every change
//
// While its screen is the one in sight, it opens the confirmation for a preview.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "game/roster/recycle/recycle_list.h"

namespace cloudstep {

class TableViewCell;
class TableViewMore;
class Widget;
struct RecyclePreview;

class RecycleTab : public Node {
public:
    static RecycleTab& create(Widget& panel, RecycleConst::ItemType kind);

    // Gathers the rows anew and gives their number.
    size_t refresh(const RecycleFilter& filter = {});
    size_t size() const { return _rows.size(); }
    void cleanRedDot() const;

private:
    RecycleTab(Widget& layout, RecycleConst::ItemType kind);

    void bind();
    void fillRow(TableViewCell& cell, const RecycleRow& row);
    void clickRecycle(const RecycleRow& row) const;
    void clickAutoRecycle() const;
    void eventTipGoodsList(const RecyclePreview& preview) const;
    void setBtnState();

    Weak<Widget> _layout;
    RecycleConst::ItemType _kind;
    std::vector<RecycleRow> _rows;
    Weak<TableViewMore> _list;
};

}  // namespace cloudstep
